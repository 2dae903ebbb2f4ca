// What the settings dialogs share: their font, fixed client size and place
// in the centre of the screen.
#pragma once

class QDialog;

void SetDialogLook(QDialog& dialog, int clientWidth, int clientHeight);
void CentreOnScreen(QDialog& dialog);
