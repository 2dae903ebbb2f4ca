/*
 * Turns the shared libraries below a folder into menu items. Load first notes the folders the
 * search cannot enter, then passes each found file to LoadLibrary, which loads it, reads its three
 * comma-separated texts and hands a preview and a print item per command to the caller's callback.
 * A file that cannot be used only joins the skipped list, while a LoadStop thrown for a bad
 * command ends the whole run and is reported by Load. Loaded libraries stay in libraries_ until
 * Unload, because the items hold addresses inside them.
 */
#include "PluginLibraries.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "CommaText.h"
#include "platform/PathLimit.h"
#include "platform/PluginSuffix.h"

namespace {

// Why the loading stopped, for the report.
struct LoadStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString Native(const QString& file) { return QDir::toNativeSeparators(file); }

// The cast is unchecked: Function must match the export's real signature and calling convention.
// An empty or unknown name gives null.
template <class Function>
Function Resolve(QLibrary& library, const QByteArray& name) {
    if (name.isEmpty()) return nullptr;
    return reinterpret_cast<Function>(library.resolve(name.constData()));
}

}   // namespace

QString PluginLibraries::Text(const char* japanese, const char* english) const {
    return QString::fromUtf8(wording_ == Wording::Japanese ? japanese : english);
}

QStringList PluginFiles(const QString& folder) {
    QStringList files;
    // The pattern must match the whole name, so with the suffix .so a file x.so.1 is passed over.
    // Linked folders are not entered.
    QDirIterator found(folder, {QStringLiteral("*") + QLatin1String(PluginSuffix)}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) files << found.next();
    // Paths that differ only in case keep a fixed order among themselves.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        // The order matters beyond looks: it decides which of two libraries gets a contested item
        // name first. A.so and a.so compare equal here, so the case-sensitive comparison puts A.so
        // first.
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return files;
}

bool PathTooLong(const QString& path) {
    // The limit counts the terminating zero and size() does not, hence >=: with a limit of 260,
    // 259 bytes pass and 260 are too long.
    return QFile::encodeName(QDir::toNativeSeparators(path)).size() >= PathLimit;
}

QStringList UnsearchedFolders(const QString& folder) {
    QStringList folders;
    // Linked folders are left out because PluginFiles does not enter them either.
    QDirIterator found(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (PathTooLong(path) || !QFileInfo(path).isReadable()) folders << path;
    }
    folders.sort(Qt::CaseInsensitive);
    return folders;
}

QString ReadPluginText(ShiorigoTextFunction function) {
    std::array<unsigned char, SHIORIGO_TEXT_AREA> area{};
    function(area.data());
    // The length byte counts at most 255 characters: all inside the area.
    const qsizetype length = area[0];
    const char* text = reinterpret_cast<const char*>(area.data() + 1);
    // The text ends at the length byte or at an earlier zero, whichever comes first: length 5 over
    // a, comma, b, zero, c gives "a,b". A length of 0 gives an empty string.
    const qsizetype end = std::find(text, text + length, '\0') - text;
    return QString::fromLocal8Bit(text, end);
}

bool IsItemName(const QString& name) {
    if (name.isEmpty()) return false;
    const auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // Item names start with the library's file name, so a file called 3cal or my-cal yields names
    // that fail here or in the check below.
    if (!name[0].isLetter() && name[0] != u'_') return false;
    return std::all_of(name.begin(), name.end(), wordChar);
}

QString TakenItemNameText(const QString& name) {
    return QStringLiteral("項目名 %1 は既にあります").arg(name);
}

PluginLibraries::PluginLibraries(Wording wording) : wording_(wording) {}

PluginLibraries::~PluginLibraries() { Unload(); }

void PluginLibraries::Load(const QString& folder, const AddItem& add, const Report& report) {
    QStringList skipped;
    // Folders the search cannot enter hide the libraries in them: say so.
    for (const QString& unsearched : UnsearchedFolders(folder))
        skipped << Native(unsearched) + QStringLiteral(": ") +
                       (PathTooLong(unsearched)
                            ? Text("パスが長すぎるため、このフォルダーは検索できません",
                                   "the folder's path is longer than the system allows; not searched")
                            : Text("このフォルダーは読めないため、検索できません",
                                   "the folder cannot be read; not searched"));
    // LoadStop arrives here with its text in UTF-8. The skipped files are still reported
    // afterwards, so one run can give two reports.
    try {
        for (const QString& file : PluginFiles(folder)) LoadLibrary(file, add, skipped);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(Text("プラグインの読み込み中に不明なエラーが発生しました。",
                    "the plug-in libraries could not be loaded: unknown error"));
    }
    if (skipped.isEmpty()) return;
    // A few of them by name: a box of thousands of lines would not fit the screen.
    QStringList lines = skipped.mid(0, SkippedListed);
    // With 13 entries skipped, ten are listed and the last line counts the other 3.
    if (skipped.size() > SkippedListed)
        lines << Text("ほか %1 個のファイル", "and %1 more files").arg(skipped.size() - SkippedListed);
    report(Text("次のファイルはプラグインとして読み込めないため、使いません。\n",
                "these files cannot be loaded as plug-in libraries and are not used:\n") +
           lines.join(u'\n'));
}

void PluginLibraries::LoadLibrary(const QString& file, const AddItem& add, QStringList& skipped) {
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load()) {
        skipped << Native(file) + QStringLiteral(": ") +
                       (PathTooLong(file)
                            ? Text("パスが長すぎます", "the path is longer than the system allows")
                            : library->errorString());
        return;
    }
    const auto captions = Resolve<ShiorigoTextFunction>(*library, "GetCaptions");
    const auto previews = Resolve<ShiorigoTextFunction>(*library, "GetPreviewFunctions");
    const auto prints = Resolve<ShiorigoTextFunction>(*library, "GetPrintFunctions");
    if (!captions || !previews || !prints) {
        skipped << Native(file) + QStringLiteral(": ") +
                       Text("GetCaptions, GetPreviewFunctions, GetPrintFunctions のいずれかがありません",
                            "GetCaptions, GetPreviewFunctions or GetPrintFunctions is missing");
        // Destroying a QLibrary does not unload its file, so a rejected library is unloaded by
        // hand.
        library->unload();
        return;
    }
    // Kept before any item is added: if a later command stops the loading, the library must stay
    // loaded for the items already handed out. The reference stays valid when the vector grows,
    // since the vector holds only pointers.
    QLibrary& loaded = *libraries_.emplace_back(std::move(library));

    const QString base = QFileInfo(file).completeBaseName();
    const QStringList pmText = SplitCommaText(ReadPluginText(captions));
    const QStringList pmPrev = SplitCommaText(ReadPluginText(previews));
    const QStringList pmPrin = SplitCommaText(ReadPluginText(prints));

    // Why the loading stopped at this library, for the report.
    const auto stop = [&](const QString& reason) {
        // Builds the exception without throwing it; callers write throw stop(...).
        return LoadStop(
            (Text("プラグインの読み込みを中止しました。\n", "loading of the plug-in libraries stopped: ") +
             Native(file) + QStringLiteral(": ") + reason)
                .toStdString());
    };
    const auto addItem = [&](int j, bool preview, const QStringList& entries) {
        // With three captions but two entry names, command 2 stops here after commands 0 and 1
        // were added. Surplus entry names are ignored, since the loop below runs over the
        // captions.
        if (j >= entries.size())
            throw stop(
                wording_ == Wording::Japanese
                    ? QStringLiteral("%1 番目のコマンド「%2」に%3用の関数名がありません")
                          .arg(j + 1)
                          .arg(pmText[j], preview ? QStringLiteral("プレビュー") : QStringLiteral("印刷"))
                    : QStringLiteral("command %1 (\"%2\") has no %3 entry name")
                          .arg(j + 1)
                          .arg(pmText[j], preview ? QStringLiteral("preview") : QStringLiteral("print")));
        PluginItem item;
        item.name = base + QString::number(j) + (preview ? u'V' : u'P');
        item.caption = pmText[j];
        item.command = j;
        item.preview = preview;
        // A name the library does not export leaves entry null and the item is still added, so
        // whoever calls it must check.
        item.entry = Resolve<ShiorigoEntryPoint>(loaded, entries[j].toLocal8Bit());
        if (!IsItemName(item.name))
            throw stop(
                Text("項目名 %1 は識別子ではありません", "the item name %1 is no identifier").arg(item.name));
        // Names are compared across libraries: calendars in two subfolders would both give
        // calendars0V, and the second stops the loading.
        if (names_.contains(item.name))
            throw stop(wording_ == Wording::Japanese
                           ? TakenItemNameText(item.name)
                           : QStringLiteral("the item name %1 is taken").arg(item.name));
        try {
            // A refusal is rethrown with the library's path added. The name is recorded only after
            // add returns, so a refused item does not take it.
            add(item);
        } catch (const std::exception& e) {
            throw stop(QString::fromUtf8(e.what()));
        }
        names_ << item.name;
    };
    for (int j = 0; j < pmText.size(); ++j) {
        ReadPluginText(previews);   // asked again for each command; libraries may count on it
        addItem(j, true, pmPrev);
        ReadPluginText(prints);
        addItem(j, false, pmPrin);
    }
}

void PluginLibraries::Unload() {
    // Entry addresses in items handed out earlier are invalid from here on and must not be called.
    for (auto& library : libraries_) library->unload();
    libraries_.clear();
}

QStringList PluginLibraries::Files() const {
    QStringList files;
    for (const auto& library : libraries_) files << library->fileName();
    return files;
}
