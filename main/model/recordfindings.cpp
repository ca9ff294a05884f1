#include "recordfindings.h"

#include "checkdata.h"

#include <algorithm>

namespace {

/// A line of the report names the field with the same value.
bool saidAlready(const std::vector<std::string>& lines, const TRecordFinding& f)
{
    if (f.bounds.empty())
        return false;
    return std::all_of(f.bounds.begin(), f.bounds.end(), [&lines](const auto& bound) {
        return std::any_of(lines.begin(), lines.end(), [&bound](const std::string& line) {
            return line.find(bound.first) != std::string::npos && line.find(bound.second) != std::string::npos;
        });
    });
}

}  // namespace

std::set<std::string> AddRecordFindings(TCheckData& data, const std::vector<TRecordFinding>& findings)
{
    std::set<std::string> given;
    for (const auto& [sheet, verdict] : data.Verdicts)
        if (verdict.incomplete > 0)
            return given;
    // One block to a sheet, in the order the findings come.
    std::vector<std::string> sheets;
    for (const TRecordFinding& f : findings)
        if (std::find(sheets.begin(), sheets.end(), f.sheet) == sheets.end())
            sheets.push_back(f.sheet);
    for (const std::string& sheet : sheets) {
        std::vector<const TRecordFinding*> said;
        for (const TRecordFinding& f : findings)
            if (f.sheet == sheet && !saidAlready(data.Lines, f))
                said.push_back(&f);
        if (said.empty())
            continue;
        const auto before = data.Verdicts.find(sheet);
        const TCheckData::TSheetVerdict earlier =
            before != data.Verdicts.end() ? before->second : TCheckData::TSheetVerdict{};
        data.DropOkVerdict(sheet);
        if (!data.BeginSheet(sheet))
            continue;
        for (const TRecordFinding* f : said)
            data.AddFinding(f->text);
        data.EndSheet(said.front()->title);
        // The sheet's verdict counts what its own checks found before as well.
        TCheckData::TSheetVerdict& now = data.Verdicts[sheet];
        now.errors += earlier.errors;
        now.incomplete += earlier.incomplete;
        given.insert(sheet);
    }
    return given;
}
