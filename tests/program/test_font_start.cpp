// The font system started beside the application object: abandoned before
// the object exists it ends without asking Qt for anything; announced, it
// makes Qt's list of typefaces while the main thread asks for fonts.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include "FontSystemStart.h"

namespace {

TEST(FontSystemStart, AStartAbandonedBeforeTheApplicationObjectEndsWithoutIt) {
    // Qt would stop the process at a font asked for without the object.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    FontSystemStart start;
    start.Finish();
    start.Finish();
}

TEST(FontSystemStart, FontsAskedForMeanwhileComeFromTheOneList) {
    FontSystemStart start;
    int argc = 1;
    char name[] = "test_font_start";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    start.ApplicationMade();
    start.ApplicationMade();   // told twice: no harm
    // At once on this thread, while the list may still be in the making.
    const QString family = QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family();
    const QStringList seen = QFontDatabase::families();
    start.Finish();
    EXPECT_EQ(family.toStdString(), "DejaVu Sans");
    EXPECT_TRUE(seen.contains(QStringLiteral("IPAexGothic")));
    EXPECT_EQ(seen, QFontDatabase::families());
}

}   // namespace
