// The on-screen preview: one A5 page at 90 dots per inch, drawn by the same
// routines that print.
#pragma once

#include "Canvas.h"

inline constexpr int DPI = 90;
inline constexpr int A5X = 148;   // mm
inline constexpr int A5Y = 210;   // mm
inline constexpr int PreviewWidth = 524;    // Trunc(148 / 25.4 * 90)
inline constexpr int PreviewHeight = 744;   // Trunc(210 / 25.4 * 90)

// Clears the preview canvas to a blank page and fixes the page geometry.
void SetPreviewValues(Canvas& canvas);

// Page types 1 to 25; each prepares the canvas and draws its first sheet.
using PreviewRoutine = void (*)(Canvas& canvas);
extern const PreviewRoutine PreviewRoutines[25];
void Preview001(Canvas& canvas);
void Preview002(Canvas& canvas);
void Preview003(Canvas& canvas);
void Preview004(Canvas& canvas);
void Preview005(Canvas& canvas);
void Preview006(Canvas& canvas);
void Preview007(Canvas& canvas);
void Preview008(Canvas& canvas);
void Preview009(Canvas& canvas);
void Preview010(Canvas& canvas);
void Preview011(Canvas& canvas);
void Preview012(Canvas& canvas);
void Preview013(Canvas& canvas);
void Preview014(Canvas& canvas);
void Preview015(Canvas& canvas);
void Preview016(Canvas& canvas);
void Preview017(Canvas& canvas);
void Preview018(Canvas& canvas);
void Preview019(Canvas& canvas);
void Preview020(Canvas& canvas);
void Preview021(Canvas& canvas);
void Preview022(Canvas& canvas);
void Preview023(Canvas& canvas);
void Preview024(Canvas& canvas);
void Preview025(Canvas& canvas);
