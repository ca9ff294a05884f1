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
    verdict = {SheetErrorCount, SheetIncompleteCount, std::nullopt, SheetStrengthIncompleteCount};
    if (!sheet.empty()) {
        AddLine(1, "#h2&" + title + "...");
        Lines.insert(Lines.end(), sheet.begin(), sheet.end());
        AddLine(2, "");
        AddLine(1, "#t" + std::to_string(SheetErrorCount) + " " + Errors + ", " +
                       std::to_string(SheetWarningCount) + " " + Warnings + ".");
    } else {
        verdict.okLine = Lines.size();
        AddLine(1, "");
        AddLine(1, title + "... OK.");
    }
    closed.end = Lines.size();
    closed_ = std::move(closed);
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
