#include "checkdata.h"

#include "mylib.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
const char* const Tabs = "#SetTabs,TL=10,TL=35,TL=50,TL=60&";
}

TCheckData::TCheckData(TJointData* joint, int designCode) : Joint(joint), DesignCode(designCode)
{
    NotSelected = CheckText("NotSelected");
    NotComplete = CheckText("NotComplete");
    NotGiven = CheckText("NotGiven");
    Error = CheckText("Error");
    Errors = CheckText("Errors");
    Warning = CheckText("Warning");
    Warnings = CheckText("Warnings");
    Required = CheckText("Required");
    See = CheckText("See");
    AddLine(1, "#h1&" + CheckText("Title"));
}

std::string TCheckData::CheckText(const std::string& key) const { return LangText("CheckData", key); }

void TCheckData::AddLine(int level, const std::string& text)
{
    Lines.push_back(std::to_string(level) + text);
    closed_.reset();
}

void TCheckData::AddSheetLine(int level, const std::string& text)
{
    if (SheetLines)
        SheetLines->push_back(std::to_string(level) + text);
}

void TCheckData::addToSheetOrLines(int level, const std::string& text)
{
    if (SheetLines) {
        AddSheetLine(level, text);
        return;
    }
    if (closed_ && Lines.size() == closed_->end) {
        // The sheet closed just before is opened again and closed anew with its totals.
        TClosedSheet sheet = std::move(*closed_);
        closed_.reset();
        Lines.resize(sheet.start);
        SheetLines = std::move(sheet.lines);
        sheetName_ = sheet.name;
        AddSheetLine(level, text);
        EndSheet(sheet.title);
        return;
    }
    AddLine(level, text);
}

std::string TCheckData::subjectOf(const std::string& text) const
{
    return Subject.empty() ? text : Subject + ": " + text;
}

void TCheckData::addError(const std::string& text, bool incomplete)
{
    if (!takesFinding())
        return;
    ++ErrorCount;
    ++SheetErrorCount;
    if (incomplete)
        ++SheetIncompleteCount;
    if (incomplete && OfStrengths)
        ++SheetStrengthIncompleteCount;
    addToSheetOrLines(2, std::string(Tabs) + "#t#red&" + Error + "#black&#t" + subjectOf(text));
}

void TCheckData::AddError(const std::string& text) { addError(text, true); }

void TCheckData::AddFinding(const std::string& text) { addError(text, false); }

void TCheckData::AddNotComplete(const std::string& name)
{
    // 0xA3 is the less-or-equal sign of the Symbol font.
    AddError(NotComplete + " (" + name + " #S" + '\xA3' + " 0)");
}

std::string BoundProblem(const std::string& field, zub::bounds::Quantity kind, double value, bool part)
{
    if (!zub::bounds::within(kind, value))
        return field + zub::bounds::beyondText(kind, value);
    if (part && value > 0.0 && !zub::bounds::notBelowLeast(kind, value))
        return field + zub::bounds::belowText(kind, value);
    return {};
}

void TCheckData::AddBounded(const std::string& field, zub::bounds::Quantity kind, double value, bool part)
{
    if (const std::string problem = BoundProblem(field, kind, value, part); !problem.empty())
        AddError(problem);
}

void TCheckData::AddWarning(const std::string& text)
{
    if (!takesFinding())
        return;
    ++WarningCount;
    ++SheetWarningCount;
    addToSheetOrLines(3, std::string(Tabs) + "#t#blue&" + Warning + "#black&#t" + subjectOf(text));
}

void TCheckData::AddRequired(const std::string& text)
{
    if (!takesFinding())
        return;
    const std::string line = std::string(Tabs) + "#t#t#green&" + Required + "#black&#t#b1&" + text + "#b0&";
    const std::vector<std::string>* sheet = SheetLines  ? &*SheetLines
                                            : closed_ && Lines.size() == closed_->end ? &closed_->lines
                                                                                      : nullptr;
    if (sheet && std::find(sheet->begin(), sheet->end(), "2" + line) != sheet->end())
        return;
    RequiredTexts.insert(text);
    addToSheetOrLines(2, line);
}

bool TCheckData::BeginSheet(const std::string& name)
{
    closed_.reset();
    examined_ = Filter == "all" || Filter == name;
    if (!examined_)
        return false;
    SheetLines.emplace();
    sheetName_ = name;
    SheetErrorCount = 0;
    SheetWarningCount = 0;
    SheetIncompleteCount = 0;
    SheetStrengthIncompleteCount = 0;
    return true;
}

void TCheckData::EndSheet(const std::string& title)
{
    if (!SheetLines)
        return;
    std::vector<std::string> sheet = std::move(*SheetLines);
    SheetLines.reset();
    TClosedSheet closed{sheetName_, title, sheet, Lines.size(), 0};
    TSheetVerdict& verdict = Verdicts[sheetName_];
    verdict = {SheetErrorCount, SheetIncompleteCount, std::nullopt, SheetStrengthIncompleteCount, SheetWarningCount,
               title};
    if (!sheet.empty()) {
        AddLine(1, "#h2&" + title + "...");
        Lines.insert(Lines.end(), sheet.begin(), sheet.end());
        AddLine(2, "");
        AddLine(1, totalsText(SheetErrorCount, SheetWarningCount));
    } else {
        verdict.okLine = Lines.size();
        AddLine(1, "");
        AddLine(1, title + "... OK.");
    }
    closed.end = Lines.size();
    closed_ = std::move(closed);
}

std::string TCheckData::totalsText(int errors, int warnings) const
{
    return "#t" + std::to_string(errors) + " " + Errors + ", " + std::to_string(warnings) + " " + Warnings + ".";
}

void TCheckData::EndSheetInto(const std::string& title)
{
    if (!SheetLines)
        return;
    if (Verdicts.count(sheetName_) > 0) {
        std::vector<std::string> lines = std::move(*SheetLines);
        SheetLines.reset();
        if (lines.empty() || AddToSheet(sheetName_, lines, SheetErrorCount, SheetWarningCount, title))
            return;
        SheetLines = std::move(lines);
        // A heading of its own after all (the page's checks gave it under another): the
        // verdict counts what they found before as well.
        const TSheetVerdict earlier = Verdicts[sheetName_];
        const std::string name = sheetName_;
        EndSheet(title);
        TSheetVerdict& now = Verdicts[name];
        now.errors += earlier.errors;
        now.incomplete += earlier.incomplete;
        now.strengths += earlier.strengths;
        now.warnings += earlier.warnings;
        return;
    }
    EndSheet(title);
}

bool TCheckData::AddToSheet(const std::string& name, const std::vector<std::string>& lines, int errors, int warnings,
                            const std::string& heading)
{
    const auto it = Verdicts.find(name);
    if (it == Verdicts.end())
        return false;
    TSheetVerdict& verdict = it->second;
    // A sheet may hold several headings (the members page: beam, column, joint): the
    // lines go under the one named, which is found by its text, as the places of the
    // "... OK." lines move whenever a block comes in or goes.
    const std::string title = heading.empty() ? verdict.title : heading;
    // The lines inserted (`count` > 0) or taken out (< 0) at `at`: the "... OK." lines
    // after them move; one standing at `at` itself moves too where lines come in there.
    const auto moved = [this](std::size_t at, std::ptrdiff_t count) {
        for (auto& [other, v] : Verdicts)
            if (v.okLine && (*v.okLine > at || (count > 0 && *v.okLine == at)))
                *v.okLine = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*v.okLine) + count);
    };
    // The blank line before the totals sets the sheet's tabs and plain text again, as
    // the lines taken may be rich text of another form (the detailing rules' own).
    const std::string separator = std::string("2") + Tabs + "\\plain\\fs20 ";
    std::vector<std::string> block;
    std::size_t at = 0;
    const std::string okText = "1" + title + "... OK.", headingText = "1#h2&" + title + "...";
    std::optional<std::size_t> ok;  // the blank line before "<title>... OK."
    for (std::size_t i = 1; i < Lines.size() && !ok; ++i)
        if (Lines[i] == okText && Lines[i - 1] == "1")
            ok = i - 1;
    if (ok) {
        // "... OK." said nothing was found there: the block's totals are its own.
        at = *ok;
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(at), Lines.begin() + static_cast<std::ptrdiff_t>(at + 2));
        if (verdict.okLine == at)
            verdict.okLine.reset();
        moved(at, -2);
        block.push_back(headingText);
        block.insert(block.end(), lines.begin(), lines.end());
        block.push_back(separator);
        block.push_back("1" + totalsText(errors, warnings));
    } else {
        // The block's totals: the first line of level 1 after its heading, counting what
        // it held before ("#t2 errors, 1 warnings.") and the lines taken.
        const auto head = std::find(Lines.begin(), Lines.end(), headingText);
        if (head == Lines.end())
            return false;
        const auto totals = std::find_if(head + 1, Lines.end(), [](const std::string& l) { return l.starts_with("1#t"); });
        if (totals == Lines.end() || totals - head < 2)
            return false;
        const std::string& said = *totals;
        const std::size_t comma = said.find(", ");
        if (comma == std::string::npos)
            return false;
        const int before = std::atoi(said.c_str() + 3), warnedBefore = std::atoi(said.c_str() + comma + 2);
        at = static_cast<std::size_t>(totals - Lines.begin()) - 1;  // before the blank line that ends the findings
        *totals = "1" + totalsText(before + errors, warnedBefore + warnings);
        *(totals - 1) = separator;
        block = lines;
    }
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    moved(at, static_cast<std::ptrdiff_t>(block.size()));
    closed_.reset();
    verdict.errors += errors;
    verdict.warnings += warnings;
    return true;
}

void TCheckData::DropOkVerdict(const std::string& name)
{
    closed_.reset();  // the lines move
    const auto it = Verdicts.find(name);
    if (it == Verdicts.end() || !it->second.okLine || *it->second.okLine + 2 > Lines.size())
        return;
    const std::size_t at = *it->second.okLine;
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(at),
                Lines.begin() + static_cast<std::ptrdiff_t>(at + 2));
    it->second.okLine.reset();
    // Verdicts after it moved up by the two lines.
    for (auto& [other, v] : Verdicts)
        if (v.okLine && *v.okLine > at)
            *v.okLine -= 2;
}
