/*
 * Fills the parameter block handed to plugins: the canvas on construction, then the year and the
 * print settings on request. The block's text fields point into strings this object keeps, so it
 * must outlive their use.
 */
#include "ParamBlock.h"

#include <QString>

#include "PluginHost.h"
#include "PrintSettings.h"

ParamBlock::ParamBlock(Canvas* canvas) {
    host_.block.CP = canvas;
    host_.size = sizeof(ShiorigoHost);
    host_.canvas = &PluginCanvasApi();
}

void ParamBlock::StoreYear(std::int32_t year) { host_.block.ThisYear = year; }

void ParamBlock::StoreSettings(bool continuous) {
    StoreText(host_.block.pageLR, pageLR_, pageLR);
    host_.block.printCon = continuous;
    StoreText(host_.block.monJE, monJE_, monJE);
    StoreText(host_.block.dayJE, dayJE_, dayJE);
    host_.block.startMonday = startMonday;
    host_.block.pageOffsetXL = pageOffsetXL;
    host_.block.pageOffsetXR = pageOffsetXR;
    host_.block.pageOffsetY = pageOffsetY;
    StoreText(host_.block.fontName, fontName_, fontName);
    host_.block.printRokuyo = printRokuyo;
    host_.block.userColor1 = userColor1;
    host_.block.userColor2 = userColor2;
}

void ParamBlock::StoreText(const ShiorigoChar*& field, std::u16string& storage,
                           const std::string& utf8) {
    // Replacing the storage may free the old buffer, so the field is set anew right after; an
    // empty text becomes a null pointer.
    storage = QString::fromStdString(utf8).toStdU16String();
    field = storage.empty() ? nullptr : storage.c_str();
}
