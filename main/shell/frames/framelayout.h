// Pieces that the component editors and their dialogs lay out alike: a labelled
// dimension edit with its unit, and the OK and Cancel buttons of a dialog.
#pragma once

class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TFrameEdit;

/// A row of `grid`: `label` (made here when null), the edit named `name`, and "mm".
TFrameEdit* AddMmRow(QGridLayout* grid, QWidget* parent, int row, QLabel*& label,
                     const char* name, bool signedKeys = false);

/// OK (the default button, named `okName`) and Cancel with the language file's
/// captions, accepting and rejecting the dialog.
QDialogButtonBox* AddOkCancel(QDialog* dialog, const char* okName, QPushButton** ok = nullptr);
