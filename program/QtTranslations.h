// Qt's own dialogs and buttons (font, colour, print and file dialogs; OK,
// Cancel, Abort) in Japanese, like the rest of the program.
#pragma once

#include <QTranslator>

class QtTranslations {
public:
    // Loads Qt's Japanese translations and installs them in the
    // application, which must exist; removes them again when destroyed.
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
