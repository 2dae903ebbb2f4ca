#include "FontSystemStart.h"

#include <system_error>

#include <QFontDatabase>
#include <QStringList>

#if SHIORIGO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontSystemStart::FontSystemStart() {
    try {
        configured_ = configuring_.get_future();
        thread_ = std::thread([this, made = application_.get_future()]() mutable {
#if SHIORIGO_FONTCONFIG
            // The configuration read here is the one Qt's font database
            // takes: FcInit keeps the first it reads.
            FcInit();
#endif
            configuring_.set_value();
            if (made.get()) QFontDatabase::families();
        });
    } catch (const std::system_error&) {
        // No thread: Qt starts the font system itself at the first font.
    }
}

FontSystemStart::~FontSystemStart() { Finish(); }

void FontSystemStart::ApplicationMade() {
    if (!thread_.joinable()) return;
    // Qt would read the configuration again at a font asked for before
    // this thread has read it (fontconfig keeps one and drops the other).
    configured_.wait();
    try {
        application_.set_value(true);
    } catch (const std::future_error&) {
        // Told already.
    }
}

void FontSystemStart::Finish() {
    if (!thread_.joinable()) return;
    try {
        application_.set_value(false);
    } catch (const std::future_error&) {
        // The application object was announced: the list is being made.
    }
    thread_.join();
}
