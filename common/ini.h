// INI texts of the system: simple interface file, project file, settings, language
// files, colour profiles.
//
// Section and key names match without regard to case; a value is the text after the
// first "=" with the blanks around it removed, and everything inside it ("=", ",",
// "#", ";", blanks) is kept. Comment lines (";" first) and the header comment are kept
// when the file is written back. A section that occurs twice is one section; a key
// that occurs twice reads as its first occurrence, as the Windows profile functions do.
#pragma once

#include "files.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

class IniFile {
public:
    IniFile() = default;

    /// Reads the file; false when it cannot be read (the object is then empty).
    bool load(const std::string& path);
    /// Parses INI text (lines ending in CR LF, LF or a CR alone, in any mix).
    void parse(std::string_view text);

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;

    /// The value, or nothing when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    /// The value where it is held (valid until the next change), or nothing when the
    /// section or key is missing.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    /// The value, or `fallback` when the key is missing.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    /// The value with the blanks after it kept (texts of language files whose layout
    /// counts on them), or `fallback` when the key is missing.
    std::string readTextKeepingTrailingBlanks(std::string_view section, std::string_view key,
                                              std::string_view fallback = {}) const;
    /// The value read as a real ("," or "."), `fallback` when missing or unreadable.
    double readReal(std::string_view section, std::string_view key, double fallback = 0.0) const;
    /// The value read as an integer, `fallback` when missing or unreadable.
    long long readInteger(std::string_view section, std::string_view key,
                          long long fallback = 0) const;

    /// Section names in file order (first spelling seen).
    std::vector<std::string> sections() const;
    /// Key names of a section in file order (first spelling seen, no duplicates).
    std::vector<std::string> keys(std::string_view section) const;
    /// How many keys `keys` would name.
    std::size_t keyCount(std::string_view section) const;

    /// Sets a value, adding the section and the key when they are missing.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    /// Sets the value made of `pieces` one after the other, put together where it is kept.
    void setValue(std::string_view section, std::string_view key,
                  std::initializer_list<std::string_view> pieces);
    void setReal(std::string_view section, std::string_view key, double value, int decimals);
    void setInteger(std::string_view section, std::string_view key, long long value);
    void eraseKey(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);

    /// Comment lines before the first section (each with its ";").
    const std::vector<std::string>& header() const { return header_; }
    void setHeader(std::vector<std::string> lines) { header_ = std::move(lines); }

    /// The INI text, LF line ends.
    std::string text() const;
    /// Writes the text whole or not at all (`writeUserFile`; with `Links::Refuse`, `writeOwnFile` of a durable own file).
    bool save(const std::string& path, Links links = Links::WriteThrough) const;

private:
    // A piece of `text_`: positions, not pointers, so that a copy or a move of the whole
    // needs nothing mended.
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };
    struct Line {
        std::uint32_t hash = 0; // of the key in capitals
        bool comment = false;   // a comment or other line kept as it stands
        Span key;               // key as spelled, or the whole line for comments
        Span value;
        Span tail;              // value as written with the blanks after it
    };
    struct Section {
        std::uint32_t hash = 0;  // of the name in capitals
        std::string name;
        std::vector<Line> lines;
    };

    std::string_view piece(Span s) const { return std::string_view(text_.data() + s.at, s.size); }
    std::string_view keyOf(const Line& l) const { return piece(l.key); }
    void clear();
    void parseOwnText();
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    const Line* findKey(const Section& s, std::string_view key) const;
    /// Line i of `s` is a key's first line (the one its value is read from).
    bool firstOfItsKey(const Section& s, std::size_t i) const;
    Section& addSection(std::string_view name, std::uint32_t hash);
    void pushLine(Section& s, const Line& line);
    Line& lineToSet(std::string_view section, std::string_view key);
    Span keep(std::string_view text);
    void compact();
    void dropped(const Line& l);

    std::ptrdiff_t sectionAt(std::string_view name) const;

    std::vector<std::string> header_;
    static constexpr std::size_t NoSection = static_cast<std::size_t>(-1);
    // The section a look-up found last: texts are mostly read section by section, and
    // that one is tried first. Readers on several threads at once may each set it.
    struct LastFound {
        mutable std::atomic<std::size_t> at{NoSection};
        LastFound() = default;
        LastFound(const LastFound&) {}
        LastFound& operator=(const LastFound&)
        {
            at.store(NoSection, std::memory_order_relaxed);
            return *this;
        }
    };
    LastFound lastFound_;

    std::vector<Section> sections_;
    std::size_t lastSet_ = NoSection;  // section of the last value set
    // Every key, value and comment line: the parsed text itself, with what is set later
    // after it. Text that an edit no longer uses is counted and, once it outweighs the
    // rest, dropped.
    std::string text_;
    std::size_t unused_ = 0;
};

}  // namespace zub
