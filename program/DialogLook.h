// What the program's windows share: the font of their controls; and what
// the settings dialogs share: a fixed client size and a place in the centre
// of the screen.
#pragma once

#include <QFont>

class QDialog;
class QLabel;
class QRect;
class QWidget;

// Tahoma at 11 pixels (8 points at 96 dots per inch).
QFont FormFont();

void SetDialogLook(QDialog& dialog, int clientWidth, int clientHeight);
// Places a label at its designed place, grown to the size its text needs
// in the dialog's font where the design is smaller.
void PlaceLabel(QLabel& label, const QRect& designed);
// Moves a top-level window to the centre of its screen.
void CentreOnScreen(QWidget& window);
