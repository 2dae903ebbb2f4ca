/*
 * Splits comma text in one pass: each round takes a quoted or plain item, skips blanks and steps
 * over at most one comma. Blanks alone also part items, so "a b,c" gives three.
 */
#include "CommaText.h"

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Separator = u',';

bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= u' '; }

// The quoted item starting at `at` (on its opening quote); `at` moves past
// the closing quote, or to the end of an unterminated item.
QString QuotedItem(const QString& text, qsizetype& at) {
    QString item;
    ++at;
    while (at < text.size()) {
        const QChar c = text[at++];
        if (c != Quote) {
            item += c;
            continue;
        }
        // Two quotes in a row stand for one: "x""y" in quotes yields x"y.
        if (at < text.size() && text[at] == Quote) {
            item += Quote;
            ++at;
            continue;
        }
        break;
    }
    return item;
}

}   // namespace

QStringList SplitCommaText(const QString& whole) {
    // The cut also keeps the main loop moving: a zero is neither blank nor part of a plain item,
    // so the position would stick there.
    const qsizetype end = whole.indexOf(QChar(u'\0'));
    const QString text = end < 0 ? whole : whole.left(end);
    QStringList items;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) ++at;
    };
    skipBlanks();
    while (at < text.size()) {
        if (text[at] == Quote) {
            items << QuotedItem(text, at);
        } else {
            const qsizetype start = at;
            while (at < text.size() && text[at] > QChar(u' ') && text[at] != Separator) ++at;
            items << text.mid(start, at - start);
        }
        skipBlanks();
        if (at < text.size() && text[at] == Separator) {
            // "a," gives a and an empty item, but "a, " gives only a, as the comma is not the last
            // character.
            if (at + 1 == text.size()) items << QString();
            ++at;
            skipBlanks();
        }
    }
    return items;
}
