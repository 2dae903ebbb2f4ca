/*
 * Fills the record that plug-in libraries read, converting UTF-8 settings to UTF-16. The record
 * holds bare pointers into strings owned by this object.
 */
#include "ParamBlock.h"

#include <QString>

#include "PrintSettings.h"

ParamBlock::ParamBlock(Canvas* canvas) {
    host_.block.CP = canvas;
    // Covers the whole record, the drawing table's pointer included, not just the block that get()
    // returns.
    host_.size = sizeof(ShiorigoHost);
}

void ParamBlock::StoreYear(std::int32_t year) { host_.block.ThisYear = year; }

void ParamBlock::StoreSettings(const PrintSettings& s) {
    StoreText(host_.block.pageLR, pageLR_, s.pageLR);
    host_.block.printCon = s.printCon;
    StoreText(host_.block.monJE, monJE_, s.monJE);
    StoreText(host_.block.dayJE, dayJE_, s.dayJE);
    host_.block.startMonday = s.startMonday;
    host_.block.pageOffsetXL = s.pageOffsetXL;
    host_.block.pageOffsetXR = s.pageOffsetXR;
    host_.block.pageOffsetY = s.pageOffsetY;
    StoreText(host_.block.fontName, fontName_, s.fontName);
    host_.block.printRokuyo = s.printRokuyo;
    host_.block.userColor1 = s.userColor1;
    host_.block.userColor2 = s.userColor2;
}

void ParamBlock::StoreText(const ShiorigoChar*& field, std::u16string& storage, const std::string& utf8) {
    // Replacing the string can free the old text, so a pointer read before the next StoreSettings
    // must not be used after it.
    storage = QString::fromStdString(utf8).toStdU16String();
    field = storage.empty() ? nullptr : storage.c_str();
}
