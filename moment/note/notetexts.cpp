// Language texts of the calculation note: see notetexts.h.
#include "note/notetexts.h"

#include "engine/records.h"
#include "note/linegen.h"

namespace zub::moment {

std::string_view outtext(int n)
{
    // A code read without a range check (frame bracing) may point past the table.
    if (n < 1 || n > TexteRecord::kEntries)
        return {};
    return texte.outTrimmed(n);
}

int outtextLength(int n)
{
    return static_cast<int>(outtext(n).size());
}

std::string_view prottext(int n)
{
    if (n < 1 || n > TexteRecord::kEntries)
        return {};
    return texte.protTrimmed(n);
}

}  // namespace zub::moment
