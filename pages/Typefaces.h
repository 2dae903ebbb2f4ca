// Typefaces that stand in for missing ones.  The settings name a typeface
// of the system the sheets were laid out on ("Tahoma" by default); where it
// is not installed, the font system would take its default, often much
// wider, and English names would run over their rules.  A typeface missing
// here is given stand-ins of about its metrics: font files of the same
// metrics that are installed outside the font system's folders (Debian's
// fonts-wine carries a Tahoma of Tahoma's metrics) are added to the
// program's fonts, and otherwise Qt's substitution list names installed
// typefaces of similar widths.
#pragma once

#include <QString>
#include <QStringList>

// Prepares the stand-ins, once per process; needs the GUI application.
void PrepareTypefaces();

// The typefaces that stand in for `family` when it is missing, best first;
// empty for a typeface without known stand-ins.
QStringList StandInsFor(const QString& family);
