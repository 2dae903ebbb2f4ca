// Pages of a PDF file as PDF files of their own.  A print job drawn into
// one PDF embeds each typeface once for the whole job; its documents are
// then cut out of it, each file holding its own pages and what they use
// (fonts, graphics states), under a title of its own.  A cut file's
// TrueType fonts keep the outlines of the glyphs its own pages draw only,
// and their text maps name only those glyphs.
//
// Made for the files QPdfWriter writes: one cross-reference table, a flat
// page tree, streams whose dictionaries come before them.  Anything else is
// refused with std::runtime_error, the files it writes itself among them
// (their objects are packed in object streams).
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QByteArray>
#include <QString>

class PdfPageSource {
public:
    // Reads the structure of `pdf`, which must outlive the source.
    explicit PdfPageSource(const QByteArray& pdf);

    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Pages `first` (from 0) to `first + count - 1` as a PDF file of their
    // own, its document information that of the whole file with the title
    // `title`.  The stream objects of `streams` (by object number) are
    // written with the data given (a text map among them still cut down to
    // the glyphs the pages draw), under a dictionary of its length only.
    // The file is a PDF 1.5 one: its objects other than streams packed in
    // an object stream, its cross-reference table a stream too, plain text
    // streams packed.
    QByteArray Extract(int first, int count, const QString& title,
                       const std::map<int, QByteArray>& streams = {}) const;

    // The fonts that map their codes to text: the font's /BaseFont name and
    // the object number of its /ToUnicode CMap.
    struct UnicodeMap {
        QByteArray baseFont;
        int cmap = 0;
    };
    std::vector<UnicodeMap> UnicodeMaps() const;
    // The data of the stream object `number` if it is stored unfiltered;
    // empty otherwise.
    QByteArray PlainStream(int number) const;

private:
    struct Object {
        qsizetype start = 0;           // of "N 0 obj"
        qsizetype body = 0;            // after "N 0 obj" and its line break
        qsizetype dictionaryEnd = 0;   // end of the part that may hold references
        qsizetype end = 0;             // before "endobj"
        std::vector<int> references;
    };

    const Object& At(int number) const;
    // The data of a stream object, unfiltered; none when it has a filter
    // other than /FlateDecode or cannot be read.
    std::optional<QByteArray> StreamData(int number) const;
    // The object number a key of the object's dictionary refers to; 0
    // without one.
    int ReferenceOf(int number, const char* key) const;
    // Whether the object's dictionary gives `key` the name `value` ("/Type0").
    bool HasName(int number, const char* key, const char* value) const;
    // The objects that take the place of others in a file of `pages`: the
    // embedded TrueType fonts with the outlines those pages draw, their
    // glyph sets and text maps to match (`streams` as for Extract), whole
    // object bodies by object number.  None where the pages draw anything
    // it cannot follow.
    std::map<int, QByteArray> FontsOfPages(const std::vector<int>& pages,
                                           const std::map<int, QByteArray>& streams) const;
    // The object's text up to its stream (or its end) with every reference
    // renumbered through `numbers`.
    QByteArray Renumbered(const Object& object, const std::map<int, int>& numbers) const;

    // The value `make()` gives for `key`, made once for the whole source
    // and kept in `cache`: files cut on several threads at once share it.
    template <typename Map, typename Make>
    const typename Map::mapped_type& Cached(Map& cache, const typename Map::key_type& key, Make make) const {
        std::unique_lock lock(cacheLock_);
        auto found = cache.find(key);
        if (found == cache.end()) {
            lock.unlock();
            typename Map::mapped_type made = make();
            lock.lock();
            found = cache.try_emplace(key, std::move(made)).first;
        }
        return found->second;
    }

    const QByteArray& pdf_;
    // Fonts cut down already, packed, by font file and glyphs asked for:
    // the files of a job often draw the same glyphs of a font (its digits).
    struct CutFont {
        QByteArray body;
        std::set<quint32> kept;
    };
    mutable std::mutex cacheLock_;
    mutable std::map<std::pair<int, std::set<quint32>>, CutFont> cutFonts_;
    // The font programs unpacked, by font file.
    mutable std::map<int, std::optional<QByteArray>> fontPrograms_;
    // Glyph sets cut down to the glyphs kept, by glyph set and glyphs kept.
    mutable std::map<std::pair<int, std::set<quint32>>, QByteArray> glyphSets_;
    // Text maps as read, by text map and the data given for it; and cut
    // down to the codes drawn, packed (empty where nothing is left out).
    mutable std::map<std::pair<int, QByteArray>, std::optional<std::map<quint32, std::u16string>>>
        readTextMaps_;
    mutable std::map<std::tuple<int, std::set<quint32>, QByteArray>, QByteArray> textMaps_;
    qsizetype header_ = 0;   // bytes before the first object
    std::map<int, Object> objects_;
    int info_ = 0;
    int root_ = 0;
    int pageTree_ = 0;
    std::vector<int> pages_;
};

// `text` as a PDF text string: UTF-16 with its byte-order mark, in hex.
QByteArray PdfTextString(const QString& text);
