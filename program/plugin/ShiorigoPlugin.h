/* What a page-type library (a plug-in) and the program share.
 *
 * A plug-in is a shared library (.so on Linux, .dll on Windows, .dylib on
 * macOS) anywhere below the program's folder.  It exports three text
 * functions, GetCaptions, GetPreviewFunctions and GetPrintFunctions, and the
 * entry points they name; see "Exports" below.  An entry point receives the
 * block of settings (TParamList) and draws through the drawing table that
 * the block leads to (ShiorigoCanvasApiOf); see "Drawing" below.
 *
 * The block of settings: the program keeps one block for the whole run and
 * updates it whenever a setting changes; a library reads it during a call
 * and never writes it.
 * Text fields point to zero-terminated UTF-16 text owned by the program, or
 * are null for an empty text.  Booleans are one byte, 0 or 1.  Colours are
 * 0x00BBGGRR.  The layout is that of a plain C struct with natural
 * alignment: 56 bytes where pointers are 4 bytes wide, 88 where they are 8.
 *
 * Plain C; compiles as C and as C++.  The example plug-in in
 * plugins/calendars shows every part of it in use. */
#ifndef SHIORIGO_PLUGIN_H
#define SHIORIGO_PLUGIN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
class Canvas;
typedef Canvas* ShiorigoCanvas; /* the preview's drawing surface */
typedef char16_t ShiorigoChar;  /* one UTF-16 code unit */
#define SHIORIGO_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
typedef void* ShiorigoCanvas;
typedef uint16_t ShiorigoChar;
#define SHIORIGO_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

typedef struct TParamList {
    ShiorigoCanvas CP;            /* the preview's drawing surface */
    int32_t ThisYear;             /* the calendar year */
    const ShiorigoChar* pageLR;   /* "L" left page, "R" right page */
    uint8_t printCon;             /* continuous printing */
    const ShiorigoChar* monJE;    /* "J" Japanese, "E" English month names */
    const ShiorigoChar* dayJE;    /* "J" Japanese, "E" English weekday names */
    uint8_t startMonday;          /* weeks start on Monday */
    int32_t pageOffsetXL;         /* left-page horizontal offset, mm */
    int32_t pageOffsetXR;         /* right-page horizontal offset, mm */
    int32_t pageOffsetY;          /* vertical offset, mm */
    const ShiorigoChar* fontName; /* typeface */
    uint8_t printRokuyo;          /* print the rokuyo */
    uint32_t userColor1;          /* ruled-line colour */
    uint32_t userColor2;          /* record-sheet colour */
} TParamList, *PParamList;

SHIORIGO_STATIC_ASSERT(sizeof(ShiorigoChar) == 2, "UTF-16 code units are two bytes");

#if UINTPTR_MAX == 0xFFFFFFFFu
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, ThisYear) == 4, "ThisYear at 4");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageLR) == 8, "pageLR at 8");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, printCon) == 12, "printCon at 12");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, monJE) == 16, "monJE at 16");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, dayJE) == 20, "dayJE at 20");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, startMonday) == 24, "startMonday at 24");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageOffsetXL) == 28, "pageOffsetXL at 28");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageOffsetXR) == 32, "pageOffsetXR at 32");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageOffsetY) == 36, "pageOffsetY at 36");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, fontName) == 40, "fontName at 40");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, printRokuyo) == 44, "printRokuyo at 44");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, userColor1) == 48, "userColor1 at 48");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, userColor2) == 52, "userColor2 at 52");
SHIORIGO_STATIC_ASSERT(sizeof(TParamList) == 56, "56 bytes with 4-byte pointers");
#elif UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, ThisYear) == 8, "ThisYear at 8");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageLR) == 16, "pageLR at 16");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, printCon) == 24, "printCon at 24");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, monJE) == 32, "monJE at 32");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, dayJE) == 40, "dayJE at 40");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, startMonday) == 48, "startMonday at 48");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageOffsetXL) == 52, "pageOffsetXL at 52");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageOffsetXR) == 56, "pageOffsetXR at 56");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, pageOffsetY) == 60, "pageOffsetY at 60");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, fontName) == 64, "fontName at 64");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, printRokuyo) == 72, "printRokuyo at 72");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, userColor1) == 76, "userColor1 at 76");
SHIORIGO_STATIC_ASSERT(offsetof(TParamList, userColor2) == 80, "userColor2 at 80");
SHIORIGO_STATIC_ASSERT(sizeof(TParamList) == 88, "88 bytes with 8-byte pointers");
#endif

/* --- Exports -------------------------------------------------------------
 *
 * Every plug-in exports, under exactly these names:
 *
 *   SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area);
 *   SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area);
 *   SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area);
 *
 * Each writes a short text into the area of SHIORIGO_TEXT_AREA (256) bytes
 * the program provides: area[0] is the length, 0 to 255, and the characters
 * follow (UTF-8 on Linux and macOS, the system's ANSI code page on
 * Windows).  ShiorigoPutText does this.  The text is a list separated by
 * commas; outside double quotes a space or a control character also ends an
 * item, so a caption with a space is quoted ("Year plan",Week); a doubled
 * quote inside quotes stands for one.
 *
 * GetCaptions lists the commands' menu captions; GetPreviewFunctions and
 * GetPrintFunctions list, in the same order, the exported names of their
 * preview and print entry points.  Each command gives one item in the
 * preview menu and one in the print menu, named after the library's file
 * name without extension, the command's number from 0 and "V" or "P"
 * (calendars0V, calendars0P): the file name must therefore be an
 * identifier (a letter or underscore, then letters, digits, underscores).
 *
 * An entry point is
 *
 *   SHIORIGO_EXPORT void SHIORIGO_CALL Name(const TParamList* block, void* sender);
 *
 * called when its item is clicked, with the block and the clicked menu item
 * (opaque; null when the export tool calls it).  The program does nothing
 * else around the call but show the preview picture afterwards: the entry
 * point prepares, draws or prints by itself through the drawing table.  An
 * error it reports by throwing (from C++) is shown to the user. */

#if defined(_WIN32)
#define SHIORIGO_CALL __cdecl
#define SHIORIGO_VISIBLE __declspec(dllexport)
#else
#define SHIORIGO_CALL
#define SHIORIGO_VISIBLE __attribute__((visibility("default")))
#endif
#ifdef __cplusplus
#define SHIORIGO_EXPORT extern "C" SHIORIGO_VISIBLE
#else
#define SHIORIGO_EXPORT SHIORIGO_VISIBLE
#endif

#define SHIORIGO_TEXT_AREA 256

typedef void(SHIORIGO_CALL* ShiorigoTextFunction)(unsigned char* area);
typedef void(SHIORIGO_CALL* ShiorigoEntryPoint)(const TParamList* block, void* sender);

/* Writes `text` (zero-terminated) into a text area: its first 255 bytes
 * after the length byte. */
static inline void ShiorigoPutText(unsigned char* area, const char* text) {
    unsigned length = 0;
    while (length < SHIORIGO_TEXT_AREA - 1 && text[length] != 0) {
        area[1 + length] = (unsigned char)text[length];
        ++length;
    }
    area[0] = (unsigned char)length;
}

/* --- Drawing ---------------------------------------------------------------
 *
 * The drawing table: functions over the program's canvases, for plug-ins in
 * any language.  A canvas is a ShiorigoCanvas: block->CP is the preview
 * picture's, beginPrint gives the printed page's.  A canvas the program did
 * not hand out, or one already ended, is ignored (results are 0).  Use the
 * table only while an entry point runs, on the thread that called it.
 *
 * Units.  Positions and sizes are device pixels of the canvas, x to the
 * right and y downwards from the top-left corner of its drawable area.  The
 * drawable area measures deviceCaps(c, SHIORIGO_HORZSIZE) by
 * deviceCaps(c, SHIORIGO_VERTSIZE) whole millimetres and
 * deviceCaps(c, SHIORIGO_HORZRES) by deviceCaps(c, SHIORIGO_VERTRES)
 * pixels, so a distance of d mm across is (int)(d * HORZRES / HORZSIZE)
 * pixels, as the program's own pages truncate it.  The preview is an A5
 * sheet, 148 x 210 mm in 524 x 744 pixels; a printed page is the printer's
 * printable area of A5 paper.  Font sizes are points; pen widths are device
 * pixels; colours are 0x00BBGGRR; texts are zero-terminated UTF-8 (a null
 * text is empty).
 *
 * Tools.  Font, pen and brush stay as set until set again and are used by
 * every following operation.  beginPreview and beginPrint (and newPage)
 * start a sheet with the typeface of the settings at 8 points in black, a
 * solid black pen 1 pixel wide and a white brush.
 *
 * Preview.  A preview entry point calls beginPreview(block), which clears
 * the preview picture to a blank white sheet and returns block->CP, draws on
 * it and returns; the window shows the picture when the call returns.
 *
 * Printing.  A print entry point calls beginPrint(block, title): the
 * program shows the printer dialog (the export tool writes its PDF file
 * instead), sets A5 portrait paper and begins a document titled `title`
 * (UTF-8), and returns the canvas of its first page, or null
 * when the user cancels the dialog or the printer cannot start (the program
 * then reports the error after the call).  newPage(c) starts the next page
 * of that document and endPrint(c) ends and sends it; both return 1 on
 * success, 0 otherwise.  One document is open at a time; a document left
 * open when the entry point returns is ended then. */

#define SHIORIGO_PEN_SOLID 0
#define SHIORIGO_PEN_DOT 1

#define SHIORIGO_HORZSIZE 4  /* drawable width, whole millimetres */
#define SHIORIGO_VERTSIZE 6  /* drawable height, whole millimetres */
#define SHIORIGO_HORZRES 8   /* drawable width, pixels */
#define SHIORIGO_VERTRES 10  /* drawable height, pixels */

typedef struct ShiorigoCanvasApi {
    uint32_t size; /* bytes of this table as the program filled it */

    ShiorigoCanvas(SHIORIGO_CALL* beginPreview)(const TParamList* block);

    void(SHIORIGO_CALL* setFontName)(ShiorigoCanvas c, const char* name); /* null: the settings' */
    void(SHIORIGO_CALL* setFontSize)(ShiorigoCanvas c, int32_t points);
    void(SHIORIGO_CALL* setFontColor)(ShiorigoCanvas c, uint32_t color);
    void(SHIORIGO_CALL* setPenWidth)(ShiorigoCanvas c, int32_t pixels);
    void(SHIORIGO_CALL* setPenStyle)(ShiorigoCanvas c, int32_t style); /* SHIORIGO_PEN_... */
    void(SHIORIGO_CALL* setPenColor)(ShiorigoCanvas c, uint32_t color);
    void(SHIORIGO_CALL* setBrushColor)(ShiorigoCanvas c, uint32_t color);

    /* Text with its top-left corner at (x, y), in the current font. */
    void(SHIORIGO_CALL* textOut)(ShiorigoCanvas c, int32_t x, int32_t y, const char* text);
    int32_t(SHIORIGO_CALL* textWidth)(ShiorigoCanvas c, const char* text);
    int32_t(SHIORIGO_CALL* textHeight)(ShiorigoCanvas c, const char* text); /* ascent + descent */
    void(SHIORIGO_CALL* moveTo)(ShiorigoCanvas c, int32_t x, int32_t y);
    /* A line in the current pen from the current position to (x, y), which becomes current. */
    void(SHIORIGO_CALL* lineTo)(ShiorigoCanvas c, int32_t x, int32_t y);
    /* Fills the rectangle with the brush colour; right and bottom are excluded. */
    void(SHIORIGO_CALL* fillRect)(ShiorigoCanvas c, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom);
    int32_t(SHIORIGO_CALL* deviceCaps)(ShiorigoCanvas c, int32_t index); /* SHIORIGO_HORZSIZE... */

    ShiorigoCanvas(SHIORIGO_CALL* beginPrint)(const TParamList* block, const char* title);
    int32_t(SHIORIGO_CALL* newPage)(ShiorigoCanvas c);
    int32_t(SHIORIGO_CALL* endPrint)(ShiorigoCanvas c);
} ShiorigoCanvasApi;

/* The block a plug-in receives is the first member of this larger record,
 * so the fields above keep their places and the drawing table is reachable
 * from the block. */
typedef struct ShiorigoHost {
    TParamList block;
    uint32_t size;                   /* bytes of this record as the program built it */
    const ShiorigoCanvasApi* canvas; /* the drawing table */
} ShiorigoHost;

SHIORIGO_STATIC_ASSERT(offsetof(ShiorigoHost, block) == 0, "the block comes first");

/* The drawing table of the program that passed `block`. */
static inline const ShiorigoCanvasApi* ShiorigoCanvasApiOf(const TParamList* block) {
    const ShiorigoHost* host = (const ShiorigoHost*)(const void*)block;
    return host->size >= offsetof(ShiorigoHost, canvas) + sizeof host->canvas ? host->canvas : 0;
}

#undef SHIORIGO_STATIC_ASSERT

#endif /* SHIORIGO_PLUGIN_H */
