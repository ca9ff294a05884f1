// Reference numbers of the documents that the calculation note cites.
#pragma once

namespace zub::moment {

/// The five reference numbers kept in `results`, each 0 when the document is not
/// cited: 1 Eurocode 3, 2 DIN 18800, 3 revised Annex J, 4 professorship thesis
/// (haunched joints), 5 doctoral thesis (moment-axial force interaction).
int referenceNumber(int entry);
void setReferenceNumber(int entry, int number);

}  // namespace zub::moment
