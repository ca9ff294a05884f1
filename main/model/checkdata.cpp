#include "checkdata.h"

#include "mylib.h"

#include <algorithm>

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
        if (lines.empty() || AddToSheet(sheetName_, lines, SheetErrorCount, SheetWarningCount))
            return;
        SheetLines = std::move(lines);
    }
    EndSheet(title);
}

bool TCheckData::AddToSheet(const std::string& name, const std::vector<std::string>& lines, int errors, int warnings)
{
    const auto it = Verdicts.find(name);
    if (it == Verdicts.end())
        return false;
    TSheetVerdict& verdict = it->second;
    // The lines of `count` inserted at `at`: the "... OK." lines after them move down.
    const auto moved = [this](std::size_t at, std::ptrdiff_t count) {
        for (auto& [other, v] : Verdicts)
            if (v.okLine && *v.okLine > at)
                *v.okLine = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*v.okLine) + count);
    };
    // The blank line before the totals sets the sheet's tabs and plain text again, as
    // the lines taken may be rich text of another form (the detailing rules' own).
    const std::string separator = std::string("2") + Tabs + "\\plain\\fs20 ";
    std::vector<std::string> block;
    std::size_t at = 0;
    if (verdict.okLine) {
        at = *verdict.okLine;
        if (at + 2 > Lines.size())
            return false;
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(at), Lines.begin() + static_cast<std::ptrdiff_t>(at + 2));
        verdict.okLine.reset();
        moved(at, -2);
        block.push_back("1#h2&" + verdict.title + "...");
        block.insert(block.end(), lines.begin(), lines.end());
        block.push_back(separator);
        block.push_back("1" + totalsText(verdict.errors + errors, verdict.warnings + warnings));
    } else {
        // The block's totals: the first line of level 1 after its heading.
        const auto heading = std::find(Lines.begin(), Lines.end(), "1#h2&" + verdict.title + "...");
        if (heading == Lines.end())
            return false;
        const auto totals = std::find_if(heading + 1, Lines.end(), [](const std::string& l) { return l.starts_with("1#t"); });
        if (totals == Lines.end() || totals - heading < 2)
            return false;
        at = static_cast<std::size_t>(totals - Lines.begin()) - 1;  // before the blank line that ends the findings
        *totals = "1" + totalsText(verdict.errors + errors, verdict.warnings + warnings);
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
