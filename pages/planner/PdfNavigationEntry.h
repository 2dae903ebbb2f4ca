// The entry of the navigation module (PdfNavigationModule.cpp), which the
// planner loads when it makes its first planner (PdfNavigation.cpp).
#pragma once

#include <string>

#include <QByteArray>

#include "PdfNavigation.h"

// `out` becomes `pdf` with `navigation` added: true; false with `error`
// saying why (the PDF not readable, a page number out of its pages).
using WithNavigationEntry = bool (*)(const QByteArray& pdf, const PdfNavigation& navigation, QByteArray& out,
                                     std::string& error);
inline constexpr char WithNavigationEntryName[] = "ShiorigoWithNavigation";
