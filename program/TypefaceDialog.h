// The font command's dialog: the typeface and nothing else (the pages fix
// every size and style themselves).  OK without choosing another typeface
// keeps the stored one, even one this system does not have, which the list
// cannot show.
#pragma once

#include <QDialog>
#include <QString>

class QFontComboBox;

class TypefaceDialog : public QDialog {
public:
    explicit TypefaceDialog(QWidget* parent = nullptr);

    // Shows `typeface` (or, where it is missing, what stands in for it).
    void SetTypeface(const QString& typeface);
    // The typeface chosen in the list, or the one set when none was chosen.
    QString Typeface() const;

    QFontComboBox* ComboTypeface = nullptr;

private:
    QString set_;     // as SetTypeface gave it
    QString shown_;   // what the list showed for it
};
