/*
 * Gives dialogs a common font and fixed size, centres windows, and lays out rows of labels and
 * fields from a design. A dialog first records its rows and button in DesignedLayout; Apply then
 * sets their geometry from those records and the widgets' size hints. It starts from the designed
 * places, not the current ones, so calling it again does not add one shift to another.
 */
#include "DialogLook.h"

#include <algorithm>
#include <climits>

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Typefaces.h"

QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

void SetDialogLook(QDialog& dialog, int clientWidth, int clientHeight) {
    // The dialog shows text in the form's typeface: its stand-ins first.
    PrepareTypefaces();
    dialog.setFont(FormFont());
    dialog.setFixedSize(clientWidth, clientHeight);
    dialog.setModal(true);
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    // The frame takes in the title bar and borders, and move() places the frame's corner, so the
    // two agree.
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the screen shows its title bar and menus.
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

namespace {
constexpr int LabelGap = 8;        // between a label and its field
constexpr int ClientMargin = 20;   // right of and below the controls
}   // namespace

DesignedLayout::DesignedLayout(QDialog& dialog, QSize designedClient)
    : dialog_(dialog), designed_(designedClient) {}

// Keeps bare pointers: both widgets must live until the last Apply. Add rows from top to bottom,
// since the growth of one moves those added after it.
void DesignedLayout::AddRow(QLabel* label, QRect labelPlace, QWidget* field, QRect fieldPlace) {
    rows_.push_back({label, labelPlace, field, fieldPlace});
}

void DesignedLayout::SetButton(QPushButton* button, QRect place) {
    button_ = button;
    buttonPlace_ = place;
}

void DesignedLayout::Apply() {
    int labelsEnd = 0;
    // A null place means no button; INT_MAX then lets the rows alone decide.
    int fieldsStart = buttonPlace_.isNull() ? INT_MAX : buttonPlace_.x();
    for (const Row& row : rows_) {
        labelsEnd = std::max(
            labelsEnd, row.labelPlace.x() + std::max(row.labelPlace.width(), row.label->sizeHint().width()));
        fieldsStart = std::min(fieldsStart, row.fieldPlace.x());
    }
    // One shift for all fields keeps them in line. A label at 10 that needs 120 ends at 130; with
    // fields from 100 the shift is 130 + 8 - 100 = 38.
    const int shift = std::max(0, labelsEnd + LabelGap - fieldsStart);
    int down = 0;   // how far the rows so far have grown
    QRect used;
    for (const Row& row : rows_) {
        const QSize labelSize(std::max(row.labelPlace.width(), row.label->sizeHint().width()),
                              std::max(row.labelPlace.height(), row.label->sizeHint().height()));
        const QSize fieldSize(std::max(row.fieldPlace.width(), row.field->sizeHint().width()),
                              std::max(row.fieldPlace.height(), row.field->sizeHint().height()));
        const int top = row.fieldPlace.y() + down;
        const int height = std::max(fieldSize.height(), labelSize.height());
        // The label keeps its designed place in the row, centred where it grew.
        const int labelTop = labelSize.height() > row.labelPlace.height()
                                 ? top + (height - labelSize.height()) / 2
                                 : row.labelPlace.y() + down;
        const QRect label(QPoint(row.labelPlace.x(), std::max(labelTop, top)), labelSize);
        const QRect field(QPoint(row.fieldPlace.x() + shift, top + (height - fieldSize.height()) / 2),
                          fieldSize);
        row.label->setGeometry(label);
        row.field->setGeometry(field);
        used |= label | field;
        // A field designed 20 high in a row that needs 26 moves the later rows and the button down
        // by 6.
        down += std::max(0, height - row.fieldPlace.height());
    }
    if (button_) {
        // QRect::right() is one less than the edge, hence the + 1 below: a button at 100, 80 wide,
        // grown to 90 with a shift of 38 starts at 180 + 38 - 90 = 128.
        const QSize size(std::max(buttonPlace_.width(), button_->sizeHint().width()),
                         std::max(buttonPlace_.height(), button_->sizeHint().height()));
        // Right-aligned with the fields, as designed.
        const QRect button(QPoint(buttonPlace_.right() + 1 + shift - size.width(), buttonPlace_.y() + down),
                           size);
        button_->setGeometry(button);
        used |= button;
    }
    dialog_.setFixedSize(std::max(designed_.width(), used.right() + 1 + ClientMargin),
                         std::max(designed_.height(), used.bottom() + 1 + ClientMargin));
}
