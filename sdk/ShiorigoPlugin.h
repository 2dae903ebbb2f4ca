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
 * Plain C; compiles as C99 or later and as C++.  The example plug-in in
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
#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define SHIORIGO_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#else
/* C99: an array of negative size stops the compiler. */
#define SHIORIGO_STATIC_ASSERT_AT(condition, line) \
    typedef char shiorigo_static_assert_##line[(condition) ? 1 : -1]
#define SHIORIGO_STATIC_ASSERT_LINE(condition, line) SHIORIGO_STATIC_ASSERT_AT(condition, line)
#define SHIORIGO_STATIC_ASSERT(condition, message) SHIORIGO_STATIC_ASSERT_LINE(condition, __LINE__)
#endif
#endif

typedef struct TParamList {
    // clang-format off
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
    // clang-format on
    const ShiorigoChar* fontName; /* typeface */
    // clang-format off
    uint8_t printRokuyo;          /* print the rokuyo */
    uint32_t userColor1;          /* ruled-line colour */
    uint32_t userColor2;          /* record-sheet colour */
    // clang-format on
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

/* Writes `text` (zero-terminated) into a text area after the length byte:
 * all of it when it has at most 255 bytes, else as many whole characters
 * as fit in 255 bytes.  A UTF-8 character is never cut in two; on Windows,
 * where the text is in the system's code page, keep a text of double-byte
 * characters within 255 bytes yourself. */
static inline void ShiorigoPutText(unsigned char* area, const char* text) {
    unsigned length = 0;
    unsigned i;
    while (length < SHIORIGO_TEXT_AREA - 1 && text[length] != 0) ++length;
#if !defined(_WIN32)
    /* Cut short inside a character: leave out the bytes of that character
     * (continuation bytes are 10xxxxxx). */
    if (text[length] != 0)
        while (length > 0 && ((unsigned char)text[length] & 0xC0u) == 0x80u) --length;
#endif
    for (i = 0; i < length; ++i) area[1 + i] = (unsigned char)text[i];
    area[0] = (unsigned char)length;
}

/* --- Drawing ---------------------------------------------------------------
 *
 * The drawing table: functions over the program's canvases, for plug-ins in
 * any language.  A canvas is a ShiorigoCanvas, an opaque handle: block->CP
 * is the preview picture's, the same for the whole run; beginPrint gives
 * each print document a handle of its own that the program never hands out
 * again in the run.  A canvas the program did not hand out, or one already
 * ended, is ignored (results are 0), also when the next document prints on
 * the same page.  Use the table only while an entry point runs, on the
 * thread that called it.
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
 * start a sheet with the typeface of the settings at 8 points, regular, in
 * black, a solid black pen 1 pixel wide and a white brush.
 *
 * Preview.  A preview entry point calls beginPreview(block), which clears
 * the preview picture to a blank white sheet and returns block->CP, draws on
 * it and returns; the window shows the picture when the call returns.
 *
 * Printing.  A print entry point calls beginPrint(block, title): the
 * program shows the printer dialog (the export tool writes a PDF file
 * instead), sets A5 portrait paper and begins a document titled `title`
 * (UTF-8), and returns the canvas of its first page, or null
 * when the user cancels the dialog or the printer cannot start (the program
 * then reports the error after the call).  newPage(c) starts the next page
 * of that document and endPrint(c) ends and sends it; both return 1 on
 * success, 0 otherwise.  One document is open at a time; a document left
 * open when the entry point returns is ended then.
 *
 * Later entries.  Entries were added at the end of the table over time;
 * the program fills `size` with the bytes of the table it offers, so a
 * plug-in asks SHIORIGO_OFFERS(api, entry) before it calls an entry that
 * came after endPrint, and draws without it (or says so) where the program
 * is older.
 *
 * Sheets.  The program's own pages place everything in millimetres from
 * the page origin: the sheet's offsets from the settings (pageOffsetXL for
 * a left page; pageOffsetXR plus a binder margin of SHIORIGO_BINDER_MARGIN,
 * 10 mm, for a right page, whose holes are on its left; pageOffsetY down),
 * plus the page type's own margins.  sheetOrigin(c, side, marginX, marginY,
 * &sheet) gives that origin in device pixels (whole millimetres summed
 * first, converted once) and mmToX / mmToY convert a distance in
 * millimetres to pixels as those pages do, truncating: a position is the
 * origin plus each millimetre term converted on its own,
 * ShiorigoSheetX(&sheet, mm) for one term.
 *
 * Days.  dayInfo(year, month, day, &info) describes one day of 2000 to 2099
 * as the program's pages print it: weekday, holiday under the holiday rules
 * in force, lunisolar date and rokuyo, era, and the colours.  Set
 * info.size = sizeof info first: the program fills the record as it knows
 * it and sets size to the bytes filled.  It returns 1, or 0 (info
 * untouched) for a date outside those years or no date at all.  It needs
 * no canvas. */

#define SHIORIGO_PEN_SOLID 0
#define SHIORIGO_PEN_DOT 1

#define SHIORIGO_FONT_BOLD 1 /* setFontStyle: bold; 0 is regular */

#define SHIORIGO_SIDE_SETTING 0 /* sheetOrigin: the side the settings choose (block->pageLR) */
#define SHIORIGO_SIDE_LEFT 1
#define SHIORIGO_SIDE_RIGHT 2

#define SHIORIGO_BINDER_MARGIN 10 /* mm left free for the binder holes on a right page */

#define SHIORIGO_HORZSIZE 4 /* drawable width, whole millimetres */
#define SHIORIGO_VERTSIZE 6 /* drawable height, whole millimetres */
#define SHIORIGO_HORZRES 8  /* drawable width, pixels */
#define SHIORIGO_VERTRES 10 /* drawable height, pixels */

struct ShiorigoCanvasApi;

/* The page origin of a sheet on one canvas (sheetOrigin). */
typedef struct ShiorigoSheet {
    // clang-format off
    int32_t originX, originY;            /* the page origin, device pixels */
    double pixelsPerMmX, pixelsPerMmY;   /* the canvas's scale */
    ShiorigoCanvas canvas;               /* the canvas it was measured on */
    // clang-format on
    const struct ShiorigoCanvasApi* api; /* the table that measured it */
} ShiorigoSheet;

/* One day as the program's pages print it (dayInfo).  Texts are UTF-8,
 * zero-terminated, empty where there is nothing to print. */
typedef struct ShiorigoDayInfo {
    // clang-format off
    uint32_t size;          /* set by the caller: sizeof(ShiorigoDayInfo) */
    int32_t weekday;        /* 0 Sunday ... 6 Saturday */
    int32_t isHoliday;      /* 1 on a national holiday, substitute or citizens' holiday */
    int32_t lunisolarYear;  /* the lunisolar date; all 0 where the table has none */
    // clang-format on
    int32_t lunisolarMonth; /* 1 to 12 */
    // clang-format off
    int32_t lunisolarDay;   /* 1 to 30 */
    int32_t lunisolarLeap;  /* 1 in a leap month (閏月) */
    uint32_t color;         /* the day's colour on pages that leave Saturdays black:
    // clang-format on
                               holidays and Sundays in the holiday colour */
    uint32_t colorSaturdays; /* the same on pages that colour Saturdays too */
    // clang-format off
    uint32_t rokuyoColor;   /* 大安 in its own colour, the others gray */
    char holiday[64];       /* the holiday's name: "元日", "振替休日" */
    char rokuyo[16];        /* "大安" ... "仏滅" */
    char era[32];           /* the year in era form: "令和 9 年" */
    char eraShort[16];      /* the short form: "R9" */
    // clang-format on
} ShiorigoDayInfo;

SHIORIGO_STATIC_ASSERT(sizeof(ShiorigoDayInfo) == 168, "the same layout everywhere");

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
    void(SHIORIGO_CALL* fillRect)(ShiorigoCanvas c, int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t(SHIORIGO_CALL* deviceCaps)(ShiorigoCanvas c, int32_t index); /* SHIORIGO_HORZSIZE... */

    ShiorigoCanvas(SHIORIGO_CALL* beginPrint)(const TParamList* block, const char* title);
    int32_t(SHIORIGO_CALL* newPage)(ShiorigoCanvas c);
    int32_t(SHIORIGO_CALL* endPrint)(ShiorigoCanvas c);

    /* Later entries: ask SHIORIGO_OFFERS first. */
    void(SHIORIGO_CALL* setFontStyle)(ShiorigoCanvas c, int32_t style); /* SHIORIGO_FONT_... */
    /* The origin of a sheet on `side` (SHIORIGO_SIDE_...) with the page
     * type's margins in millimetres; 1, or 0 on a canvas that is no
     * drawing canvas. */
    int32_t(SHIORIGO_CALL* sheetOrigin)(ShiorigoCanvas c, int32_t side, double marginX, double marginY,
                                        ShiorigoSheet* sheet);
    int32_t(SHIORIGO_CALL* mmToX)(ShiorigoCanvas c, double mm); /* a width in pixels */
    int32_t(SHIORIGO_CALL* mmToY)(ShiorigoCanvas c, double mm); /* a height in pixels */
    int32_t(SHIORIGO_CALL* dayInfo)(int32_t year, int32_t month, int32_t day, ShiorigoDayInfo* info);
    /* The month (1 to 12) the planner year starts with: its first month is
     * that month of block->ThisYear, and a start after January runs into
     * ThisYear + 1.  0 for a block the program did not pass. */
    int32_t(SHIORIGO_CALL* startMonth)(const TParamList* block);
} ShiorigoCanvasApi;

/* Whether the program's table has `entry`. */
#define SHIORIGO_OFFERS(api, entry) \
    ((api)->size >= offsetof(ShiorigoCanvasApi, entry) + sizeof((api)->entry) && (api)->entry != 0)

/* Positions on a sheet: the origin plus `mm` converted. */
static inline int32_t ShiorigoSheetX(const ShiorigoSheet* sheet, double mm) {
    return sheet->originX + sheet->api->mmToX(sheet->canvas, mm);
}
static inline int32_t ShiorigoSheetY(const ShiorigoSheet* sheet, double mm) {
    return sheet->originY + sheet->api->mmToY(sheet->canvas, mm);
}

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
#undef SHIORIGO_STATIC_ASSERT_LINE
#undef SHIORIGO_STATIC_ASSERT_AT

#endif /* SHIORIGO_PLUGIN_H */
