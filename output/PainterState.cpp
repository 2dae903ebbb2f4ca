/*
 * Marks the painter's state as dirty on its paint engine, which then takes it anew with the next
 * drawing; the clip is not among the flags.
 */
#include "PainterState.h"

#include <QPaintEngine>
#include <QPainter>

void StateEveryTool(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    // A painter that is not active has no engine, so nothing is marked.
    if (!engine) return;
    engine->setDirty(QPaintEngine::DirtyPen | QPaintEngine::DirtyBrush | QPaintEngine::DirtyBrushOrigin |
                     QPaintEngine::DirtyFont | QPaintEngine::DirtyBackground |
                     QPaintEngine::DirtyBackgroundMode | QPaintEngine::DirtyTransform |
                     QPaintEngine::DirtyOpacity | QPaintEngine::DirtyCompositionMode |
                     QPaintEngine::DirtyHints);
}
