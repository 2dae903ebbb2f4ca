// What the program's windows share: the font of their controls; and what
// the settings dialogs share: a fixed client size and a place in the centre
// of the screen.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// Tahoma at 11 pixels (8 points at 96 dots per inch).  Whatever shows text
// in it prepares the typefaces' stand-ins first (PrepareTypefaces), as the
// settings dialogs do.
QFont FormFont();

// The dialog's font, fixed size and modality.
void SetDialogLook(QDialog& dialog, int clientWidth, int clientHeight);
// Moves a top-level window to the centre of its screen's available area,
// or to its top-left corner where the window is larger.
void CentreOnScreen(QWidget& window);

// The controls of a settings dialog at their designed places, moved and
// grown where the dialog's font needs more room than the design gave: the
// fields and the button start right of the widest label, a row is as tall
// as its label and field need, and the dialog grows to hold everything
// (never below its designed size).  Lay out again when the font changes.
class DesignedLayout {
public:
    DesignedLayout(QDialog& dialog, QSize designedClient);

    void AddRow(QLabel* label, QRect labelPlace, QWidget* field, QRect fieldPlace);
    void SetButton(QPushButton* button, QRect place);
    void Apply();

private:
    struct Row {
        QLabel* label;
        QRect labelPlace;
        QWidget* field;
        QRect fieldPlace;
    };
    QDialog& dialog_;
    QSize designed_;
    std::vector<Row> rows_;
    QPushButton* button_ = nullptr;
    QRect buttonPlace_;
};
