/* Small page-type libraries for the loading tests, one per variant macro.
 * Each counts the calls of its three text functions and remembers the last
 * call of an entry point, which the tests read through FixtureState. */
#include "ShiorigoPlugin.h"

#if defined(FIXTURE_YEAR_WEEK)
#define CAPTIONS "Year,Week"
#define PREVIEWS "PrevYear,PrevWeek"
#define PRINTS "PrintYear,PrintWeek"
#elif defined(FIXTURE_QUOTED)
#define CAPTIONS "\"Year plan\", Week"
#define PREVIEWS "PrevYear,PrevWeek"
#define PRINTS "PrintYear,PrintWeek"
#elif defined(FIXTURE_UNQUOTED)
#define CAPTIONS "Year plan, Week"
#define PREVIEWS "PrevYear,PrevWeek,PrevYear"
#define PRINTS "PrintYear,PrintWeek,PrintYear"
#elif defined(FIXTURE_TOO_FEW)
#define CAPTIONS "Year,Week"
#define PREVIEWS "PrevYear"
#define PRINTS "PrintYear,PrintWeek"
#elif defined(FIXTURE_MISSING_ENTRY)
#define CAPTIONS "Year,Week"
#define PREVIEWS "PrevYear,NoSuchEntry"
#define PRINTS "PrintYear,PrintWeek"
#elif defined(FIXTURE_FULL_AREA)
/* 255 characters: 63 items of three characters and their commas, then
 * "ZZZ" ending in the area's last byte. */
#define ITEMS8 "A00,A01,A02,A03,A04,A05,A06,A07,"
#define CAPTIONS ITEMS8 ITEMS8 ITEMS8 ITEMS8 ITEMS8 ITEMS8 ITEMS8 "A56,A57,A58,A59,A60,A61,A62,ZZZ"
#define PREVIEWS ""
#define PRINTS ""
#elif !defined(FIXTURE_NO_EXPORTS)
#error "which fixture?"
#endif

static int captionCalls, previewCalls, printCalls;

/* What the tests read: the calls of the three text functions, and the last
 * entry point called with its block, sender and the year it saw. */
typedef struct FixtureCall {
    int captionCalls, previewCalls, printCalls;
    const char* entry;
    const TParamList* block;
    void* sender;
    int32_t year;
} FixtureCall;

static FixtureCall last;

SHIORIGO_EXPORT const FixtureCall* FixtureState(void) {
    last.captionCalls = captionCalls;
    last.previewCalls = previewCalls;
    last.printCalls = printCalls;
    return &last;
}

#if !defined(FIXTURE_NO_EXPORTS)

SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area) {
    ++captionCalls;
    ShiorigoPutText(area, CAPTIONS);
}

SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area) {
    ++previewCalls;
    ShiorigoPutText(area, PREVIEWS);
}

SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area) {
    ++printCalls;
    ShiorigoPutText(area, PRINTS);
}

#define ENTRY(name)                                                                   \
    SHIORIGO_EXPORT void SHIORIGO_CALL name(const TParamList* block, void* sender) { \
        last.entry = #name;                                                           \
        last.block = block;                                                           \
        last.sender = sender;                                                         \
        last.year = block->ThisYear;                                                  \
    }

ENTRY(PrevYear)
ENTRY(PrevWeek)
ENTRY(PrintYear)
ENTRY(PrintWeek)

#endif
