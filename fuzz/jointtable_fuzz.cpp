// A joint table whose record holds hostile values: every column of the joint table gets
// a value cut from the input (a line per column: texts as they stand, numbers as read or
// NaN, infinities, huge, negative and null), and the record is read into a joint with
// all its components as the program reads a project. Nothing may crash or hang.
#include "fuzzkit.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/table.h"

#include "common/numtext.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// A hostile number from one line of the input.
double hostile(std::string_view line)
{
    if (const auto v = zub::parseReal(line))
        return *v;
    switch (line.empty() ? '\0' : line.front()) {
    case 'n': return std::numeric_limits<double>::quiet_NaN();
    case 'i': return std::numeric_limits<double>::infinity();
    case 'I': return -std::numeric_limits<double>::infinity();
    case 'M': return 1e308;
    case 'm': return -1e308;
    case 'z': return -0.0;
    default: return static_cast<double>(static_cast<signed char>(line.front())) * 1e6;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zub::fuzz::keepInput(data, size);
    const std::string_view in = zub::fuzz::asText(data, size);
    try {
        CreateJointTable(zub::fuzz::scratch(), "fuzz", true);
        TTable table;
        table.SetFileName(zub::fuzz::scratch() + "fuzz");
        table.Open();
        table.Append();
        std::size_t start = 0;
        for (int i = 0; i < table.FieldCount() && start <= in.size(); ++i) {
            std::size_t end = in.find('\n', start);
            if (end == std::string_view::npos)
                end = in.size();
            const std::string_view line = in.substr(start, end - start);
            start = end + 1;
            TField& f = table.Fields(i);
            if (line.empty())
                f.Clear();
            else if (f.DataType() == TFieldType::String)
                f.SetAsString(line);
            else if (f.DataType() == TFieldType::Boolean)
                f.SetAsBoolean(line.front() & 1);
            else
                f.SetAsFloat(hostile(line));
        }
        table.Post();
        table.First();
        TJointData joint;
        LoadJointFromTable(table, joint);
        table.Close();
    } catch (const EDatabaseError&) {
    }
    return 0;
}
