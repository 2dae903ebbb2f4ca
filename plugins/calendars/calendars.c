/* An example page-type library in plain C: two commands, a year at a glance
 * (the twelve months side by side, one row per day of the month) and a
 * dot-grid notes page.  Their previews draw on the preview picture, their
 * print commands print one sheet through the printer dialog, both through
 * the drawing table of ShiorigoPlugin.h.
 *
 * The items are named after this file: calendars0V / calendars0P for the
 * year, calendars1V / calendars1P for the notes page. */
#include <stdio.h>

#include "ShiorigoPlugin.h"

/* --- Exports: the commands ------------------------------------------------ */

/* The captions are in the system's code page: UTF-8, or Shift_JIS on a
 * Japanese Windows. */
#if defined(_WIN32)
#define CAPTIONS "\x94\x4e\x8a\xd4\x83\x4a\x83\x8c\x83\x93\x83\x5f\x81\x5b,\x83\x68\x83\x62\x83\x67\x95\xfb\x8a\xe1"
#else
#define CAPTIONS "年間カレンダー,ドット方眼"
#endif

SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area) {
    ShiorigoPutText(area, CAPTIONS);
}

SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PreviewYear,PreviewDots");
}

SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PrintYear,PrintDots");
}

/* --- A sheet in millimetres ---------------------------------------------- */

#define HOLE_X 10 /* binder-hole margin of a right page, mm */

#define BLACK 0x00000000u
#define WHITE 0x00FFFFFFu
#define GRAY 0x00808080u
#define SUNDAY_COLOR 0x002222B2u   /* as the program's holidays */
#define SATURDAY_COLOR 0x0022B222u /* as the program's Saturdays */
#define SUNDAY_TINT 0x00EEEEFFu
#define MISSING_DAY 0x00D8D8D8u

typedef struct Sheet {
    const ShiorigoCanvasApi* api;
    ShiorigoCanvas c;
    double pixX, pixY; /* pixels per millimetre */
    int baseX, baseY;  /* the page origin, pixels */
} Sheet;

/* Whether a text field of the block holds exactly the ASCII text `ascii`. */
static int FieldIs(const ShiorigoChar* field, const char* ascii) {
    if (!field) return ascii[0] == 0;
    while (*ascii && *field == (ShiorigoChar)*ascii) {
        ++field;
        ++ascii;
    }
    return *ascii == 0 && *field == 0;
}

/* The page origin of a left or right sheet, `marginX` and `marginY` mm
 * inside the offsets of the settings. */
static Sheet StartSheet(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c,
                        int marginX, int marginY) {
    Sheet s;
    int left;
    s.api = api;
    s.c = c;
    s.pixX = (double)api->deviceCaps(c, SHIORIGO_HORZRES) / api->deviceCaps(c, SHIORIGO_HORZSIZE);
    s.pixY = (double)api->deviceCaps(c, SHIORIGO_VERTRES) / api->deviceCaps(c, SHIORIGO_VERTSIZE);
    left = FieldIs(block->pageLR, "L");
    s.baseX = (int)((left ? block->pageOffsetXL + marginX
                          : block->pageOffsetXR + HOLE_X + marginX) * s.pixX);
    s.baseY = (int)((block->pageOffsetY + marginY) * s.pixY);
    return s;
}

static int X(const Sheet* s, double mm) { return s->baseX + (int)(mm * s->pixX); }
static int Y(const Sheet* s, double mm) { return s->baseY + (int)(mm * s->pixY); }

static void Line(const Sheet* s, double x1, double y1, double x2, double y2) {
    s->api->moveTo(s->c, X(s, x1), Y(s, y1));
    s->api->lineTo(s->c, X(s, x2), Y(s, y2));
}

static void Fill(const Sheet* s, double left, double top, double right, double bottom,
                 uint32_t color) {
    s->api->setBrushColor(s->c, color);
    s->api->fillRect(s->c, X(s, left), Y(s, top), X(s, right), Y(s, bottom));
    s->api->setBrushColor(s->c, WHITE);
}

/* Text centred on (x, y) mm. */
static void Centred(const Sheet* s, double x, double y, const char* text) {
    const int width = s->api->textWidth(s->c, text);
    const int height = s->api->textHeight(s->c, text);
    s->api->textOut(s->c, X(s, x) - width / 2, Y(s, y) - height / 2, text);
}

/* Text whose right end is at x mm, centred vertically on y mm. */
static void RightAligned(const Sheet* s, double x, double y, const char* text) {
    const int width = s->api->textWidth(s->c, text);
    const int height = s->api->textHeight(s->c, text);
    s->api->textOut(s->c, X(s, x) - width, Y(s, y) - height / 2, text);
}

/* --- Dates ---------------------------------------------------------------- */

static int IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

static int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

/* 0 Sunday to 6 Saturday. */
static int DayOfWeek(int year, int month, int dayOfMonth) {
    static const int shift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + shift[month - 1] + dayOfMonth) % 7;
}

static const char* const MonthJ[12] = {"1月", "2月", "3月", "4月", "5月", "6月",
                                       "7月", "8月", "9月", "10月", "11月", "12月"};
static const char* const MonthE[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
static const char* const WeekdayJ[7] = {"日", "月", "火", "水", "木", "金", "土"};
static const char* const WeekdayE[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

/* --- The year at a glance ------------------------------------------------- */

#define YEAR_MARGIN_X 2
#define YEAR_TITLE_Y 5.0
#define YEAR_HEAD_TOP 11.0
#define YEAR_GRID_TOP 16.0
#define YEAR_ROW 6.0          /* one day of the month */
#define YEAR_LABEL_WIDTH 6.0  /* the column of day numbers */
#define YEAR_COLUMN 10.0      /* one month */
#define YEAR_WEEKDAY_X 2.5    /* weekday name centre inside a cell */

static void DrawYear(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c) {
    const Sheet s = StartSheet(block, api, c, YEAR_MARGIN_X, 0);
    const int year = block->ThisYear;
    const int japaneseMonths = FieldIs(block->monJE, "J");
    const int japaneseDays = FieldIs(block->dayJE, "J");
    const double right = YEAR_LABEL_WIDTH + 12 * YEAR_COLUMN;
    const double bottom = YEAR_GRID_TOP + 31 * YEAR_ROW;
    char text[32];
    int month, dayOfMonth;

    api->setFontSize(c, 14);
    snprintf(text, sizeof text, japaneseMonths ? "%d年" : "%d", year);
    Centred(&s, right / 2, YEAR_TITLE_Y, text);

    for (month = 1; month <= 12; ++month) {
        const double left = YEAR_LABEL_WIDTH + (month - 1) * YEAR_COLUMN;
        api->setFontSize(c, 8);
        api->setFontColor(c, BLACK);
        Centred(&s, left + YEAR_COLUMN / 2, (YEAR_HEAD_TOP + YEAR_GRID_TOP) / 2,
                (japaneseMonths ? MonthJ : MonthE)[month - 1]);
        for (dayOfMonth = 1; dayOfMonth <= 31; ++dayOfMonth) {
            const double top = YEAR_GRID_TOP + (dayOfMonth - 1) * YEAR_ROW;
            int dow;
            if (dayOfMonth > DaysInMonth(year, month)) {
                Fill(&s, left, top, left + YEAR_COLUMN, top + YEAR_ROW, MISSING_DAY);
                continue;
            }
            dow = DayOfWeek(year, month, dayOfMonth);
            if (dow == 0) Fill(&s, left, top, left + YEAR_COLUMN, top + YEAR_ROW, SUNDAY_TINT);
            api->setFontSize(c, 6);
            api->setFontColor(c, dow == 0 ? SUNDAY_COLOR : dow == 6 ? SATURDAY_COLOR : BLACK);
            Centred(&s, left + YEAR_WEEKDAY_X, top + YEAR_ROW / 2,
                    (japaneseDays ? WeekdayJ : WeekdayE)[dow]);
        }
    }
    api->setFontColor(c, BLACK);
    api->setFontSize(c, 7);
    for (dayOfMonth = 1; dayOfMonth <= 31; ++dayOfMonth) {
        snprintf(text, sizeof text, "%d", dayOfMonth);
        RightAligned(&s, YEAR_LABEL_WIDTH - 1, YEAR_GRID_TOP + (dayOfMonth - 0.5) * YEAR_ROW, text);
    }

    api->setPenColor(c, GRAY);
    for (dayOfMonth = 0; dayOfMonth <= 31; ++dayOfMonth) {
        const double y = YEAR_GRID_TOP + dayOfMonth * YEAR_ROW;
        Line(&s, 0, y, right, y);
    }
    for (month = 0; month <= 12; ++month) {
        const double x = YEAR_LABEL_WIDTH + month * YEAR_COLUMN;
        Line(&s, x, YEAR_HEAD_TOP, x, bottom);
    }
    api->setPenColor(c, BLACK);
    api->setPenWidth(c, 2);
    Line(&s, YEAR_LABEL_WIDTH, YEAR_HEAD_TOP, right, YEAR_HEAD_TOP);
    Line(&s, 0, YEAR_GRID_TOP, right, YEAR_GRID_TOP);
    api->setPenWidth(c, 1);
}

/* --- The dot-grid notes page ---------------------------------------------- */

#define DOTS_MARGIN_X 2
#define DOTS_HEAD_LINE 10.0   /* the line under the date and number */
#define DOTS_TOP 15.0         /* the first row of dots */
#define DOTS_PITCH 5.0
#define DOTS_COLUMNS 26       /* 125 mm */
#define DOTS_ROWS 38          /* 185 mm */
#define DOTS_SIZE 0.5         /* a dot's side, mm */

static void DrawDots(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c) {
    const Sheet s = StartSheet(block, api, c, DOTS_MARGIN_X, 0);
    const double right = (DOTS_COLUMNS - 1) * DOTS_PITCH;
    const int japanese = FieldIs(block->dayJE, "J");
    int dotX = (int)(DOTS_SIZE * s.pixX);
    int dotY = (int)(DOTS_SIZE * s.pixY);
    int row, column;

    api->setFontSize(c, 8);
    api->textOut(c, X(&s, 0), Y(&s, DOTS_HEAD_LINE) - api->textHeight(c, "D") - 1,
                 japanese ? "日付" : "Date");
    api->textOut(c, X(&s, right * 0.75), Y(&s, DOTS_HEAD_LINE) - api->textHeight(c, "N") - 1,
                 "No.");
    api->setPenColor(c, GRAY);
    Line(&s, 0, DOTS_HEAD_LINE, right, DOTS_HEAD_LINE);

    if (dotX < 1) dotX = 1;
    if (dotY < 1) dotY = 1;
    api->setBrushColor(c, block->userColor1);
    for (row = 0; row < DOTS_ROWS; ++row) {
        const int y = Y(&s, DOTS_TOP + row * DOTS_PITCH);
        for (column = 0; column < DOTS_COLUMNS; ++column) {
            const int x = X(&s, column * DOTS_PITCH);
            api->fillRect(c, x - dotX / 2, y - dotY / 2, x - dotX / 2 + dotX, y - dotY / 2 + dotY);
        }
    }
    api->setBrushColor(c, WHITE);
}

/* --- Entry points ----------------------------------------------------------- */

typedef void (*Drawing)(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c);

static void Preview(const TParamList* block, Drawing draw) {
    const ShiorigoCanvasApi* api = ShiorigoCanvasApiOf(block);
    ShiorigoCanvas c;
    if (!api) return;
    c = api->beginPreview(block);
    if (c) draw(block, api, c);
}

static void Print(const TParamList* block, Drawing draw, const char* title) {
    const ShiorigoCanvasApi* api = ShiorigoCanvasApiOf(block);
    ShiorigoCanvas c;
    char name[64];
    if (!api) return;
    snprintf(name, sizeof name, "%s_%d_%s", title, (int)block->ThisYear,
             FieldIs(block->pageLR, "L") ? "L" : "R");
    c = api->beginPrint(block, name);
    if (!c) return; /* cancelled */
    draw(block, api, c);
    api->endPrint(c);
}

SHIORIGO_EXPORT void SHIORIGO_CALL PreviewYear(const TParamList* block, void* sender) {
    (void)sender;
    Preview(block, DrawYear);
}

SHIORIGO_EXPORT void SHIORIGO_CALL PrintYear(const TParamList* block, void* sender) {
    (void)sender;
    Print(block, DrawYear, "年間カレンダー");
}

SHIORIGO_EXPORT void SHIORIGO_CALL PreviewDots(const TParamList* block, void* sender) {
    (void)sender;
    Preview(block, DrawDots);
}

SHIORIGO_EXPORT void SHIORIGO_CALL PrintDots(const TParamList* block, void* sender) {
    (void)sender;
    Print(block, DrawDots, "ドット方眼");
}
