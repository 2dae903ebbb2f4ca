#include "ParamBlock.h"

#include <QString>

#include "PrintSettings.h"

ParamBlock::ParamBlock(Canvas* canvas) { block_.CP = canvas; }

void ParamBlock::StoreYear(std::int32_t year) { block_.ThisYear = year; }

void ParamBlock::StoreSettings(bool continuous) {
    StoreText(block_.pageLR, pageLR_, pageLR);
    block_.printCon = continuous;
    StoreText(block_.monJE, monJE_, monJE);
    StoreText(block_.dayJE, dayJE_, dayJE);
    block_.startMonday = startMonday;
    block_.pageOffsetXL = pageOffsetXL;
    block_.pageOffsetXR = pageOffsetXR;
    block_.pageOffsetY = pageOffsetY;
    StoreText(block_.fontName, fontName_, fontName);
    block_.printRokuyo = printRokuyo;
    block_.userColor1 = userColor1;
    block_.userColor2 = userColor2;
}

void ParamBlock::StoreText(const ShiorigoChar*& field, std::u16string& storage,
                           const std::string& utf8) {
    storage = QString::fromStdString(utf8).toStdU16String();
    field = storage.empty() ? nullptr : storage.c_str();
}
