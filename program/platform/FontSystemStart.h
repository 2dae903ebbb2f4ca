// The font system's start on a thread of its own, begun at the top of
// main(): where Qt draws text through fontconfig, reading its configuration
// and font caches is most of the window's start and needs nothing the
// application object makes, so it runs while that object loads the
// platform's libraries; once the object stands, Qt's list of the installed
// typefaces is made there too, while the window builds its menus (Qt's
// font database serialises its users, so a font asked for meanwhile waits
// for the list instead of making its own).  Where Qt draws text otherwise,
// only the list is made on the thread.
#pragma once

#include <future>
#include <thread>

class FontSystemStart {
public:
    FontSystemStart();
    // Finish().
    ~FontSystemStart();
    FontSystemStart(const FontSystemStart&) = delete;
    FontSystemStart& operator=(const FontSystemStart&) = delete;

    // The application object stands: waits for the configuration, then
    // Qt's list of typefaces is made on the thread.  Call before anything
    // asks Qt for a font.
    void ApplicationMade();
    // Until the thread is done; before the application object goes.
    void Finish();

private:
    std::promise<void> configuring_;
    std::future<void> configured_;
    std::promise<bool> application_;
    std::thread thread_;
};
