// The outlines of a TrueType font cut down to the glyphs a document draws.
// A PDF file cut out of a whole job's PDF embeds the job's font subset; only
// the glyphs of its own pages need outlines.  Every glyph keeps its number,
// so the pages' text (which names glyphs by number) and the font's metrics
// stay exactly as they were: a glyph not kept is an empty one.  The font's
// names keep their Unicode records only: the Macintosh ones repeat them in
// an older encoding.
#pragma once

#include <set>

#include <QByteArray>

// `font` (a TrueType font file with 'glyf' outlines) with the outlines of
// `glyphs`, of glyph 0 (the missing-glyph box) and of the parts those are
// built of, and no other outline; its names without their Macintosh
// records.  Returns `font` unchanged when that leaves out nothing, and an
// empty array when `font` is no TrueType font it can read.  `kept`, if given, receives the glyphs whose
// outlines are kept.
QByteArray TrueTypeKeeping(const QByteArray& font, const std::set<quint32>& glyphs,
                           std::set<quint32>* kept = nullptr);
