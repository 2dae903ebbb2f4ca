/*
 * Writes the UTC offset from its absolute minutes, the sign put separately in front: -210 minutes
 * gives -03'30', zero gives +00'00'.
 */
#include <cstdlib>

#include "PdfNavigation.h"

QByteArray PdfDate(const QDateTime& time) {
    const int offset = time.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60, minutes = std::abs(offset) % 60;
    return "D:" + time.toString("yyyyMMddHHmmss").toLatin1() + (offset < 0 ? '-' : '+') +
           QByteArray::number(hours).rightJustified(2, '0') + '\'' +
           QByteArray::number(minutes).rightJustified(2, '0') + '\'';
}
