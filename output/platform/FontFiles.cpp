/*
 * Asks fontconfig which files hold a face of a given PostScript name. System fonts are listed
 * before those the program added, so the order of the result tells callers nothing about quality
 * of match. Without fontconfig, or when nothing matches, the list is empty.
 */
#include "FontFiles.h"

#ifdef SHIORIGO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

std::vector<FontFileFace> FontFilesNamed(const QByteArray& postscriptName) {
    std::vector<FontFileFace> faces;
#ifdef SHIORIGO_HAVE_FONTCONFIG
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (pattern && wanted &&
        FcPatternAddString(pattern, FC_POSTSCRIPT_NAME,
                           reinterpret_cast<const FcChar8*>(postscriptName.constData()))) {
        // The system's fonts and those the program added (the stand-ins).
        for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
            // A null configuration means the current one. This set belongs to it and must not be
            // destroyed, unlike `found` below.
            FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
            if (!fonts) continue;
            FcFontSet* sets[] = {fonts};
            FcFontSet* found = FcFontSetList(nullptr, sets, 1, pattern, wanted);
            if (!found) continue;
            for (int i = 0; i < found->nfont; ++i) {
                FcChar8* file = nullptr;
                int index = 0;
                // `file` points into `found`, so the path is copied before that set is destroyed.
                // A face without an index keeps 0.
                if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
                FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
                faces.push_back({QString::fromUtf8(reinterpret_cast<const char*>(file)), index});
            }
            FcFontSetDestroy(found);
        }
    }
    if (wanted) FcObjectSetDestroy(wanted);
    if (pattern) FcPatternDestroy(pattern);
#else
    (void)postscriptName;
#endif
    return faces;
}
