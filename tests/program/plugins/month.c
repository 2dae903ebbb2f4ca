/* A month page written only against ShiorigoPlugin.h, as a third party
 * would: January of the block's year, one row a day with its number,
 * weekday, holiday name and (when the settings ask) rokuyo, in the colours
 * the program gives them, under a bold heading with the era year.  Every
 * position is millimetres from the sheet's origin. */
#include <stdio.h>

#include "ShiorigoPlugin.h"

/* The program learns the single command and its entry names from the three text functions, then
   calls PreviewMonth or PrintMonth with the block. Both fetch the drawing table through Api, open
   a canvas and leave the drawing to DrawMonth; a print document must also be ended. */
#define MARGIN_X 4.0
#define MARGIN_Y 0.0
#define TITLE_Y 2.0
#define ERA_X 40.0
#define ROW_TOP 12.0
#define ROW 6.0
#define TEXT_DOWN 1.0
#define WEEKDAY_X 8.0
#define HOLIDAY_X 16.0
#define ROKUYO_X 100.0
#define RULE_RIGHT 120.0
#define GRAY 0x00808080u

static const char* const Weekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};

SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area) { ShiorigoPutText(area, "Month"); }
SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PreviewMonth");
}
SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area) {
    ShiorigoPutText(area, "PrintMonth");
}

/* Sets the colour alone: size and style stay as DrawMonth last set them, so they must be set
   before the call. */
static void Text(const ShiorigoSheet* s, double x, double y, uint32_t color, const char* text) {
    s->api->setFontColor(s->canvas, color);
    s->api->textOut(s->canvas, ShiorigoSheetX(s, x), ShiorigoSheetY(s, y), text);
}

static void DrawMonth(const TParamList* block, const ShiorigoCanvasApi* api, ShiorigoCanvas c) {
    ShiorigoSheet s;
    ShiorigoDayInfo info;
    char text[64];
    int d;
    if (!api->sheetOrigin(c, SHIORIGO_SIDE_SETTING, MARGIN_X, MARGIN_Y, &s)) return;

    /* dayInfo refuses a record whose size is too small, so size is filled in before the call. */
    info.size = sizeof info;
    if (!api->dayInfo(block->ThisYear, 1, 1, &info)) return;
    api->setFontSize(c, 12);
    api->setFontStyle(c, SHIORIGO_FONT_BOLD);
    snprintf(text, sizeof text, "%d年1月", (int)block->ThisYear);
    Text(&s, 0, TITLE_Y, 0, text);
    /* Bold lasts until set back; without this the era and all day rows would be bold too. */
    api->setFontStyle(c, 0);
    Text(&s, ERA_X, TITLE_Y, 0, info.era);

    api->setFontSize(c, 9);
    api->setPenColor(c, GRAY);
    for (d = 1; d <= 31; ++d) {
        /* Day 1 starts at 12 mm and day 31 at 12 + 30 * 6 = 192 mm, with its rule at 198 mm. */
        const double top = ROW_TOP + (d - 1) * ROW;
        info.size = sizeof info;
        if (!api->dayInfo(block->ThisYear, 1, d, &info)) return;
        snprintf(text, sizeof text, "%d", d);
        Text(&s, 0, top + TEXT_DOWN, info.color, text);
        /* On Saturday 2 January 2027 the number is black while the weekday takes the Saturday
           colour. */
        Text(&s, WEEKDAY_X, top + TEXT_DOWN, info.colorSaturdays, Weekdays[info.weekday]);
        if (info.holiday[0]) Text(&s, HOLIDAY_X, top + TEXT_DOWN, info.color, info.holiday);
        if (block->printRokuyo && info.rokuyo[0])
            Text(&s, ROKUYO_X, top + TEXT_DOWN, info.rokuyoColor, info.rokuyo);
        api->moveTo(c, ShiorigoSheetX(&s, 0), ShiorigoSheetY(&s, top + ROW));
        api->lineTo(c, ShiorigoSheetX(&s, RULE_RIGHT), ShiorigoSheetY(&s, top + ROW));
    }
}

static const ShiorigoCanvasApi* Api(const TParamList* block) {
    const ShiorigoCanvasApi* api = ShiorigoCanvasApiOf(block);
    /* An older program's table may end before dayInfo, so its size is checked before anything
       calls that entry. */
    return api && SHIORIGO_OFFERS(api, dayInfo) ? api : 0;
}

SHIORIGO_EXPORT void SHIORIGO_CALL PreviewMonth(const TParamList* block, void* sender) {
    const ShiorigoCanvasApi* api = Api(block);
    ShiorigoCanvas c;
    (void)sender;
    if (!api) return;
    c = api->beginPreview(block);
    if (c) DrawMonth(block, api, c);
}

SHIORIGO_EXPORT void SHIORIGO_CALL PrintMonth(const TParamList* block, void* sender) {
    const ShiorigoCanvasApi* api = Api(block);
    ShiorigoCanvas c;
    (void)sender;
    if (!api) return;
    c = api->beginPrint(block, "month");
    /* A cancelled print dialog gives no canvas, so there is nothing to end. */
    if (!c) return;
    DrawMonth(block, api, c);
    /* Reached even when DrawMonth returns early, so the document is still ended. */
    api->endPrint(c);
}
