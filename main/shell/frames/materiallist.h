// The material lists of the component editors and the input form: which grades a
// list offers for a design code, which entry it selects for a material, and what a
// choice in it does to the material.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class TLibraryTable;
class TMetal;

/// The design code whose grades a joint's lists offer: the project's, except that a
/// moment joint (`framing` 2) of a BS 5950-1 project is calculated to Eurocode 3 and
/// so offered its grades (a beam of S 235 keeps its grade).
int GradeListCode(int designCode, int framing);

/// The grade names the list offers: with `boltGrades` the bolt grades (names holding
/// "."), in the order of index Seek2, all of them except under design code 3 (BS 5950),
/// whose simple joints are calculated with 4.6, 8.8 and 10.9 only; otherwise the steel
/// grades in the order of index Seek1 that the design code allows: 1 (Eurocode 3) names beginning with "S "
/// without "DR" (unless `dravok`) and without "460" (unless `grade460`); 2 (DIN 18800)
/// names beginning with "S"; 3 (BS 5950) S 275 and S 355, the grades whose design
/// strengths BS 5950-1 gives; other codes none.
std::vector<std::string> MaterialListNames(TLibraryTable& materialTable, int designCode,
                                           bool dravok, bool grade460, bool boltGrades);

/// The entry selected for the material among `entries` (the names, then the entry
/// text when one was given): the last entry for a user material unless the entry text
/// is a single blank, else the entry equal to the material's name of part 0; -1 when
/// none is.
int MaterialListSelection(const std::vector<std::string>& entries, const TMetal& material,
                          const std::optional<std::string>& entryText);

/// Fills `list` with the names (and the entry text; for a user material without an
/// entry text, its own name), selects the material's entry (clearing the name of part 0
/// when none fits) and enables the "..." `button`, when given, exactly for a user
/// material. Filling reports no choice, and a data-entry list (`TComboBoxQon`) takes
/// the entry shown as its own, so that the user's next pick of any other entry is
/// reported.
void FillMaterialCombo(QComboBox* list, TLibraryTable& materialTable, int designCode,
                       bool dravok, bool grade460, bool boltGrades, QAbstractButton* button,
                       TMetal& material, const std::optional<std::string>& entryText);

/// The user chose an entry: the material is no longer a user material, its three
/// parts take the name chosen, and the "..." button is disabled. The entry that names
/// the material's own user-defined material changes nothing (false).
bool MaterialComboChanged(QComboBox* list, TMetal& material, QAbstractButton* button);
