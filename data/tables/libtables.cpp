// Writes the library tables "Profile.dbf", "Material.dbf", "Bolts.dbf" and the standard
// plates "DSTV.dbf" from the CSV files beside this source: the rows as authored, the
// look-up keys and list orders derived here so that they always follow the names.
//
// usage: libtables CSVDIR OUTDIR
#include <shapefil.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Row = std::map<std::string, std::string>;

// Drops every space and upper-cases only ASCII a to z, leaving other bytes as they are: "HEA 300"
// gives "HEA300". The derived look-up keys are built with it, so they follow the names.
std::string upperNoBlanks(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == ' ')
            continue;
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

// Like upperNoBlanks but keeps the case: a bolt named "M 20" is keyed "M20".
std::string noBlanks(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

// Zeros to the left up to `width`: padded(7, 4) is "0007". A number already as wide or wider stays
// whole, so padded(12345, 4) is "12345". The subtraction runs only when width is the larger, so
// the unsigned difference cannot wrap.
std::string padded(int n, int width)
{
    std::string s = std::to_string(n);
    return std::string(width > static_cast<int>(s.size()) ? width - s.size() : 0, '0') + s;
}

// Rows of a CSV file: "#" lines are comments, the first other line names the columns.
bool readCsv(const std::string& path, std::vector<Row>& rows)
{
    // Rows are appended to `rows`, not put in its place. A failed read leaves whatever rows came
    // before the bad one.
    std::ifstream in(path);
    if (!in) {
        std::cerr << "libtables: cannot read " << path << "\n";
        return false;
    }
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        // Cells split at every comma, with no quoting, so no cell can hold a comma. A trailing
        // comma gives an empty last cell.
        size_t start = 0;
        while (true) {
            const size_t comma = line.find(',', start);
            // On the last cell `comma` is npos, so the length wraps to a huge value and substr
            // takes the rest of the line.
            cells.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (header.empty()) {
            header = cells;
            continue;
        }
        // Every data row must have exactly as many cells as the header. One that does not ends the
        // whole read.
        if (cells.size() != header.size()) {
            std::cerr << path << ": row with " << cells.size() << " cells: " << line << "\n";
            return false;
        }
        Row row;
        for (size_t i = 0; i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return true;
}

// For 'C' fields `width` is the most characters a value may have. For 'N' fields it is the total
// width with `decimals` places. 'L' fields are always one character wide.
struct Field {
    std::string name;
    char type;  // 'C' text, 'N' number, 'L' logical
    int width, decimals;
};

// Writes the table beside its final name and renames it into place.
bool writeDbf(const std::string& path, const std::vector<Field>& fields,
              const std::vector<Row>& rows)
{
    // The new table goes under a second name and is renamed only after every field and row is
    // written. A failure part way leaves any earlier table at `path` as it was.
    const std::string temp = path + ".new.dbf";
    DBFHandle dbf = DBFCreate(temp.c_str());
    if (!dbf) {
        std::cerr << "libtables: cannot create " << temp << "\n";
        return false;
    }
    // Fields are added in vector order, so a field's index in `fields` is its column number when
    // rows are written.
    for (const Field& f : fields) {
        int ok = -1;
        if (f.type == 'C')
            ok = DBFAddField(dbf, f.name.c_str(), FTString, f.width, 0);
        else if (f.type == 'N')
            ok = DBFAddField(dbf, f.name.c_str(), FTDouble, f.width, f.decimals);
        else
            ok = DBFAddNativeFieldType(dbf, f.name.c_str(), 'L', 1, 0);
        if (ok < 0) {
            std::cerr << "libtables: cannot add field " << f.name << "\n";
            DBFClose(dbf);
            return false;
        }
    }
    // Record number r is the row's position in `rows`.
    int r = 0;
    for (const Row& row : rows) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field& f = fields[i];
            const auto it = row.find(f.name);
            // A column the row lacks is written as an empty text, 0.0 or false.
            const std::string value = it == row.end() ? std::string() : it->second;
            const int field = static_cast<int>(i);
            bool ok;
            if (f.type == 'C') {
                // A text longer than its field ends the table rather than being cut short.
                if (static_cast<int>(value.size()) > f.width) {
                    std::cerr << "libtables: " << f.name << " too long: " << value << "\n";
                    DBFClose(dbf);
                    return false;
                }
                ok = DBFWriteStringAttribute(dbf, r, field, value.c_str());
            } else if (f.type == 'N') {
                ok = DBFWriteDoubleAttribute(dbf, r, field, value.empty() ? 0.0 : std::stod(value));
            } else {
                // Only the exact text "1" is true. "T", "true", "0" and blank all write 'F'.
                ok = DBFWriteLogicalAttribute(dbf, r, field, value == "1" ? 'T' : 'F');
            }
            if (!ok) {
                std::cerr << "libtables: cannot write " << f.name << " = " << value << "\n";
                DBFClose(dbf);
                return false;
            }
        }
        ++r;
    }
    DBFClose(dbf);
    std::error_code ec;
    // std::filesystem::rename replaces a table already at `path`.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::cerr << "libtables: cannot rename " << temp << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

// Name, Seek1, Seek2 and IndexList are derived from Type and Size. For Type "HEA", Size "300" they
// are "HEA 300", "HEA300", "HE300A" and "HEA 0001" for the first HEA row. For "UB" with
// "533x210x92", Seek2 is "533X210X92UB".
bool profiles(const std::string& csvDir, const std::string& out)
{
    std::vector<Row> rows;
    if (!readCsv(csvDir + "/profile.csv", rows))
        return false;
    std::map<std::string, int> perType;
    for (Row& row : rows) {
        // operator[] adds an empty cell where the CSV lacks the column, so a missing Type or Size
        // gives blank names, not an error.
        const std::string& type = row["Type"];
        const std::string& size = row["Size"];
        row["Name"] = type + " " + size;
        row["Seek1"] = upperNoBlanks(type + size);
        // The other common spelling: "HE 300 A" for HEA 300, "533x210x92 UB" for UB ...
        if (type.size() == 3 && type.compare(0, 2, "HE") == 0)
            row["Seek2"] = upperNoBlanks("HE" + size + type.substr(2));
        else
            row["Seek2"] = upperNoBlanks(size + type);
        // Lists show each series in the order of the file.
        row["IndexList"] = (type + "    ").substr(0, 4) + padded(++perType[type], 4);
    }
    const std::vector<Field> fields = {
        {"Seek1", 'C', 24, 0},  {"Seek2", 'C', 24, 0},     {"Name", 'C', 30, 0},
        {"Type", 'C', 10, 0},   {"Size", 'C', 20, 0},      {"IndexList", 'C', 12, 0},
        {"h", 'N', 10, 2},      {"b", 'N', 10, 2},         {"tf", 'N', 8, 2},
        {"tw", 'N', 8, 2},      {"r1", 'N', 8, 2},         {"r2", 'N', 8, 2},
        {"IsGrade460", 'L', 1, 0}, {"IsDravok", 'L', 1, 0},
    };
    return writeDbf(out + "/Profile.dbf", fields, rows);
}

// Each CSV row is one thickness range. Consecutive rows of the same Name fold into one record as
// T_k, fy_k and fu_k for k from 1 to 9. So the ranges of one material must stand together in the
// file.
bool materials(const std::string& csvDir, const std::string& out)
{
    std::vector<Row> ranges;
    if (!readCsv(csvDir + "/material.csv", ranges))
        return false;
    std::vector<Row> rows;
    std::map<std::string, int> count;
    for (const Row& range : ranges) {
        const std::string& name = range.at("Name");
        if (rows.empty() || rows.back()["Name"] != name) {
            Row row;
            row["Name"] = name;
            row["Seek1"] = upperNoBlanks(name);
            // Bolt grades after the steels, in the order of their strength.
            const bool boltGrade = name.find('.') != std::string::npos;
            // A name with a dot counts as a bolt grade, keyed by ten times its value: "8.8" gives
            // "B0088". A steel "S235" gives "SS235".
            row["Seek2"] = boltGrade ? "B" + padded(static_cast<int>(std::stod(name) * 10), 4)
                                     : "S" + upperNoBlanks(name);
            rows.push_back(row);
        }
        // The count runs per name over the whole file, not per record.
        const int k = ++count[name];
        if (k > 9) {
            std::cerr << "libtables: more than nine thickness ranges for " << name << "\n";
            return false;
        }
        rows.back()["T_" + std::to_string(k)] = range.at("T");
        rows.back()["fy_" + std::to_string(k)] = range.at("fy");
        rows.back()["fu_" + std::to_string(k)] = range.at("fu");
    }
    // All nine ranges are always declared. A material with fewer gets 0.0 in the rest, by the
    // missing-column rule of writeDbf.
    std::vector<Field> fields = {{"Seek1", 'C', 20, 0}, {"Seek2", 'C', 20, 0}, {"Name", 'C', 20, 0}};
    for (int k = 1; k <= 9; ++k) {
        fields.push_back({"T_" + std::to_string(k), 'N', 8, 1});
        fields.push_back({"fy_" + std::to_string(k), 'N', 8, 1});
        fields.push_back({"fu_" + std::to_string(k), 'N', 8, 1});
    }
    return writeDbf(out + "/Material.dbf", fields, rows);
}

// Bolts keep the CSV order: IndexList is the row's position, "0001" for the first. Seek1 is the
// name without blanks.
bool bolts(const std::string& csvDir, const std::string& out)
{
    std::vector<Row> rows;
    if (!readCsv(csvDir + "/bolts.csv", rows))
        return false;
    int n = 0;
    for (Row& row : rows) {
        row["Seek1"] = noBlanks(row["Name"]);
        row["IndexList"] = padded(++n, 4);
    }
    std::vector<Field> fields = {{"Seek1", 'C', 10, 0}, {"Name", 'C', 10, 0}, {"IndexList", 'C', 6, 0}};
    for (const char* f : {"d", "Clearance", "a", "a_s", "ecken_mass", "kopf_h", "mutter_h",
                          "scheiben_D", "scheiben_0"})
        fields.push_back({f, 'N', 10, 2});
    return writeDbf(out + "/Bolts.dbf", fields, rows);
}

// The standard plates: the rows as authored, "|" in a material text standing for its
// TAB. Column types follow the joint table: flags logical, counts and codes numbers.
bool standardPlates(const std::string& csvDir, const std::string& out)
{
    std::vector<Row> rows;
    if (!readCsv(csvDir + "/dstv.csv", rows))
        return false;
    // Only columns whose names begin with "Mat_" have '|' turned into TAB. Other columns keep '|'
    // as it is.
    for (Row& row : rows)
        for (auto& [column, value] : row)
            if (column.rfind("Mat_", 0) == 0)
                for (char& c : value)
                    if (c == '|')
                        c = '\t';
    std::vector<Field> fields = {{"JOINT_ID", 'C', 20, 0}, {"JOINT_NAM", 'C', 60, 0},
                                 {"Cod_Conn", 'N', 4, 0},  {"Type_b", 'C', 10, 0},
                                 {"Size_b", 'C', 10, 0},   {"Type_c", 'C', 10, 0},
                                 {"Size_c", 'C', 10, 0},   {"flag_b", 'L', 1, 0},
                                 {"flag_c", 'L', 1, 0}};
    // The same groups of fields are added twice, end plate ("ep", bolts "bo5") then fin plate
    // ("fp", bolts "bo6"). This gives names such as "flag_ep", "name_bo5" and "n1_fp". The order
    // of the pushes is the column order of DSTV.dbf.
    for (const std::string x : {"ep", "fp"}) {
        const std::string bolts = x == "ep" ? "bo5" : "bo6";
        for (Field f : std::vector<Field>{{"flag_", 'L', 1, 0},   {"cod_", 'N', 4, 0},
                                          {"h_", 'N', 8, 1},      {"b_", 'N', 8, 1},
                                          {"t_", 'N', 8, 1},      {"e_", 'N', 8, 1},
                                          {"Elect_", 'N', 4, 0},  {"Eqpich_", 'L', 1, 0},
                                          {"Mat_", 'C', 100, 0}}) {
            f.name += x;
            fields.push_back(f);
        }
        for (Field f : std::vector<Field>{{"name_", 'C', 10, 0}, {"Mat_", 'C', 100, 0},
                                          {"n_wash_", 'N', 4, 0}, {"prestr_", 'L', 1, 0},
                                          {"threat_", 'L', 1, 0}}) {
            f.name += bolts;
            fields.push_back(f);
        }
        for (Field f : std::vector<Field>{{"n1_", 'N', 4, 0}, {"p1_", 'C', 80, 0},
                                          {"n2_", 'N', 4, 0}, {"p2_", 'C', 80, 0}}) {
            f.name += x;
            fields.push_back(f);
        }
    }
    return writeDbf(out + "/DSTV.dbf", fields, rows);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: libtables CSVDIR OUTDIR\n";
        return 2;
    }
    const std::string csvDir = argv[1], out = argv[2];
    // The overload without error_code throws if the folder cannot be made.
    std::filesystem::create_directories(out);
    // The tables are written in this order and the && stops at the first that fails. Tables after
    // it are not written, and the exit code is 1.
    return profiles(csvDir, out) && materials(csvDir, out) && bolts(csvDir, out) &&
                   standardPlates(csvDir, out)
               ? 0
               : 1;
}
