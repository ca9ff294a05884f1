// refvector: numbers the documents that the note cites, once per call and before the
// passes, so that every chapter can cite them in square brackets. The standard of the
// model is number 1, the revised Annex J number 2, and the two theses take the next
// free numbers in the order haunch, interaction.
#include "note/notewriters.h"

#include "engine/records.h"
#include "note/references.h"

namespace zub::moment {

namespace {
// Position of reference entry 1 among the integers of `results`.
constexpr int kFirstReference = 1;
}  // namespace

int referenceNumber(int entry)
{
    return results[kFirstReference - 1 + entry];
}

void setReferenceNumber(int entry, int number)
{
    results[kFirstReference - 1 + entry] = number;
}

void refvector()
{
    const int model = param(5);
    if (model == 1) {
        setReferenceNumber(1, 1);
        setReferenceNumber(2, 0);
    } else if (model == 3) {
        setReferenceNumber(1, 0);
        setReferenceNumber(2, 1);
    }
    setReferenceNumber(3, 2);
    const bool haunched = general[gen::haunchCode] != 0;
    const bool interaction = general[gen::mnInter] != 0;
    if (haunched) {
        setReferenceNumber(4, 3);
        setReferenceNumber(5, interaction ? 4 : 0);
    } else {
        setReferenceNumber(4, 0);
        setReferenceNumber(5, interaction ? 3 : 0);
    }
}

}  // namespace zub::moment
