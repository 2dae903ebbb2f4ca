/*
 * Finds a page type's row and decodes its tip from UTF-8 by length.
 */
#include "PageTypeTips.h"

#include "PageTypes.h"

QString PageTypeTip(int pageType) {
    const PageType* type = FindPageType(pageType);
    if (type == nullptr) return {};
    return QString::fromUtf8(type->tip.data(), static_cast<qsizetype>(type->tip.size()));
}
