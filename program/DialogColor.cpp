/*
 * Converts to RGB first, since a QColor may hold another colour model, then packs red lowest.
 */
#include "DialogColor.h"

TColor FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(rgb.red()) | static_cast<TColor>(rgb.green()) << 8 |
           static_cast<TColor>(rgb.blue()) << 16;
}
