// Where the font system keeps a font: the files that hold a font of a
// PostScript name.  The PDF files embed a font's outlines from its file,
// read in place, instead of from a copy of its whole outline table.
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

struct FontFileFace {
    QString path;
    int index = 0;   // the face within a font collection
};

// The installed and added fonts' files with a face of `postscriptName`;
// none where the font system cannot say (then the font's tables are read
// through Qt).
std::vector<FontFileFace> FontFilesNamed(const QByteArray& postscriptName);
