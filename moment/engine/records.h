// Working records of the moment-joint library.
//
// Every routine of the library reads and writes these named records directly; only
// the lever arm z, the web-panel parameter beta and the error flag travel as
// arguments. The records keep the numbering of their definitions: elements count
// from 1, so `ec3(4)`, `sorties(2281)` and `general(79)` read the same here as in the
// component descriptions. In the test build (ZUB_CHECKED_INDEX) every index is
// checked and a wrong one stops the program at once.
//
// Units inside the library: N, mm, N mm, N/mm2, radians (the data file's kN, kNm and
// degrees are converted by the reader).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace zub::moment {

// ---------------------------------------------------------------------------------
// Markers shared by the components and the assembly.

/// A stiffness coefficient or resistance that no component computed.
inline constexpr double kNotComputed = -1.0;
/// True when `value` holds a computed stiffness or resistance, not the marker.
inline constexpr bool computed(double value) { return value != kNotComputed; }

/// Preset of a resistance that no switched-on component overwrote: it never governs (N).
inline constexpr double kResistanceUnset = 1.0e10;
/// Stored by a component that does not limit, and for an empty row-group entry (N).
inline constexpr double kNoLimit = 1.0e15;
/// A rigid share in `biece`.
inline constexpr double kRigidShare = 100000.0;
/// Sj,ini (and Sj,ini/eta, Sj,ini/mu) of a joint none of whose components deforms: it
/// has no bound (kNm/rad). Such a joint does not rotate before its resistance, and
/// every writer prints the word "rigid" in place of the value.
inline constexpr double kRigidJoint = std::numeric_limits<double>::infinity();
/// True when the stiffness `S` is that of a rigid joint.
inline constexpr bool isRigid(double S) { return S == kRigidJoint; }
/// The interaction ignores resistances above this value (N).
inline constexpr double kInteractionIgnoreAbove = 1.0e14;
/// Distance to the column end of a continuous column (mm).
inline constexpr double kContinuousColumn = 1.0e10;
/// Young's modulus of steel (N/mm2).
inline constexpr double E_steel = 210000.0;
/// Zero tolerance of comparisons between reals, set into `crsss(1)` at every call.
inline constexpr double kTolerance = 1.0e-5;

// ---------------------------------------------------------------------------------
// Index checking of the test build.

[[noreturn]] void indexOutOfRange(const char* what, long index, long first, long last);

#ifdef ZUB_CHECKED_INDEX
#define ZUB_CHECK_INDEX(what, i, first, last)                                         \
    do {                                                                               \
        if ((i) < (first) || (i) > (last))                                             \
            ::zub::moment::indexOutOfRange((what), static_cast<long>(i), (first), (last)); \
    } while (0)
#else
#define ZUB_CHECK_INDEX(what, i, first, last) ((void)0)
#endif

/// Which blocks of a large record one call has handed out for writing. A call uses a
/// few parts of the largest records only (the rows and groups of its joint, the spring
/// laws of the iterative method alone); a clear zeros the blocks handed out since the
/// last clear, since every other block holds zeros still. Any element given out as
/// writable marks its block, whether it is then written or read; a raw pointer to the
/// data marks every block. Other records keep no marks (marking every access costs more
/// than it saves on a record that a call mostly uses) and are cleared whole.
template <int N, bool Tracked>
class UsedBlocks {
public:
    static constexpr int kBlock = 64;  // elements per block
    static constexpr int kBlocks = Tracked ? (N + kBlock - 1) / kBlock : 0;

    /// Marks the block of element k (counted from 0).
    void mark(int k)
    {
        if constexpr (Tracked)
            used_[static_cast<std::size_t>(k / kBlock)] = 1;
    }
    void markAll()
    {
        if constexpr (Tracked)
            used_.fill(1);
    }
    /// Whether block b may hold something else than zeros: one handed out since the
    /// last clear (always, when nothing is tracked).
    bool handedOut(int b) const
    {
        if constexpr (Tracked)
            return used_[static_cast<std::size_t>(b)] != 0;
        else
            return true;
    }
    /// Zeros over the marked blocks of `v` (all of it when nothing is tracked), and the
    /// marks go.
    template <typename T>
    void clear(T* v)
    {
        if constexpr (Tracked) {
            for (int b = 0; b < kBlocks; ++b) {
                if (!used_[static_cast<std::size_t>(b)])
                    continue;
                const int first = b * kBlock;
                std::fill(v + first, v + std::min(first + kBlock, N), T{});
                used_[static_cast<std::size_t>(b)] = 0;
            }
        } else {
            std::fill(v, v + N, T{});
        }
    }

private:
    std::array<unsigned char, static_cast<std::size_t>(kBlocks)> used_{};
};

/// A record of N elements of one kind, numbered 1..N; `Tracked` for the largest records
/// (see UsedBlocks).
template <typename T, int N, bool Tracked = false>
class Rec {
public:
    T& operator()(int i)
    {
        ZUB_CHECK_INDEX("record element", i, 1, N);
        used_.mark(i - 1);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const
    {
        ZUB_CHECK_INDEX("record element", i, 1, N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return N; }
    /// Zeros over the whole record.
    void clear() { used_.clear(v_.data()); }
    /// Zeros over elements first..last (inclusive).
    void clear(int first, int last) { fill(first, last, T{}); }
    /// `value` into elements first..last (inclusive).
    void fill(int first, int last, T value)
    {
        for (int i = first; i <= last; ++i)
            (*this)(i) = value;
    }
    /// Elements first..last (inclusive) multiplied by `factor`, as a unit conversion
    /// does: block by block, each marked once (not element by element). A block not
    /// handed out since the last clear holds zeros, which a finite factor of at least
    /// zero leaves the very zeros they are: such blocks are passed by.
    void scale(int first, int last, T factor)
    {
        if (first > last)
            return;
        ZUB_CHECK_INDEX("record element", first, 1, N);
        ZUB_CHECK_INDEX("record element", last, 1, N);
        const bool zerosStay = factor >= T{} && factor * T{} == T{};
        constexpr int kBlock = UsedBlocks<N, Tracked>::kBlock;
        for (int k = first - 1; k < last;) {
            const int blockEnd = std::min((k / kBlock + 1) * kBlock, last);
            if (!zerosStay || used_.handedOut(k / kBlock)) {
                used_.mark(k);
                T* const v = v_.data();
                for (int j = k; j < blockEnd; ++j)
                    v[j] *= factor;
            }
            k = blockEnd;
        }
    }
    T* data()
    {
        used_.markAll();
        return v_.data();
    }
    const T* data() const { return v_.data(); }

private:
    std::array<T, N> v_{};
    [[no_unique_address]] UsedBlocks<N, Tracked> used_;
};

template <int N> using Reals = Rec<double, N>;
template <int N> using Ints = Rec<std::int32_t, N>;
/// The records of some thousands of reals of which a call uses a part (see UsedBlocks).
template <int N> using TrackedReals = Rec<double, N, true>;

/// A fixed text of N characters, numbered 1..N (blank-filled by the writers).
template <int N>
class Chars {
public:
    char& operator()(int i)
    {
        ZUB_CHECK_INDEX("character", i, 1, N);
        return c_[static_cast<std::size_t>(i - 1)];
    }
    char operator()(int i) const
    {
        ZUB_CHECK_INDEX("character", i, 1, N);
        return c_[static_cast<std::size_t>(i - 1)];
    }
    /// Characters first..last (inclusive) as they stand.
    std::string_view text(int first, int last) const
    {
        ZUB_CHECK_INDEX("character", first, 1, N);
        ZUB_CHECK_INDEX("character", last, first, N);
        return std::string_view(c_.data() + first - 1, static_cast<std::size_t>(last - first + 1));
    }
    /// Writes `s` into characters first..last; the rest of the span becomes blanks.
    void setText(int first, int last, std::string_view s)
    {
        for (int i = first; i <= last; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - first);
            (*this)(i) = k < s.size() ? s[k] : ' ';
        }
    }
    void clear() { c_.fill('\0'); }
    static constexpr int size() { return N; }

private:
    std::array<char, N> c_{};
};

/// A table of reals with two indices over given ranges, first index varying slowest;
/// `Tracked` for the largest tables (see UsedBlocks).
template <int R0, int R1, int C0, int C1, bool Tracked = false>
class Table2 {
public:
    double& operator()(int i, int j)
    {
        ZUB_CHECK_INDEX("table row", i, R0, R1);
        ZUB_CHECK_INDEX("table column", j, C0, C1);
        const int k = (i - R0) * (C1 - C0 + 1) + (j - C0);
        used_.mark(k);
        return v_[static_cast<std::size_t>(k)];
    }
    double operator()(int i, int j) const
    {
        ZUB_CHECK_INDEX("table row", i, R0, R1);
        ZUB_CHECK_INDEX("table column", j, C0, C1);
        return v_[static_cast<std::size_t>((i - R0) * (C1 - C0 + 1) + (j - C0))];
    }
    void clear() { used_.clear(v_.data()); }
    void fill(double value)
    {
        used_.markAll();
        v_.fill(value);
    }

private:
    static constexpr int kSize = (R1 - R0 + 1) * (C1 - C0 + 1);
    std::array<double, static_cast<std::size_t>(kSize)> v_{};
    [[no_unique_address]] UsedBlocks<kSize, Tracked> used_;
};

// ---------------------------------------------------------------------------------
// `general`: the unnamed record. Its reals are general(n), its 32-bit integers
// general[n] and its characters are named by position, all counted from the start of
// the record in the element's own size, so general[135] and general(68) are the two
// halves of the same eight bytes. Beyond the part the reader fills, the components
// keep their row and group tables here under their own names.

class General {
public:
    static constexpr int kReals = 256;  // reals 1..256, integers 1..512, characters 1..2048
    static constexpr int kInts = 2 * kReals;
    static constexpr int kChars = 8 * kReals;

    double& operator()(int n)
    {
        ZUB_CHECK_INDEX("general real", n, 1, kReals);
        return *std::launder(reinterpret_cast<double*>(bytes_ + 8 * (n - 1)));
    }
    double operator()(int n) const
    {
        ZUB_CHECK_INDEX("general real", n, 1, kReals);
        double v;
        std::memcpy(&v, bytes_ + 8 * (n - 1), sizeof v);
        return v;
    }
    std::int32_t& operator[](int n)
    {
        ZUB_CHECK_INDEX("general integer", n, 1, kInts);
        return *std::launder(reinterpret_cast<std::int32_t*>(bytes_ + 4 * (n - 1)));
    }
    std::int32_t operator[](int n) const
    {
        ZUB_CHECK_INDEX("general integer", n, 1, kInts);
        std::int32_t v;
        std::memcpy(&v, bytes_ + 4 * (n - 1), sizeof v);
        return v;
    }
    /// Characters first..last (inclusive), as stored (zero bytes where nothing was read).
    std::string_view text(int first, int last) const
    {
        ZUB_CHECK_INDEX("general character", first, 1, kChars);
        ZUB_CHECK_INDEX("general character", last, first, kChars);
        return std::string_view(reinterpret_cast<const char*>(bytes_) + first - 1,
                                static_cast<std::size_t>(last - first + 1));
    }
    /// Writes `s` into characters first..last; the rest of the span becomes blanks.
    void setText(int first, int last, std::string_view s)
    {
        ZUB_CHECK_INDEX("general character", first, 1, kChars);
        ZUB_CHECK_INDEX("general character", last, first, kChars);
        for (int i = first; i <= last; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - first);
            bytes_[i - 1] = static_cast<unsigned char>(k < s.size() ? s[k] : ' ');
        }
    }

    // Component tables (N and mm). First index the first bolt row of a group, second
    // index 0 for the row alone or the last row of the group.
    Reals<19> flangerow;             //!< D(i): column flange, row i alone [N]
    Table2<1, 19, 1, 19> flangegroup;  //!< G(i, j): column flange, rows i..j [N]
    Table2<1, 19, 0, 18> tstubleff;  //!< H(i, j): governing effective length [mm]
    Table2<1, 19, 0, 18> plateres;   //!< end plate, row i alone (j = 0) or rows i..j [N]
    Table2<0, 19, 0, 19> beamres;    //!< beam: (0,0) flange in compression, web in tension [N]
    double FRd = 0.0;                //!< least resistance of a joint without end plate [N]

    /// Zeros over the whole record, tables included.
    void clear()
    {
        std::memset(bytes_, 0, sizeof bytes_);
        flangerow.clear();
        flangegroup.clear();
        tstubleff.clear();
        plateres.clear();
        beamres.clear();
        FRd = 0.0;
    }

private:
    alignas(8) unsigned char bytes_[8 * kReals] = {};
};

// Positions in `general` named by the data file (see the reader).
namespace gen {
inline constexpr int boltRows = 1;          // [1] bolt rows of the end plate
inline constexpr int shearPlane = 2;        // [2] record 271
inline constexpr int project2 = 9;          // characters 9..88
inline constexpr int jointName = 89;        // 89..168
inline constexpr int jointId = 169;         // 169..248
inline constexpr int engineer = 249;        // 249..328
inline constexpr int date = 329;            // 329..408
inline constexpr int endPlateText = 409;    // 409..433
inline constexpr int haunchText = 434;      // 434..458
inline constexpr int webPlateText = 459;    // 459..483
inline constexpr int backingText = 484;     // 484..508
inline constexpr int stiffenerText = 509;   // 509..533
inline constexpr int boltsTension = 135;    // [135] record 12
inline constexpr int boltsShear = 136;      // [136] record 13
inline constexpr int givenForces = 137;     // [137] record 14
inline constexpr int haunchCode = 138;      // [138] record 15
inline constexpr int springVariant = 139;   // [139] record 17
inline constexpr int iterative = 140;       // [140] record 16
inline constexpr int flag18 = 141;          // [141] record 18
inline constexpr int rowVariant = 142;      // [142] record 174
inline constexpr int bracing = 143;         // [143] record 177
inline constexpr int extraStiffeners = 144; // [144] record 181
inline constexpr int endPlateGiven = 145;   // [145] end-plate code as given, 1..5
inline constexpr int weldedPanel = 146;     // [146] record 221
inline constexpr int corrEnv = 147;         // [147] *CORRENV=
inline constexpr int designProc = 148;      // [148] *DESIGNPROC=
inline constexpr int weldDesign = 149;      // [149] *WELDDESIGN=
inline constexpr int mnInter = 150;         // [150] *MNINTER=
inline constexpr int momentSign = 151;      // [151] *MOMENTSIGN=
inline constexpr int weldSignState = 152;   // [152] weld-sign state of the driver
inline constexpr int columnAxis = 153;      // [153] record 220
inline constexpr int savedHaunch = 154;     // [154] haunch code saved by the mirrored pass
inline constexpr int mergedRowsBeam = 421;  // [421]..[439] merged row counts, end-plate side
inline constexpr int mergedDistBeam = 221;  // (221)..(239) merged distances, (240) first distance
}  // namespace gen

// ---------------------------------------------------------------------------------
// Records of mixed kinds.

/// `param`: 7 integers (counts and model), then the real pi.
struct ParamRecord {
    Ints<7> i;
    double pi = 3.1415927410125732;  // π as the single-precision constant the components use
    std::int32_t& operator()(int n) { return i(n); }
    std::int32_t operator()(int n) const { return i(n); }
};

/// `raid1`: number of bolt rows above the tension stiffener, then 6 reals.
struct Raid1Record {
    std::int32_t rowsAbove = 0;  //!< r_s, bolt rows above the tension stiffener
    Reals<6> r;                  //!< (3) weld throat, (4) width, (5) d_s, (6) thickness
    double& operator()(int n) { return r(n); }
    double operator()(int n) const { return r(n); }
};

/// A list of additional stiffeners (`ist_c`, `ist_b`): 22 reals, then NI integers.
template <int NI>
struct StiffenerList {
    Reals<22> r;
    Ints<NI> i;
    double& operator()(int n) { return r(n); }
    double operator()(int n) const { return r(n); }
    std::int32_t& operator[](int n) { return i(n); }
    std::int32_t operator[](int n) const { return i(n); }
};

/// `mod_ruine`: the values of one equivalent T-stub, 22 reals and an integer.
struct ModRuineRecord {
    Reals<22> r;
    std::int32_t mode = 0;
    double& operator()(int n) { return r(n); }
    double operator()(int n) const { return r(n); }
};

/// `results`: reals of the assembly (candidates 19(c-1)+r, row resistances 1520+r)
/// and integers for the failure mode and the references of the note.
struct ResultsRecord {
    static constexpr int kReals = 1600;
    static constexpr int kInts = 40;
    TrackedReals<kReals> r;
    Ints<kInts> i;  //!< the tail: reference numbers of the note and after them
    double& operator()(int n) { return r(n); }
    double operator()(int n) const { return r(n); }
    std::int32_t& operator[](int n) { return i(n); }
    std::int32_t operator[](int n) const { return i(n); }
    /// Zeros over the whole record (what a fresh record holds).
    void clear()
    {
        r.clear();
        i.clear();
    }
};

/// `couress`: spring laws of the iterative method.
struct CouressRecord {
    Table2<1, 120, 1, 13, true> F;  //!< F(i, j): force of point i of law j [N]
    Table2<1, 120, 1, 13, true> d;  //!< d(i, j): deformation of point i of law j [mm, rad]
    Reals<13> elastic;        //!< working elastic limits, one slot per law [N]
    std::int32_t stepStatus = 0;  //!< 1 normal, 2 the load step cannot be completed
    Reals<13> Fe;             //!< elastic limits of the springs [N]
    /// Zeros over the whole record (what a fresh record holds).
    void clear()
    {
        F.clear();
        d.clear();
        elastic.clear();
        stepStatus = 0;
        Fe.clear();
    }
};

/// `manyvariables`: working values of the interaction.
struct ManyVariablesRecord {
    Reals<100> r;
    Ints<20> i;
    double& operator()(int n) { return r(n); }
    double operator()(int n) const { return r(n); }
    std::int32_t& operator[](int n) { return i(n); }
    std::int32_t operator[](int n) const { return i(n); }
};

/// `zut`: resistance table of the spring model, zut(m, j, k) with m = 1..21 varying
/// fastest, then j = 1..19, then k = 1..21; then 21 spare values and, at 8401..8419,
/// the caps of the bolt-row springs.
class ZutRecord {
public:
    static constexpr int kSize = 8419;
    double& operator()(int n) { return v_(n); }
    double operator()(int n) const { return v_(n); }
    double& operator()(int m, int j, int k) { return v_(flat(m, j, k)); }
    double operator()(int m, int j, int k) const { return v_(flat(m, j, k)); }
    static int flat(int m, int j, int k)
    {
        ZUB_CHECK_INDEX("zut component", m, 1, 21);
        ZUB_CHECK_INDEX("zut row", j, 1, 19);
        ZUB_CHECK_INDEX("zut group end", k, 1, 21);
        return m + 21 * (j - 1) + 21 * 19 * (k - 1);
    }
    void clear() { v_.clear(); }
    void clear(int first, int last) { v_.clear(first, last); }

private:
    Rec<double, kSize, true> v_;
};

/// `texte`: the language texts, three tables of 1000 entries.
class TexteRecord {
public:
    static constexpr int kEntries = 1000;
    static constexpr int kOutLen = 800;
    static constexpr int kShortLen = 80;

    std::string_view prottexts(int i) const { return row(prot_, i, kShortLen); }
    std::string_view curvtexts(int i) const { return row(curv_, i, kShortLen); }
    /// The texts without the blanks that pad them to their width.
    std::string_view outTrimmed(int i) const
    {
        ZUB_CHECK_INDEX("language text", i, 1, kEntries);
        const auto k = static_cast<std::size_t>(i - 1);
        return std::string_view(outPool_.data() + outAt_[k], outUsed_[k]);
    }
    std::string_view protTrimmed(int i) const { return trimmed(prot_, protUsed_, i); }
    void setOut(int i, std::string_view s);
    void setProt(int i, std::string_view s) { set(prot_, protUsed_, i, kShortLen, s); }
    void setCurv(int i, std::string_view s) { set(curv_, curvUsed_, i, kShortLen, s); }

    /// What the tables were last loaded from, as the loader describes it; any text set
    /// afterwards makes it empty, so that the next load cannot take the tables for
    /// those of its files.
    const std::string& loadedFrom() const { return loadedFrom_; }
    void setLoadedFrom(std::string what) { loadedFrom_ = std::move(what); }

private:
    template <std::size_t L>
    static std::string_view row(const std::array<std::array<char, L>, kEntries>& t, int i, int len)
    {
        ZUB_CHECK_INDEX("language text", i, 1, kEntries);
        return std::string_view(t[static_cast<std::size_t>(i - 1)].data(), static_cast<std::size_t>(len));
    }
    template <std::size_t L>
    static std::string_view trimmed(const std::array<std::array<char, L>, kEntries>& t,
                                    const std::array<std::uint16_t, kEntries>& used, int i)
    {
        ZUB_CHECK_INDEX("language text", i, 1, kEntries);
        const auto k = static_cast<std::size_t>(i - 1);
        return std::string_view(t[k].data(), used[k]);
    }
    template <std::size_t L>
    void set(std::array<std::array<char, L>, kEntries>& t, std::array<std::uint16_t, kEntries>& used,
             int i, int len, std::string_view s)
    {
        ZUB_CHECK_INDEX("language text", i, 1, kEntries);
        loadedFrom_.clear();
        const auto k = static_cast<std::size_t>(i - 1);
        auto& r = t[k];
        // Every read of a data file sets all 3000 texts: copy and pad in bulk.
        const std::size_t width = static_cast<std::size_t>(len);
        std::size_t n = std::min(s.size(), width);
        std::memcpy(r.data(), s.data(), n);
        std::memset(r.data() + n, ' ', width - n);
        while (n > 0 && r[n - 1] == ' ')
            --n;
        used[k] = static_cast<std::uint16_t>(n);
    }
    // The note's texts side by side, each without its end blanks (a note line reads
    // hundreds of them, which then lie close together instead of 800 characters apart):
    // text k at outAt_[k], outUsed_[k] long, in room for outRoom_[k].
    std::string outPool_;
    std::array<std::uint32_t, kEntries> outAt_{};
    std::array<std::uint16_t, kEntries> outUsed_{};
    std::array<std::uint16_t, kEntries> outRoom_{};
    std::array<std::array<char, kShortLen>, kEntries> prot_{};
    std::array<std::array<char, kShortLen>, kEntries> curv_{};
    std::array<std::uint16_t, kEntries> protUsed_{};
    std::array<std::uint16_t, kEntries> curvUsed_{};
    std::string loadedFrom_;
};

// ---------------------------------------------------------------------------------
// The records. They live as long as the library is loaded and are shared by all calls.

extern General general;
extern Reals<600> input;      //!< first values (1..300) and second values (301..600)
extern Reals<1> increm;       //!< load increment of the iterative method (record 180)
extern Ints<9> codes;         //!< (1) beam (2) column (3) end plate (4) top cleat
                              //!< (5) bottom cleat (6) welds given (7) backing plates
                              //!< (8) web plates (9) stiffener arrangement
extern ParamRecord param;     //!< (1) configuration (2) rows above the beam's lower edge
                              //!< (3) rows in use (4) rows in the haunch (5) model
                              //!< (6), (7) rows of the top and bottom cleat; pi
extern Ints<24> logique;      //!< (1)..(20) component switches, (22) alternative T-stub,
                              //!< (23) stiffness stage, (24) resistance stage
extern Chars<196> charact;    //!< 1-25 beam, 26-50 column, 51-52 screen language,
                              //!< 53-54 output language, 55-114 title, 115-194 project 1
extern TexteRecord texte;
extern Reals<1> crsss;        //!< zero tolerance
extern Reals<10> poutre;      //!< beam
extern Reals<279> colonne;    //!< column; from 10 on component working values
extern Reals<8> pdabout;      //!< end plate
extern Reals<9> jaret;        //!< haunch
extern Reals<2> haunch;       //!< haunch component results
extern Reals<9> corn_s;       //!< top flange cleat
extern Reals<9> corn_i;       //!< bottom flange cleat
extern Reals<7> boulons;      //!< bolts in tension
extern Reals<9> soudure;      //!< weld throats, bolts in shear at the cleats
extern Reals<2> renfort;      //!< supplementary web plate: thickness, width
extern Raid1Record raid1;
extern Ints<5> raid2;         //!< stiffener flags 1..4, (5) driver
extern StiffenerList<40> ist_c;
extern StiffenerList<22> ist_b;
extern Reals<3> epst;
extern Reals<7> wp96;
extern Reals<18> force;       //!< design forces, N mm and N; (13)..(18) as read
extern Reals<6> nforce;       //!< column forces of the negative moment, kNm and kN
extern Reals<3> pan;
extern Reals<17> charge;
extern Reals<4> gamma;        //!< gamma_M0, gamma_M1, gamma_Mb, gamma_Mw
extern Reals<386> ec3;        //!< (1)..(21) stiffness coefficients [mm]; from 22 resistances
extern Reals<44> sprint;      //!< (22)..(42) resistances as flange forces [N]; (43) Bt,Rd
extern Reals<11> courbes;     //!< joint characteristics
extern Reals<1> classif;
extern TrackedReals<3403> sorties;   //!< report values printed by the note
extern ResultsRecord results;
extern Reals<478> biece;
extern TrackedReals<761> leffec;
extern ModRuineRecord mod_ruine;
extern Reals<5> contr;
extern Reals<24> panelsources;  //!< what the note needs to follow beta and the web stress:
                                //!< (1) Mb1 (2) Mb2 [N mm] (3) Nb1 (4) Nb2 as given (5) Vc2 [N]
                                //!< (6) d (7) z [mm] of beta; the web stress of comp2:
                                //!< (8) bending part (9) axial part [N/mm²], (10) F [N],
                                //!< (11) z [mm], (12) factor on z F / W, (13) W [mm³],
                                //!< (14) A [mm²] of the column; the beam moments at the
                                //!< column flange's mid-plane: (15) Mb1 (16) Mb2 as given
                                //!< [N mm], (17) Vb1 (18) Vb2 [N], (19) (hc - tfc)/2 [mm];
                                //!< the column moment at the beam flange: (20) Mc1 as
                                //!< given [N mm], (21) Vc1 [N], (22) e from the node to
                                //!< the flange [mm]; the ratio of comp2's stress: (23) Mc1
                                //!< at the flange (24) Mb1 [N mm]
extern Reals<7> weldsources;    //!< what the note needs to follow the flange welds'
                                //!< Mw,Rd = a · 2b · f_vw,d · zf, of the weaker flange:
                                //!< (1) a (2) 2b [mm] (3) f_vw,d [N/mm²] (4) zf [mm],
                                //!< (5) fu (EC3) or fy (DIN) [N/mm²], (6) beta_w or
                                //!< alpha_w, (7) gamma_Mw
extern Reals<1> stiffenerlength;  //!< l_s, own length of the stiffeners of codes 12 to 14
                                  //!< (record 139) [mm]
extern Reals<4> bras;
extern Reals<12> levier;
extern Reals<6> dimpan;
extern Ints<2> ranboul;
extern ZutRecord zut;
extern CouressRecord couress;
extern Reals<297> givenforces;  //!< 99 load cases: M(i), N(99+i), V(198+i)
extern TrackedReals<1000> groupresistances;
extern Reals<40> rowresistances;
extern Reals<60> rowcharacterisic;
extern ManyVariablesRecord manyvariables;
extern Reals<47> mnresults;
extern Ints<2> supinf;
extern Ints<5> utilities;
extern Reals<2> mjresults;
extern Reals<2> vjresults;
extern Reals<2> profileresults;

/// The reset at the start of every call: zeros over what the records of one call
/// must not inherit from the previous one.
void iniinc();

/// The diagnostic trace of the report values ("OutDes.OUT"), written only when the
/// trace is switched on (see trace.h).
int ecritureoutdes();

}  // namespace zub::moment
