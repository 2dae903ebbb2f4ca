/* An example page-type library in plain C: three commands, a year at a
 * glance (the twelve months side by side, one row per day of the month), a
 * dot-grid notes page and a month with its holidays, one row a day.  Their
 * previews draw on the preview picture, their print commands print through
 * the printer dialog (the month: all twelve, a page each), all through the
 * drawing table of ShiorigoPlugin.h: the sheet's origin and millimetres as
 * the program's pages have them, and each day's weekday, holiday, rokuyo,
 * lunisolar date, era and colours from the program's own calendar.
 *
 * The items are named after this file: calendars0V / calendars0P for the
 * year, calendars1V / calendars1P for the notes page, calendars2V /
 * calendars2P for the month. */
#include <stdio.h>

#include "ShiorigoPlugin.h"

/* --- Exports: the commands ------------------------------------------------ */

/* The captions are in the system's code page: UTF-8, or Shift_JIS on a
 * Japanese Windows. */
#if defined(_WIN32)
#define CAPTIONS "\x94\x4e\x8a\xd4\x83\x4a\x83\x8c\x83\x93\x83\x5f\x81\x5b,\x83\x68\x83\x62\x83\x67\x95\xfb\x8a\xe1,\x8c\x8e\x8a\xd4\x97\x5c\x92\xe8"
#else
#define CAPTIONS "年間カレンダー,ドット方眼,月間予定"
#endif

SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area) {
    ShiorigoPutText(area, CAPTIONS);
}

SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PreviewYear,PreviewDots,PreviewMonth");
}

SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PrintYear,PrintDots,PrintMonth");
}

/* --- A sheet in millimetres ---------------------------------------------- */

#define BLACK 0x00000000u
#define WHITE 0x00FFFFFFu
#define GRAY 0x00808080u
#define HOLIDAY_TINT 0x00EEEEFFu
#define MISSING_DAY 0x00D8D8D8u

/* A sheet: the page origin the program gives (offsets and, on a right
 * page, the binder margin), its canvas and the drawing table. */
typedef struct Sheet {
    const ShiorigoCanvasApi* api;
    ShiorigoCanvas c;
    ShiorigoSheet origin;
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

/* The sheet of the side the settings choose, `marginX` and `marginY` mm
 * inside the page origin; 0 where the canvas is no drawing canvas. */
static int StartSheet(Sheet* s, const ShiorigoCanvasApi* api, ShiorigoCanvas c, double marginX,
                      double marginY) {
    s->api = api;
    s->c = c;
    return api->sheetOrigin(c, SHIORIGO_SIDE_SETTING, marginX, marginY, &s->origin);
}

static int X(const Sheet* s, double mm) { return ShiorigoSheetX(&s->origin, mm); }
static int Y(const Sheet* s, double mm) { return ShiorigoSheetY(&s->origin, mm); }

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

/* Text with its left end at x mm, centred vertically on y mm. */
static void LeftAligned(const Sheet* s, double x, double y, const char* text) {
    const int height = s->api->textHeight(s->c, text);
    s->api->textOut(s->c, X(s, x), Y(s, y) - height / 2, text);
}

/* --- Days ----------------------------------------------------------------- */

/* What the program says of a day; 0 for a date that does not exist (30
 * February) or that it does not cover. */
static int Day(const ShiorigoCanvasApi* api, int year, int month, int dayOfMonth,
               ShiorigoDayInfo* info) {
    info->size = sizeof *info;
    return api->dayInfo(year, month, dayOfMonth, info);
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
#define YEAR_ROKUYO_X 7.0     /* rokuyo centre inside a cell */
#define YEAR_ERA_X 100.0      /* era year centre */

static void DrawYear(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c) {
    Sheet s;
    ShiorigoDayInfo info;
    const int year = block->ThisYear;
    const int japaneseMonths = FieldIs(block->monJE, "J");
    const int japaneseDays = FieldIs(block->dayJE, "J");
    const double right = YEAR_LABEL_WIDTH + 12 * YEAR_COLUMN;
    const double bottom = YEAR_GRID_TOP + 31 * YEAR_ROW;
    char text[32];
    int month, dayOfMonth;

    if (!StartSheet(&s, api, c, YEAR_MARGIN_X, 0)) return;
    api->setFontSize(c, 14);
    api->setFontStyle(c, SHIORIGO_FONT_BOLD);
    snprintf(text, sizeof text, japaneseMonths ? "%d年" : "%d", year);
    Centred(&s, right / 2, YEAR_TITLE_Y, text);
    api->setFontStyle(c, 0);
    if (Day(api, year, 1, 1, &info)) {
        api->setFontSize(c, 9);
        Centred(&s, YEAR_ERA_X, YEAR_TITLE_Y, info.era);
    }

    for (month = 1; month <= 12; ++month) {
        const double left = YEAR_LABEL_WIDTH + (month - 1) * YEAR_COLUMN;
        api->setFontSize(c, 8);
        api->setFontColor(c, BLACK);
        Centred(&s, left + YEAR_COLUMN / 2, (YEAR_HEAD_TOP + YEAR_GRID_TOP) / 2,
                (japaneseMonths ? MonthJ : MonthE)[month - 1]);
        for (dayOfMonth = 1; dayOfMonth <= 31; ++dayOfMonth) {
            const double top = YEAR_GRID_TOP + (dayOfMonth - 1) * YEAR_ROW;
            if (!Day(api, year, month, dayOfMonth, &info)) {
                Fill(&s, left, top, left + YEAR_COLUMN, top + YEAR_ROW, MISSING_DAY);
                continue;
            }
            /* Holidays and Sundays tinted and in the holiday colour,
             * Saturdays in theirs, as the program's year calendars. */
            if (info.isHoliday || info.weekday == 0)
                Fill(&s, left, top, left + YEAR_COLUMN, top + YEAR_ROW, HOLIDAY_TINT);
            api->setFontSize(c, 6);
            api->setFontColor(c, info.colorSaturdays);
            Centred(&s, left + YEAR_WEEKDAY_X, top + YEAR_ROW / 2,
                    (japaneseDays ? WeekdayJ : WeekdayE)[info.weekday]);
            if (block->printRokuyo && info.rokuyo[0]) {
                api->setFontSize(c, 4);
                api->setFontColor(c, info.rokuyoColor);
                Centred(&s, left + YEAR_ROKUYO_X, top + YEAR_ROW / 2, info.rokuyo);
            }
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

/* --- A month with its holidays -------------------------------------------- */

#define MONTH_MARGIN_X 4
#define MONTH_TITLE_Y 6.0      /* centre of the heading */
#define MONTH_ERA_RIGHT 120.0  /* right end of the era year */
#define MONTH_GRID_TOP 14.0
#define MONTH_ROW 6.0          /* one day */
#define MONTH_NUMBER_RIGHT 7.0 /* right end of the day number */
#define MONTH_WEEKDAY_X 10.0   /* centre of the weekday */
#define MONTH_HOLIDAY_X 14.0   /* left end of the holiday name */
#define MONTH_LUNISOLAR_X 86.0 /* left end of the lunisolar date */
#define MONTH_ROKUYO_X 114.0   /* centre of the rokuyo */
#define MONTH_RIGHT 120.0

static void DrawMonth(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c,
                      int month) {
    Sheet s;
    ShiorigoDayInfo info;
    const int year = block->ThisYear;
    const int japaneseMonths = FieldIs(block->monJE, "J");
    const int japaneseDays = FieldIs(block->dayJE, "J");
    char text[48];
    int dayOfMonth;

    if (!StartSheet(&s, api, c, MONTH_MARGIN_X, 0)) return;
    api->setFontSize(c, 16);
    api->setFontStyle(c, SHIORIGO_FONT_BOLD);
    if (japaneseMonths)
        snprintf(text, sizeof text, "%d年 %s", year, MonthJ[month - 1]);
    else
        snprintf(text, sizeof text, "%s %d", MonthE[month - 1], year);
    LeftAligned(&s, 0, MONTH_TITLE_Y, text);
    api->setFontStyle(c, 0);
    if (Day(api, year, month, 1, &info)) {
        api->setFontSize(c, 10);
        RightAligned(&s, MONTH_ERA_RIGHT, MONTH_TITLE_Y, info.era);
    }

    api->setPenColor(c, GRAY);
    Line(&s, 0, MONTH_GRID_TOP, MONTH_RIGHT, MONTH_GRID_TOP);
    for (dayOfMonth = 1; Day(api, year, month, dayOfMonth, &info); ++dayOfMonth) {
        const double middle = MONTH_GRID_TOP + (dayOfMonth - 0.5) * MONTH_ROW;
        api->setFontSize(c, 11);
        api->setFontStyle(c, SHIORIGO_FONT_BOLD);
        api->setFontColor(c, info.color);
        snprintf(text, sizeof text, "%d", dayOfMonth);
        RightAligned(&s, MONTH_NUMBER_RIGHT, middle, text);
        api->setFontStyle(c, 0);
        api->setFontSize(c, 8);
        api->setFontColor(c, info.colorSaturdays);
        Centred(&s, MONTH_WEEKDAY_X, middle, (japaneseDays ? WeekdayJ : WeekdayE)[info.weekday]);
        if (info.holiday[0]) {
            api->setFontColor(c, info.color);
            LeftAligned(&s, MONTH_HOLIDAY_X, middle, info.holiday);
        }
        if (block->printRokuyo && info.rokuyo[0]) {
            api->setFontSize(c, 6);
            api->setFontColor(c, GRAY);
            snprintf(text, sizeof text, "%s%d/%d", info.lunisolarLeap ? "閏" : "旧",
                     (int)info.lunisolarMonth, (int)info.lunisolarDay);
            LeftAligned(&s, MONTH_LUNISOLAR_X, middle, text);
            api->setFontColor(c, info.rokuyoColor);
            Centred(&s, MONTH_ROKUYO_X, middle, info.rokuyo);
        }
        Line(&s, 0, MONTH_GRID_TOP + dayOfMonth * MONTH_ROW, MONTH_RIGHT,
             MONTH_GRID_TOP + dayOfMonth * MONTH_ROW);
    }
    api->setFontColor(c, BLACK);
}

static void DrawJanuary(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c) {
    DrawMonth(block, api, c, 1);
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
    Sheet s;
    const double right = (DOTS_COLUMNS - 1) * DOTS_PITCH;
    const int japanese = FieldIs(block->dayJE, "J");
    int dotX, dotY;
    int row, column;

    if (!StartSheet(&s, api, c, DOTS_MARGIN_X, 0)) return;
    dotX = api->mmToX(c, DOTS_SIZE);
    dotY = api->mmToY(c, DOTS_SIZE);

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

/* The drawing table, if the program offers every entry this library uses:
 * day information and sheets came after the first entries. */
static const ShiorigoCanvasApi* Api(const TParamList* block) {
    const ShiorigoCanvasApi* api = ShiorigoCanvasApiOf(block);
    return api && SHIORIGO_OFFERS(api, dayInfo) ? api : 0;
}

static void Preview(const TParamList* block, Drawing draw) {
    const ShiorigoCanvasApi* api = Api(block);
    ShiorigoCanvas c;
    if (!api) return;
    c = api->beginPreview(block);
    if (c) draw(block, api, c);
}

/* Begins a document titled after the page, the year and the side. */
static ShiorigoCanvas BeginDocument(const TParamList* block, const ShiorigoCanvasApi* api,
                                    const char* title) {
    char name[64];
    snprintf(name, sizeof name, "%s_%d_%s", title, (int)block->ThisYear,
             FieldIs(block->pageLR, "L") ? "L" : "R");
    return api->beginPrint(block, name);
}

static void Print(const TParamList* block, Drawing draw, const char* title) {
    const ShiorigoCanvasApi* api = Api(block);
    ShiorigoCanvas c;
    if (!api) return;
    c = BeginDocument(block, api, title);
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

SHIORIGO_EXPORT void SHIORIGO_CALL PreviewMonth(const TParamList* block, void* sender) {
    (void)sender;
    Preview(block, DrawJanuary);
}

/* The twelve months of the year, one page each, in one document. */
SHIORIGO_EXPORT void SHIORIGO_CALL PrintMonth(const TParamList* block, void* sender) {
    const ShiorigoCanvasApi* api = Api(block);
    ShiorigoCanvas c;
    int month;
    (void)sender;
    if (!api) return;
    c = BeginDocument(block, api, "月間予定");
    if (!c) return;
    for (month = 1; month <= 12; ++month) {
        if (month > 1 && !api->newPage(c)) return;
        DrawMonth(block, api, c, month);
    }
    api->endPrint(c);
}
