// A calculation note of the simple library read as a checking engineer reads it: each
// line that gives a value, the formula it prints in front of the value, the symbol it
// gives the value to, and where the line stands (the check, the group of lines under a
// sub-heading or tab line, the block of one bolt). A formula's recomputation looks its
// symbols up where the reader would: beside the formula first, then in its check, then
// in the joint's data at the head of the note.
#pragma once

#include <cctype>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace notetest {

/// A printed number and half a unit of its last printed digit: what the print leaves open.
struct Printed {
    double value = 0.0;
    double half = 0.0;
};

/// The number at the start of `text` (blanks before it skipped), and the characters it took.
inline std::optional<std::pair<Printed, std::size_t>> leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == digits)
        return std::nullopt;
    int decimals = 0;
    if (i + 1 < text.size() && text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            ++decimals;
        }
    }
    Printed p;
    p.value = std::stod(std::string(text.substr(start, i - start)));
    p.half = 0.5 * std::pow(10.0, -decimals);
    return std::pair{p, i};
}

inline std::string trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

/// The next equals sign of `text` from `from` on that is one, not part of an arrow
/// ("=>", "<=>").
inline std::size_t equalsSign(std::string_view text, std::size_t from = 0)
{
    for (std::size_t i = text.find('=', from); i != std::string_view::npos; i = text.find('=', i + 1))
        if (!(i + 1 < text.size() && text[i + 1] == '>') && !(i > 0 && text[i - 1] == '<'))
            return i;
    return std::string_view::npos;
}

/// One line of the note that gives a value.
struct ValueLine {
    std::size_t index = 0;  //!< position among the value lines
    int lineNumber = 0;     //!< line of the note file, from 1
    std::string text;       //!< the line as printed, without its level digit
    std::string formula;    //!< what stands before the value: a symbol, or a symbol and its formula
    std::string key;        //!< the formula up to its second "=" (what the hand formulas know it by)
    std::string symbol;     //!< the symbol that the line gives its value to
    Printed number;
    std::string unit;       //!< what follows the number
    bool data = false;      //!< in the joint's data at the head of the note
    std::string area;       //!< data: the part it describes ("Beam", "Fin plate", "Column/Web")
    std::string heading;    //!< the heading of its check
    std::vector<Printed> inlined;  //!< numbers between the formula and its value ("min( 9 ; 5 ) = 5")
    int check = -1, group = -1, bolt = -1;
    /// A formula, as opposed to a value given as it is.
    bool isFormula() const
    {
        return equalsSign(key) != std::string::npos || key.find("#S\xDE") != std::string::npos ||
               key.find("=>") != std::string::npos ||
               (!key.empty() && std::isdigit(static_cast<unsigned char>(key[0])));
    }
};

/// The symbol of a formula text: the part after an implication sign ("... => rho"), else
/// the part before its first "="; the whole text when it has neither.
inline std::string symbolOf(std::string_view formula)
{
    for (std::string_view arrow : {"#S\xDE", "=>"}) {
        const auto implies = formula.find(arrow);
        if (implies != std::string_view::npos)
            formula = formula.substr(implies + arrow.size());
    }
    const auto eq = equalsSign(formula);
    return trimmed(eq == std::string_view::npos ? formula : formula.substr(0, eq));
}

/// The formula up to its second "=": "r = a - b = 5 - 3" is known as "r = a - b".
inline std::string keyOf(std::string_view formula)
{
    const auto first = equalsSign(formula);
    if (first == std::string_view::npos)
        return trimmed(formula);
    const auto second = equalsSign(formula, first + 1);
    return trimmed(second == std::string_view::npos ? formula : formula.substr(0, second));
}

/// Counts print exactly: a number of bolts or rows is no rounded value.
inline bool isCount(std::string_view symbol)
{
    return symbol == "n" || symbol.rfind("n#D", 0) == 0;
}

class Note {
public:
    std::vector<ValueLine> lines;

    /// Reads the note's lines (each: level digit, then text).
    explicit Note(const std::vector<std::string>& note)
    {
        bool results = false;
        std::string area, part, heading;
        int check = -1, group = -1, bolt = -1, number = 0;
        for (const std::string& raw : note) {
            ++number;
            if (raw.empty())
                continue;
            std::string_view text = std::string_view(raw).substr(1);
            if (text.rfind("#h1&", 0) == 0 && text.find("Resistance calculation") != std::string_view::npos)
                results = true;
            if (!results) {
                // The parts: a member, a notch, the connecting element, the bolts and
                // welds of one side ("Column side"), a member's flange or web.
                if (text.rfind("#h3&", 0) == 0 || text.rfind("#h4&", 0) == 0 || text.rfind("#b1&", 0) == 0) {
                    std::string_view caption = text.substr(4);
                    if (caption.rfind("#T", 0) == 0)
                        caption.remove_prefix(2);
                    area = part = std::string(caption.substr(0, caption.find('#')));
                    if (text.rfind("#b1&", 0) == 0)
                        area = part = part + " side";
                } else if (text.rfind("#T#T", 0) == 0 && !text.empty() && text.back() == ':') {
                    area = part + "/" + std::string(text.substr(4, text.size() - 5));
                }
            } else if (text.rfind("#h1&", 0) == 0 || text.rfind("#h2&", 0) == 0) {
                heading = std::string(text.substr(4));
                ++check;
                ++group;
                ++bolt;
            } else if (text.rfind("#h3&", 0) == 0 || text.find("#SetTabs") != std::string_view::npos) {
                ++group;
                ++bolt;
            } else if (text.empty() || text.find("Bolt row:") != std::string_view::npos) {
                ++bolt;
            }
            ValueLine v;
            v.lineNumber = number;
            v.text = std::string(text);
            v.data = !results;
            v.area = area;
            v.heading = heading;
            v.check = check;
            v.group = group;
            v.bolt = bolt;
            if (readDataLine(text, v) || readFormulaLine(text, v)) {
                v.index = lines.size();
                lines.push_back(std::move(v));
            }
        }
    }

    /// The line that gives `symbol` to the formula of line `at`: the nearest one after it,
    /// else before it, in the same bolt's block, then in the same group, then in the same
    /// check; else in the joint's data: in the part named `area` when one is named, else in
    /// the first of the `parts` that prints it, else in the one part that prints it.
    const ValueLine* find(std::size_t at, std::string_view symbol, std::string_view area = {},
                          const std::vector<std::string>& parts = {}) const
    {
        const ValueLine& from = lines[at];
        auto inPart = [](const ValueLine& l, std::string_view name) {
            return l.area == name || (name == "Notch" && l.area.rfind("Notch", 0) == 0);
        };
        if (area.empty() && !from.data) {
            for (auto same : {&ValueLine::bolt, &ValueLine::group, &ValueLine::check}) {
                for (std::size_t i = at + 1; i < lines.size() && lines[i].*same == from.*same; ++i)
                    if (lines[i].symbol == symbol && !lines[i].data)
                        return &lines[i];
                for (std::size_t i = at; i-- > 0 && lines[i].*same == from.*same;)
                    if (lines[i].symbol == symbol && !lines[i].data)
                        return &lines[i];
            }
        }
        if (!area.empty()) {
            for (const ValueLine& l : lines)
                if (l.data && l.symbol == symbol && inPart(l, area))
                    return &l;
            return nullptr;
        }
        for (const std::string& name : parts)
            for (const ValueLine& l : lines)
                if (l.data && l.symbol == symbol && inPart(l, name))
                    return &l;
        const ValueLine* found = nullptr;
        for (const ValueLine& l : lines)
            if (l.data && l.symbol == symbol) {
                if (found)
                    return nullptr;  // two parts print it: the hand formula must name the part
                found = &l;
            }
        return found;
    }

    /// Every line of the group of line `at` that gives `symbol` (the bolts of one bearing check).
    std::vector<const ValueLine*> all(std::size_t at, std::string_view symbol) const
    {
        std::vector<const ValueLine*> found;
        for (const ValueLine& l : lines)
            if (!l.data && l.group == lines[at].group && l.symbol == symbol && l.index != at)
                found.push_back(&l);
        return found;
    }

private:
    /// "#t caption #t symbol #t=#t number #t unit": the joint's data and the factors.
    static bool readDataLine(std::string_view text, ValueLine& v)
    {
        const auto eq = text.find("#t=#t");
        if (eq == std::string_view::npos)
            return false;
        const std::string_view before = text.substr(0, eq);
        const auto tab = before.rfind("#t");
        v.symbol = v.formula = v.key = trimmed(tab == std::string_view::npos ? before : before.substr(tab + 2));
        std::string_view after = text.substr(eq + 5);
        while (after.rfind("#t", 0) == 0)
            after.remove_prefix(2);
        const auto number = leadingNumber(after);
        if (!number)
            return false;
        v.number = number->first;
        std::string_view unit = after.substr(number->second);
        if (unit.rfind("#t", 0) == 0)
            unit.remove_prefix(2);
        v.unit = trimmed(unit.substr(0, unit.find("#t")));
        if (isCount(v.symbol) && v.number.half >= 0.5)
            v.number.half = 0.0;
        return true;
    }

    /// A stored result: "formula = number unit", the value after the last "=" followed by
    /// a number.
    static bool readFormulaLine(std::string_view text, ValueLine& v)
    {
        std::size_t valueAt = std::string_view::npos;
        std::pair<Printed, std::size_t> number;
        // Not an equals sign inside brackets after the value ("140 mm ( i = 1 , n - 1 )").
        int depth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            if (text[i] != '=' || depth > 0)
                continue;
            const auto n = leadingNumber(text.substr(i + 1));
            if (n && (i + 1 == text.size() || text[i + 1] == ' ')) {
                valueAt = i;
                number = *n;
            }
        }
        if (valueAt == std::string_view::npos)
            return false;
        std::string_view formula = text.substr(0, valueAt);
        const auto tab = formula.rfind("#t");
        if (tab != std::string_view::npos)
            formula = formula.substr(tab + 2);
        while (formula.rfind("#T", 0) == 0)
            formula.remove_prefix(2);
        v.formula = trimmed(formula);
        v.key = keyOf(v.formula);
        v.symbol = symbolOf(v.formula);
        // Numbers the line prints between its formula and its value.
        for (std::size_t i = v.key.size(); i < v.formula.size(); ++i) {
            const char c = v.formula[i];
            const bool starts = std::isdigit(static_cast<unsigned char>(c)) &&
                                (i == 0 || !std::isalnum(static_cast<unsigned char>(v.formula[i - 1])));
            if (!starts)
                continue;
            const auto n = leadingNumber(std::string_view(v.formula).substr(i));
            if (n) {
                v.inlined.push_back(n->first);
                i += n->second;
            }
        }
        v.number = number.first;
        v.unit = trimmed(text.substr(valueAt + 1 + number.second));
        if (isCount(v.symbol) && v.number.half >= 0.5)
            v.number.half = 0.0;
        return true;
    }
};

/// The values a hand formula asks for, looked up from one line of the note. It keeps the
/// lines it used, so that the check can shift each by what its print leaves open.
class Values {
public:
    Values(const Note& note, std::size_t at) : note_(note), at_(at) {}

    /// The value printed for `symbol` (in the data of the part `area` when named).
    double operator()(std::string_view symbol, std::string_view area = {})
    {
        const ValueLine* l = note_.find(at_, symbol, area, parts);
        if (!l) {
            missing.push_back(std::string(symbol));
            return std::nan("");
        }
        return take(l->number);
    }

    /// The value of the first of `symbols` that the note prints (its data may print one
    /// value for several symbols: "e_1 = e_1t = e_1b").
    double first(std::initializer_list<std::string_view> symbols)
    {
        for (std::string_view s : symbols)
            if (note_.find(at_, s, {}, parts))
                return (*this)(s);
        missing.push_back(std::string(*symbols.begin()));
        return std::nan("");
    }

    /// Number k of those the line prints between its formula and its value.
    double inlined(std::size_t k)
    {
        const ValueLine& l = note_.lines[at_];
        if (k >= l.inlined.size()) {
            missing.push_back("number " + std::to_string(k + 1) + " of the line");
            return std::nan("");
        }
        return take(l.inlined[k]);
    }

    /// The heading of the line's check.
    const std::string& heading() const { return note_.lines[at_].heading; }

    /// The parts of the joint's data where the line's symbols are looked up, in order.
    std::vector<std::string> parts;

    /// The smallest of the values that the lines of the group give to `symbol`.
    double smallest(std::string_view symbol)
    {
        const auto found = note_.all(at_, symbol);
        if (found.empty()) {
            missing.push_back(std::string(symbol));
            return std::nan("");
        }
        const ValueLine* least = found.front();
        for (const ValueLine* l : found)
            if (l->number.value < least->number.value)
                least = l;
        return take(least->number);
    }

    /// The formula printed for `symbol` beside this line (empty when there is none).
    std::string formulaOf(std::string_view symbol) const
    {
        const ValueLine* l = note_.find(at_, symbol, {}, parts);
        return l ? l->formula : std::string();
    }

    std::vector<const Printed*> used;
    std::vector<std::string> missing;
    const Printed* shifted = nullptr;
    double shift = 0.0;

private:
    double take(const Printed& p)
    {
        used.push_back(&p);
        return &p == shifted ? p.value + shift : p.value;
    }

    const Note& note_;
    std::size_t at_;
};

using HandFormula = std::function<double(Values&)>;

}  // namespace notetest
