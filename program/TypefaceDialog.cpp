/*
 * Offers a list of typefaces with OK and Cancel. SetTypeface is to be called before the dialog
 * runs: it keeps both the name asked for and the family the list shows for it, and Typeface
 * compares with the latter.
 */
#include "TypefaceDialog.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QVBoxLayout>

#include "Typefaces.h"

TypefaceDialog::TypefaceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("フォント"));
    // The list holds, and shows for a missing typeface, what the pages draw with.
    PrepareTypefaces();
    ComboTypeface = new QFontComboBox(this);
    ComboTypeface->setObjectName(QStringLiteral("ComboTypeface"));
    ComboTypeface->setEditable(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ComboTypeface);
    layout->addWidget(buttons);
}

void TypefaceDialog::SetTypeface(const QString& typeface) {
    set_ = typeface;
    ComboTypeface->setCurrentFont(QFont(typeface));
    shown_ = ComboTypeface->currentFont().family();
}

QString TypefaceDialog::Typeface() const {
    const QString family = ComboTypeface->currentFont().family();
    // With "A" set but missing and "B" shown in its place, an untouched list gives "A" back.
    return family == shown_ ? set_ : family;
}
