// Writing the objects of a PDF file: packed streams and the file around
// its objects.
#pragma once

#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// `data` packed for a /FlateDecode stream.
QByteArray Deflated(QByteArrayView data);

// A stream object's body: `dictionary` (without its brackets) then the data.
QByteArray StreamBody(const QByteArray& dictionary, const QByteArray& data);

// A PDF file of `bodies` (object N the Nth, each ending in a line break)
// after `header`, object 1 its document information and 2 its catalog:
// its streams as objects of their own, plain text data packed; every other
// object packed together into one object stream; the cross-reference table
// a packed stream too (as PDF 1.5 has them).
QByteArray Packed(QByteArray header, const std::vector<QByteArray>& bodies);

// A number as the PDF writer of Qt writes it: at most nine significant
// digits, cut rather than rounded, no trailing point.
QByteArray PdfNumber(double value);
// The same appended to `out`, and a space after it.
void AppendPdfNumber(QByteArray& out, double value);
// The same written at `at` (room for 33 bytes), a space after it; returns
// the end of what was written.
char* PutPdfNumber(char* at, double value);
// A whole number appended to `out`, and a space after it.
void AppendPdfInteger(QByteArray& out, long long value);
// The same written at `at` (room for 21 bytes); returns the end of what was
// written.
char* PutPdfInteger(char* at, long long value);

// The low 16 bits of `value` as four hex capitals written at `at`;
// returns the end of what was written.
char* PutPdfHex4(char* at, quint32 value);

// `text` as a PDF text string: UTF-16 with its byte-order mark, in hex.
QByteArray PdfTextString(const QString& text);
