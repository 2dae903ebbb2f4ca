// Page-type libraries: found below a folder, loaded, asked for their
// commands, kept loaded for the run and unloaded in loading order.  Shared
// by the main window, which puts the commands into its menus, and by the
// export tool, which calls one of them by its item name.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "ShiorigoPlugin.h"

class QLibrary;

// One menu item of a library command.
struct PluginItem {
    QString name;   // file name + command number + "V" or "P"
    QString caption;
    int command = 0;                      // the command's number in its library, from 0
    bool preview = true;                  // preview menu, else print menu
    ShiorigoEntryPoint entry = nullptr;   // null where the library lacks the named export
};

// The shared libraries below `folder` (at any depth; hidden files left
// out), sorted by full path ignoring case.
QStringList PluginFiles(const QString& folder);

// Whether the system cannot open `path` for its length.
bool PathTooLong(const QString& path);

// The folders below `folder` whose files PluginFiles cannot see: their
// paths are longer than the system allows, or they cannot be read.
QStringList UnsearchedFolders(const QString& folder);

// The text a library's text function gives: it writes into a zero-filled
// area of SHIORIGO_TEXT_AREA bytes, whose first byte counts the characters
// after it; the text ends at a zero character.  Characters are in the
// system's 8-bit encoding.
QString ReadPluginText(ShiorigoTextFunction function);

// Whether `name` can name a menu item: a letter or underscore, then
// letters, digits and underscores.
bool IsItemName(const QString& name);

// Why an item whose name is already taken cannot be made.
QString TakenItemNameText(const QString& name);

class PluginLibraries {
public:
    // Takes an item into a menu or a list; throws std::exception to refuse it.
    using AddItem = std::function<void(const PluginItem&)>;
    // Tells the user what went wrong.
    using Report = std::function<void(const QString&)>;

    // The language of the reports: the window's Japanese, or the export
    // tool's English.
    enum class Wording { Japanese, English };

    explicit PluginLibraries(Wording wording = Wording::Japanese);
    ~PluginLibraries();
    PluginLibraries(const PluginLibraries&) = delete;
    PluginLibraries& operator=(const PluginLibraries&) = delete;

    // Loads every library below `folder` and hands each command's preview
    // item and print item to `add`, in that order.  A file that cannot be
    // loaded or lacks one of the three text functions is skipped, never
    // called; all such files, and the folders the search could not enter,
    // are named in one report at the end (the
    // first SkippedListed of them, then how many more).  A command
    // without its entry names, or an item name that is no identifier or was
    // given before, or an item `add` refuses, stops the loading with a
    // report: the items added so far stay, later libraries are not loaded.
    void Load(const QString& folder, const AddItem& add, const Report& report);

    // Unloads the libraries in the order they were loaded.
    void Unload();

    // The loaded libraries' files, in loading order.
    QStringList Files() const;

    // How many unusable files a report names one by one.
    static constexpr int SkippedListed = 10;

private:
    void LoadLibrary(const QString& file, const AddItem& add, QStringList& skipped);
    QString Text(const char* japanese, const char* english) const;

    Wording wording_;
    std::vector<std::unique_ptr<QLibrary>> libraries_;
    QStringList names_;   // item names given so far
};
