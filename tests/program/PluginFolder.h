// A folder of page-type libraries for one test: copies of the fixture
// libraries (tests/program/plugins) under the names a test needs, and
// files that only look like libraries.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <ostream>

#include "platform/PluginSuffix.h"
#include "ShiorigoPlugin.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// What a fixture library remembers (tests/program/plugins/fixture.c).
struct FixtureCall {
    int captionCalls, previewCalls, printCalls;
    const char* entry;
    const TParamList* block;
    void* sender;
    std::int32_t year;
};

class PluginFolder {
public:
    PluginFolder() { EXPECT_TRUE(dir_.isValid()); }

    QString Path() const { return dir_.path(); }

    // Copies fixture `fixture` (e.g. "fixture_year_week") to `name` plus the
    // platform's suffix, in a subfolder if `name` has one; the full path.
    QString Add(const char* fixture, const QString& name) {
        const QString target = File(name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        const QString source =
            QStringLiteral(PLUGIN_FIXTURE_DIR "/") + QLatin1String(fixture) + QLatin1String(PluginSuffix);
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        return target;
    }

    // A file with the suffix that is no library.
    QString AddText(const QString& name) {
        QFile file(File(name));
        QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
        return file.fileName();
    }

    QString File(const QString& name) const { return dir_.filePath(name + QLatin1String(PluginSuffix)); }

    // The state of the library loaded from `name`.
    const FixtureCall& State(const QString& name) {
        QLibrary library(File(name));
        using StateFunction = const FixtureCall* (*)();
        auto state = reinterpret_cast<StateFunction>(library.resolve("FixtureState"));
        static const FixtureCall none{};
        EXPECT_NE(state, nullptr) << "not loaded: " << name.toStdString();
        return state ? *state() : none;
    }

private:
    QTemporaryDir dir_;
};
