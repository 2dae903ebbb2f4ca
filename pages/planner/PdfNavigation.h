// What makes a PDF a document to move about in: an outline (bookmarks),
// links from areas of a page to other pages, page labels and the document
// information.  Qt's PDF writer makes none of these, so they are added to
// the finished file; the pages' content is copied unchanged.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

struct PdfOutlineEntry {
    QString title;
    int page = 0;        // from 0
    bool open = false;   // its children shown at first
    std::vector<PdfOutlineEntry> children;
};

struct PdfLinkArea {
    int page = 0;   // from 0: the page the area is on
    // Millimetres from the page's top-left corner.
    double left = 0, top = 0, right = 0, bottom = 0;
    int target = 0;   // from 0: the page it leads to
};

struct PdfNavigation {
    std::vector<PdfOutlineEntry> outline;
    std::vector<PdfLinkArea> links;
    std::vector<QString> pageLabels;   // one a page, or none at all
    QString title;
    QString author;
    QDateTime created;
};

// `pdf` with the outline, links, labels and information of `navigation`;
// std::runtime_error when `pdf` cannot be read or a page number is out of
// its pages.
QByteArray WithNavigation(const QByteArray& pdf, const PdfNavigation& navigation);

// A date as the document information writes it: D:YYYYMMDDHHmmSS+HH'mm'.
QByteArray PdfDate(const QDateTime& time);
