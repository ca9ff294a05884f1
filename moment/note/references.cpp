// references: the bibliography, the last chapter of the note, numbered as refvector
// decided. Each entry opens with its number right-aligned in four characters;
// continuation lines stand indented under the entry text.
#include "note/notewriters.h"

#include "note/linegen.h"
#include "engine/outfiles.h"
#include "note/notetexts.h"
#include "note/references.h"

#include <string>

namespace zub::moment {

namespace {

// Pads the number to four characters, right-aligned, so the text that follows starts in the same
// column in every entry.
std::string N(int entry)
{
    return inttotext(referenceNumber(entry), 4);
}

void spacer(OutFile& note)
{
    lgen(note, 2, {outtext(1)});
}

}  // namespace

void references()
{
    OutFile& note = noteFile;
    spacer(note);
    lgen(note, 2, {"#h1", uppercase(outtext(530))});
    spacer(note);

    // If entry 1 is numbered 1, the model's standard is Eurocode 3. Any other value prints the DIN
    // 18800 entry under entry 2's number instead, so only one of the two standards is listed.
    if (referenceNumber(1) == 1) {
        lgen(note, 2, {N(1), "ENV 1993-1-1 :", "1992, Eurocode 3: Design of steel structures."});
        // Continuation lines begin with five spaces so they stand under the entry text that
        // follows the four-character number.
        lgen(note, 2, {"     General rules and rules for buildings,"});
        lgen(note, 2, {"     CEN, Brussels 1992."});
    } else {
        lgen(note, 2, {N(2), " DIN 18800 (10.90)"});
        lgen(note, 2, {"     Teil 1: Stahlbauten - Bemessung und", "Konstruktion"});
        lgen(note, 2, {"     Beuth Verlag, Berlin 1990."});
    }
    spacer(note);

    // Annex J has no test because refvector gives entry 3 the number 2 in every note.
    lgen(note, 2, {N(3), "ENV 1993-1-1 :", "1992/A2, October 1998."});
    lgen(note, 2, {"     Revised Annex J of Eurocode 3,", "\"Joints in Building Frames\","});
    lgen(note, 2, {"     CEN, Brussels, October 1998."});

    // Each thesis is listed only when it has a number: entry 4 when the joint is haunched, entry 5
    // when moment-axial interaction is on. Each one gets its own introductory text at level 3
    // before it.
    if (referenceNumber(4) != 0) {
        spacer(note);
        lgen(note, 3, {ltext(outtext(531), outtextLength(531), 4)});
        spacer(note);
        lgen(note, 2, {N(4), "Jaspart J.P.: \"Recent advances in the field of steel joints -"});
        lgen(note, 2, {"     Column bases and further configurations for beam-to-column joints"});
        lgen(note, 2, {"     and beam splices\", Professorship thesis, Department MSM,"});
        lgen(note, 2, {"     University of Li\xe8ge, January 1997."});
    }
    if (referenceNumber(5) != 0) {
        spacer(note);
        lgen(note, 3, {ltext(outtext(532), outtextLength(532), 4)});
        spacer(note);
        lgen(note, 2, {N(5), "Cerfontaine F.: \"\xc9tude de l'interaction entre moment de flexion"});
        lgen(note, 2, {"     et effort normal dans les assemblages boulonn\xe9s\", Doctoral thesis,"});
        lgen(note, 2, {"     Faculty of Applied Sciences, Department MSM,"});
        lgen(note, 2, {"     University of Li\xe8ge, May 2004."});
    }
}

}  // namespace zub::moment
