// The modal dialogs that the component editors and the input form open for one use:
// a user-defined section, a user-defined material, and the keep-or-redefine question
// of a component switched on again.
#pragma once

#include <string>
#include <vector>

class QWidget;
class TMember;
class TMetal;

/// The dimensions and kind of a user-defined section; true on OK (the member then
/// holds them and its caption follows), false on Cancel (nothing changed).
bool EditUserSection(TMember& member, const std::string& caption, QWidget* parent = nullptr);

/// A user-defined material: one tab per part caption; a design code below 0 offers
/// bolt grades. True on OK, false on Cancel (nothing changed).
bool EditUserMaterial(TMetal& material, const std::vector<std::string>& tabCaptions,
                      int designCode, QWidget* parent = nullptr);

/// The keep-or-redefine question for a component switched on again: the dialog
/// `caption`, the choices titled `title`, the first choice ([DlgComp] Item1, take back
/// the data defined before) selected. 1 or 2 for the choice made on OK, 0 on Cancel.
int AskComponentData(const std::string& caption, const std::string& title,
                     QWidget* parent = nullptr);
