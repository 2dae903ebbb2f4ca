/* The block of settings a page-type library receives with every call.
 *
 * The program keeps one block for the whole run and updates it whenever a
 * setting changes; a library reads it during a call and never writes it.
 * Text fields point to zero-terminated UTF-16 text owned by the program, or
 * are null for an empty text.  Booleans are one byte, 0 or 1.  Colours are
 * 0x00BBGGRR.  The layout is that of a plain C struct with natural
 * alignment: 56 bytes where pointers are 4 bytes wide, 88 where they are 8.
 *
 * Plain C; compiles as C and as C++. */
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

#undef SHIORIGO_STATIC_ASSERT

#endif /* SHIORIGO_PLUGIN_H */
