// Colours as the colour dialog gives them, as 0x00BBGGRR settings.
#pragma once

#include <QColor>

#include "Canvas.h"

TColor FromQColor(const QColor& color);
