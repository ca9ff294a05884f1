/*
 * Turns the moment library reader's findings into report entries: FieldBoundText words a bound,
 * RecordFindingSaid tests a finding against the report text and the form's rules that fired, and
 * AddRecordFindings groups the findings by sheet and adds only those the report does not already
 * give.
 */
#include "recordfindings.h"

#include "checkdata.h"
#include "mylib.h"

#include "common/momentfile.h"
#include "common/numtext.h"

#include <algorithm>

std::string FieldBoundValue(double millimetres)
{
    const char sign = LangText("CheckData", "DecimalSign") == "," ? ',' : '.';
    // Adding 0.0 turns a negative zero into a positive one, so a zero bound never shows a minus
    // sign.
    return zub::figureWithDecimalSign(zub::momentfile::millimetres(millimetres + 0.0), sign);
}

std::string FieldBoundText(const std::string& label, bool atLeast, double millimetres)
{
    return LangFormat("CheckData", atLeast ? "RecordAtLeast" : "RecordAtMost", {label, FieldBoundValue(millimetres)});
}

bool RecordFindingSaid(const TRecordFinding& f, const std::string& text, const std::set<std::string>& rules)
{
    for (const std::string& rule : f.saidBy)
        if (rules.count(rule) > 0)
            return true;
    // Without bounds no line can match, and the all_of below would be true for an empty list.
    if (f.bounds.empty())
        return false;
    // Each bound on one line of the report: its field and its value.
    const auto onALine = [&text](const std::pair<std::string, std::string>& bound) {
        for (std::size_t at = text.find(bound.first); at != std::string::npos; at = text.find(bound.first, at + 1)) {
            // Each occurrence of the label is tried, with the line around it running from the
            // break before it to the break after it; the bound ("Vertical e1", "72.31 mm") matches
            // the line "Vertical e1 ≥ 72.31 mm".
            const std::size_t begin = text.rfind('\n', at), end = text.find('\n', at);
            const std::string line = text.substr(begin == std::string::npos ? 0 : begin, end == std::string::npos ? std::string::npos : end - begin);
            if (line.find(bound.second) != std::string::npos)
                return true;
        }
        return false;
    };
    return std::all_of(f.bounds.begin(), f.bounds.end(), onALine);
}

std::set<std::string> AddRecordFindings(TCheckData& data, const std::vector<TRecordFinding>& findings,
                                        const std::string& detailing, const std::set<std::string>& rules)
{
    std::set<std::string> given;
    // One block to a sheet, in the order the findings come.
    std::vector<std::string> sheets;
    for (const TRecordFinding& f : findings)
        if (std::find(sheets.begin(), sheets.end(), f.sheet) == sheets.end())
            sheets.push_back(f.sheet);
    // The report is built once, before any sheet is added to, so findings added here never hide
    // one another.
    std::string report;
    for (const std::string& line : data.Lines)
        report += line + "\n";
    report += detailing;
    for (const std::string& sheet : sheets) {
        std::vector<const TRecordFinding*> said;
        for (const TRecordFinding& f : findings)
            if (f.sheet == sheet && !RecordFindingSaid(f, report, rules))
                said.push_back(&f);
        if (said.empty())
            continue;
        if (!data.BeginSheet(sheet))
            continue;
        for (const TRecordFinding* f : said) {
            if (f->warning)
                data.AddWarning(f->text);
            else
                data.AddFinding(f->text);
        }
        // Under the page's own heading, its totals counting them.
        data.EndSheetInto(said.front()->title);
        given.insert(sheet);
    }
    return given;
}
