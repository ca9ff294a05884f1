// outdata: starts the calculation note of a moment joint.
//
// Creates "CALCNOTE1.OUT" in the working directory, writes its head (title, project
// block, design basis) and the joint description, then the echo of the input in its
// sections. The note stays open for the chapters of the calculation passes; the
// driver closes it at the end of the call. The simplified model has no note: one
// notice line, the note closed, the error flag set.
#include "note/notewriters.h"

#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "note/echolines.h"
#include "note/linegen.h"
#include "engine/outfiles.h"
#include "note/notesections.h"
#include "note/notetexts.h"

#include "common/files.h"

#include <string>

namespace zub::moment {

namespace {

constexpr const char* kNoteFileName = "CALCNOTE1.OUT";
/// Protocol text: the calculation note cannot be created in the working directory.
constexpr int kProtNoteNotCreated = 981;
/// Note text: record 177 gave no bracing code, the frame was taken as braced.
constexpr int kTextBracingTaken = 650;

constexpr double mm2_to_cm2 = 0.01;   // section area
constexpr double mm4_to_cm4 = 1.0e-4; // second moment of area

constexpr const char* kTitleStyle = "#h0 #c #blue #b1";
constexpr const char* kTitleEnd = "#0 #black #b0";
constexpr const char* kProjectTabs = "#SetTabs,FI=-72,LI=72,TL=72";

void spacer(OutFile& note, int level = 1)
{
    lgen(note, level, {outtext(1)});
}

void writeTitle(OutFile& note)
{
    lgen(note, 1, {kTitleStyle, outtext(3)});
    if (param(5) == 1)
        lgen(note, 1, {kTitleStyle, outtext(4)});
    else if (param(5) == 3)
        lgen(note, 1, {kTitleStyle, outtext(494)});
    lgen(note, 1, {kTitleEnd});
    spacer(note);
    lgen(note, 1, {"#h1", uppercase(outtext(478))});
    spacer(note);
    spacer(note);
    lgen(note, 1, {"#h2", uppercase(outtext(479))});
    spacer(note);
}

/// One labelled line of the project block: label up to the colon at column 33, a tab,
/// the value.
void projectLine(OutFile& note, int label, std::string_view value)
{
    lgen(note, 1, {kProjectTabs, textdot(outtext(label), 30, 3), "#t", value});
}

void writeProjectBlock(OutFile& note)
{
    projectLine(note, 480, storedText(charact.text(115, 194)));
    projectLine(note, 481, storedText(general.text(gen::project2, gen::project2 + 79)));
    projectLine(note, 482, storedText(general.text(gen::jointName, gen::jointName + 79)));
    projectLine(note, 483, storedText(general.text(gen::jointId, gen::jointId + 79)));
    projectLine(note, 484, storedText(general.text(gen::engineer, gen::engineer + 79)));
    projectLine(note, 485, storedText(general.text(gen::date, gen::date + 79)));
    spacer(note);
    projectLine(note, 490, outtext(490 + general[gen::designProc]));
    spacer(note);
    // Every line of the block sets its tabs, so that all its labels and values stand in
    // the same columns.
    projectLine(note, 486, outtext(488 + general[gen::corrEnv]));
    // The reader leaves 1 or 2; a file that gave neither is said to have been taken so.
    std::string bracing(outtext(525 + general[gen::bracing]));
    if (bracingTakenAsBraced())
        bracing += " " + std::string(outtext(kTextBracingTaken));
    projectLine(note, 525, bracing);
    spacer(note);
    lgen(note, 1, {"#h2", outtext(487)});
    spacer(note);
}

void writeJointDescription(OutFile& note)
{
    const std::string beamName = storedText(charact.text(1, 25));
    const std::string columnName = storedText(charact.text(26, 50));
    const std::string plateName = storedText(general.text(gen::endPlateText, gen::endPlateText + 24));

    if (codes(1) == 1)
        lgen(note, 1, {ltext(outtext(40), 25, 3), beamName});
    else if (codes(1) == 2)
        lgen(note, 1, {ltext(outtext(40), 25, 3), outtext(39)});

    if (codes(2) == 1)
        lgen(note, 1, {ltext(outtext(41), 25, 3), columnName});
    else if (codes(2) == 2)
        lgen(note, 1, {ltext(outtext(41), 25, 3), outtext(39)});

    const int endPlate = codes(3);
    if (endPlate == 1 && general[gen::rowVariant] == 0)
        lgen(note, 1, {ltext(outtext(42), 25, 3), plateName});
    else if (endPlate == 1)
        lgen(note, 1, {ltext(outtext(42), 25, 3), plateName, "+", outtext(51)});
    else if (endPlate == 2 || endPlate == 3)
        lgen(note, 1, {ltext(outtext(43), 25, 3), plateName});

    if (codes(4) != 0 && codes(5) != 0)
        lgen(note, 1, {ltext(outtext(45), outtextLength(45), 3)});
    if (general[gen::boltsTension] == 0 && !(codes(4) == 3 && codes(5) == 3))
        lgen(note, 1, {ltext(outtext(46), outtextLength(46), 3)});
    spacer(note);

    bool platesWritten = false;
    if (codes(7) != 0) {
        lgen(note, 1, {ltext(outtext(52), 25, 3),
                       storedText(general.text(gen::backingText, gen::backingText + 24))});
        platesWritten = true;
    }
    if (codes(8) != 0) {
        lgen(note, 1, {ltext(outtext(53), 25, 3),
                       storedText(general.text(gen::webPlateText, gen::webPlateText + 24))});
        platesWritten = true;
    }
    if (platesWritten)
        spacer(note, 2);
}

}  // namespace

void outdata(const std::string& /*appdir*/, const std::string& workdir, std::int32_t& errorFlag)
{
    ecritureoutdes();

    OutFile& note = noteFile;
    if (!note.create(normalizeDir(trimRight(workdir)), kNoteFileName)) {
        // Every later writer would write into nothing: stop the call with a reason.
        protocol::lineD(kLevelError, kProtNoteNotCreated);
        errorFlag = 1;
        return;
    }

    if (param(5) == 2) {
        lgen(note, 1, {outtext(10)});
        note.close();
        errorFlag = 1;
        return;
    }

    sorties(2281) *= mm2_to_cm2;
    sorties(2282) *= mm2_to_cm2;
    sorties(2283) *= mm4_to_cm4;
    sorties(2284) *= mm4_to_cm4;

    writeTitle(note);
    writeProjectBlock(note);
    writeJointDescription(note);

    outdataMaterials();
    std::int32_t stop = 0;
    outdataMembers(stop);
    if (stop != 0) {
        errorFlag = 1;
        return;
    }
    outdataPlates();
    outdataBoltsForces();
}

}  // namespace zub::moment
