// Trace of the report values: every non-zero sorties(60 (j - 1) + i), i = 1..85,
// j = 1..30, as " OutDes( i; j) =       value", a line of hyphens after each j.
// Written only when traces are switched on, into the working directory.
#include "engine/records.h"
#include "engine/outfiles.h"
#include "engine/trace.h"

#include "common/numtext.h"

namespace zub::moment {

int ecritureoutdes()
{
    if (!trace::enabled())
        return 0;
    OutFile out;
    if (!out.create(trace::folder(), "OutDes.OUT"))
        return 0;
    for (int j = 1; j <= 30; ++j) {
        for (int i = 1; i <= 85; ++i) {
            const int n = 60 * (j - 1) + i;
            if (sorties(n) != 0.0)
                out.line(" OutDes(" + formatIntField(i, 2) + ";" + formatIntField(j, 2) + ") ="
                         + formatField(sorties(n), 12, 2));
        }
        out.line(std::string(34, '-'));
    }
    out.close();
    return 0;
}

}  // namespace zub::moment
