/*
 * Finds plugin libraries in a folder, loads them and turns each command they name into a preview
 * item and a print item, handed to the caller's add function. A file that does not load or lacks
 * one of the three list functions is skipped and the rest go on; an error in a loaded library's
 * items ends the whole run. Either way the outcome goes to the report function, not to the caller
 * as an exception. Loaded libraries stay in libraries_ until Unload, because the items hold
 * addresses inside them.
 */
#include "PluginLibraries.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibrary>

#include "CommaText.h"
#include "platform/PluginSuffix.h"

namespace {

// Why the loading stopped, for the report.
struct LoadStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString Native(const QString& file) { return QDir::toNativeSeparators(file); }

template <class Function>
Function Resolve(QLibrary& library, const QByteArray& name) {
    if (name.isEmpty()) return nullptr;
    return reinterpret_cast<Function>(library.resolve(name.constData()));
}

LoadStop Stop(const QString& file, const QString& reason) {
    // toStdString gives UTF-8, which Load turns back with fromUtf8.
    return LoadStop((QStringLiteral("プラグインの読み込みを中止しました。\n") + Native(file) +
                     QStringLiteral(": ") + reason)
                        .toStdString());
}

QString SkippedText(const QStringList& skipped) {
    return QStringLiteral("次のファイルはプラグインとして読み込めないため、使いません。\n") +
           skipped.join(u'\n');
}

}  // namespace

QStringList PluginFiles(const QString& folder) {
    QStringList files;
    QDirIterator found(folder, {QStringLiteral("*") + QLatin1String(PluginSuffix)}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) files << found.next();
    // Paths that differ only in case keep a fixed order among themselves.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        // Ignoring case, a and A compare equal; the plain comparison then decides, so the order
        // does not hang on how the folder was listed.
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return files;
}

QString ReadPluginText(ShiorigoTextFunction function) {
    // Zeroed, so a function that writes nothing yields an empty text. The first byte is the
    // length, the characters follow.
    std::array<unsigned char, SHIORIGO_TEXT_AREA> area{};
    function(area.data());
    // The length byte counts at most 255 characters: all inside the area.
    const qsizetype length = area[0];
    const char* text = reinterpret_cast<const char*>(area.data() + 1);
    // A zero byte ends the text early: length 5 with a zero after two characters gives two.
    const qsizetype end = std::find(text, text + length, '\0') - text;
    return QString::fromLocal8Bit(text, end);
}

bool IsItemName(const QString& name) {
    if (name.isEmpty()) return false;
    const auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    if (!name[0].isLetter() && name[0] != u'_') return false;
    return std::all_of(name.begin(), name.end(), wordChar);
}

QString TakenItemNameText(const QString& name) {
    return QStringLiteral("項目名 %1 は既にあります").arg(name);
}

PluginLibraries::PluginLibraries() = default;

PluginLibraries::~PluginLibraries() { Unload(); }

void PluginLibraries::Load(const QString& folder, const AddItem& add, const Report& report) {
    QStringList skipped;
    try {
        // An exception leaves this loop, so later files are not tried; libraries and items taken
        // before it stay.
        for (const QString& file : PluginFiles(folder)) LoadLibrary(file, add, skipped);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("プラグインの読み込み中に不明なエラーが発生しました。"));
    }
    if (!skipped.isEmpty()) report(SkippedText(skipped));
}

void PluginLibraries::LoadLibrary(const QString& file, const AddItem& add, QStringList& skipped) {
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load()) {
        skipped << Native(file) + QStringLiteral(": ") + library->errorString();
        return;
    }
    const auto captions = Resolve<ShiorigoTextFunction>(*library, "GetCaptions");
    const auto previews = Resolve<ShiorigoTextFunction>(*library, "GetPreviewFunctions");
    const auto prints = Resolve<ShiorigoTextFunction>(*library, "GetPrintFunctions");
    if (!captions || !previews || !prints) {
        skipped << Native(file) +
                       QStringLiteral(": GetCaptions, GetPreviewFunctions, GetPrintFunctions "
                                      "のいずれかがありません");
        // QLibrary's destructor does not unload, so it is done by hand.
        library->unload();
        return;
    }
    // Kept before any item is added: if a later item stops the load, the entry points already
    // handed out still lie in a loaded library.
    QLibrary& loaded = *libraries_.emplace_back(std::move(library));

    const QString base = QFileInfo(file).completeBaseName();
    const QStringList pmText = SplitCommaText(ReadPluginText(captions));
    const QStringList pmPrev = SplitCommaText(ReadPluginText(previews));
    const QStringList pmPrin = SplitCommaText(ReadPluginText(prints));

    const auto addItem = [&](int j, bool preview, const QStringList& entries) {
        // Captions and function names belong together by position. Too few names stop the load;
        // surplus ones are never looked at, since the loop below counts captions.
        if (j >= entries.size())
            throw Stop(file, QStringLiteral("%1 番目のコマンド「%2」に%3用の関数名がありません")
                                 .arg(j + 1)
                                 .arg(pmText[j], preview ? QStringLiteral("プレビュー")
                                                         : QStringLiteral("印刷")));
        PluginItem item;
        // Command 0 of a file with base name Foo becomes Foo0V and Foo0P. A base name such as
        // my-tool fails the check below because of its hyphen.
        item.name = base + QString::number(j) + (preview ? u'V' : u'P');
        item.caption = pmText[j];
        item.command = j;
        item.preview = preview;
        // Null when the name is empty or the library has no such symbol; the item is added all the
        // same.
        item.entry = Resolve<ShiorigoEntryPoint>(loaded, entries[j].toLocal8Bit());
        if (!IsItemName(item.name))
            throw Stop(file, QStringLiteral("項目名 %1 は識別子ではありません").arg(item.name));
        // Names are compared across libraries, so two files of the same name in different
        // subfolders clash here.
        if (names_.contains(item.name))
            throw Stop(file, TakenItemNameText(item.name));
        try {
            add(item);
        } catch (const std::exception& e) {
            throw Stop(file, QString::fromUtf8(e.what()));
        }
        // Noted only once add has accepted the item.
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
    // After this the entry points of items added earlier are no longer valid, so those items must
    // not be run.
    for (auto& library : libraries_) library->unload();
    libraries_.clear();
}

QStringList PluginLibraries::Files() const {
    QStringList files;
    for (const auto& library : libraries_) files << library->fileName();
    return files;
}
