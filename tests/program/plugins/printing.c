/* A page-type library whose print commands print nothing, two documents
 * of one title, or two of different titles, for the export tool's tests.
 * Each page says which document and page it is. */
#include "ShiorigoPlugin.h"

SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area) {
    ShiorigoPutText(area, "Nothing,Twice,Pair");
}
SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area) {
    ShiorigoPutText(area, "Blank,Blank,PreviewAndPrint");
}
SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PrintNothing,PrintTwice,PrintPair");
}

/* One document of `pages` pages titled `title`, each page saying `text`. */
static void Document(const TParamList* block, const char* title, int pages, const char* text) {
    const ShiorigoCanvasApi* api = ShiorigoCanvasApiOf(block);
    ShiorigoCanvas c = api->beginPrint(block, title);
    int page;
    if (!c) return;
    for (page = 0; page < pages; ++page) {
        if (page > 0) api->newPage(c);
        api->textOut(c, 100, 100 + 100 * page, text);
    }
    api->endPrint(c);
}

SHIORIGO_EXPORT void SHIORIGO_CALL Blank(const TParamList* block, void* sender) {
    (void)sender;
    ShiorigoCanvasApiOf(block)->beginPreview(block);
}

SHIORIGO_EXPORT void SHIORIGO_CALL PreviewAndPrint(const TParamList* block, void* sender) {
    Blank(block, sender);
    Document(block, "from the preview", 1, "printed from a preview");
}

SHIORIGO_EXPORT void SHIORIGO_CALL PrintNothing(const TParamList* block, void* sender) {
    (void)block;
    (void)sender;
}

SHIORIGO_EXPORT void SHIORIGO_CALL PrintTwice(const TParamList* block, void* sender) {
    (void)sender;
    Document(block, "memo", 1, "memo one");
    Document(block, "memo", 2, "memo two");
}

SHIORIGO_EXPORT void SHIORIGO_CALL PrintPair(const TParamList* block, void* sender) {
    (void)sender;
    Document(block, "a/b", 1, "document ab");
    Document(block, "c", 1, "document c");
}
