#include "detailing.h"

#include "boltdata.h"
#include "haunch.h"
#include "jointdata.h"
#include "material.h"
#include "member.h"
#include "mylib.h"
#include "nodebalance.h"
#include "pitchlabels.h"
#include "plate.h"
#include "spacinggiveway.h"
#include "stiffeners.h"

#include "checkdata.h"
#include "checktext.h"
#include "recordfindings.h"

#include "common/boltholes.h"
#include "common/flangeweldrows.h"
#include "common/stiffenerholes.h"
#include "common/jointbounds.h"
#include "common/momentfile.h"
#include "common/momentgeometry.h"
#include "common/numtext.h"
#include "common/rowlevers.h"
#include "common/simpledetailing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

using zub::holes::kRoot2;

std::string Sub(const std::string& x) { return "#D" + x + "#d"; }
std::string Italic(const std::string& x) { return "\\i " + x + "\\i0 "; }
std::string Sym(char c) { return std::string("\\f3 ") + c + "\\f0 "; }
const std::string GE = Sym('\xB3');
const std::string LE = Sym('\xA3');
const std::string ARROW = Sym('\xAE');
const std::string ROOT = Sym('\xD6');
const std::string Eps = Sym('e');

// A whole number as the rules print it; a magnitude no integer holds by the digits that
// matter ("1e+29").
std::string Whole(double x)
{
    return std::abs(x) < 1e15 ? std::to_string(static_cast<long long>(x)) : zub::formatShortest(x);
}
std::string Up(double x) { return Whole(std::ceil(x)); }
std::string Down(double x) { return Whole(std::trunc(x)); }
std::string Near(double x) { return Whole(std::round(x)); }
std::string Int(int i) { return std::to_string(i); }
// A length with one decimal, in the screen language's decimal sign.
std::string figure(double x) { return zub::withDecimalSign(zub::formatFixed(x, 1), LangText("CheckData", "DecimalSign")[0]); }

const char* const Body = "\\pard\\plain\\cf";
const char* const Indent = "\\fs20\\fi-1500\\li1500\\ri400\\tx300\\tab";

class Rules {
public:
    Rules(const TJointData& joint, const std::string& filter, const TDetailingForm& form)
        : j_(joint), filter_(filter), form_(form)
    {
        Error = text("Error");
        Warning = text("Warning");
        Errors = text("Errors");
        Warnings = text("Warnings");
        NotComplete = text("NotComplete");
        NotSelected = text("NotSelected");
        NotGiven = text("NotGiven");
        See = text("See");
        Or = text("Or");
        Required = text("Required");
        if (!Required.empty() && Required.back() == ':')  // the shared text may carry its colon
            Required.pop_back();
        Tip = text("Tip").substr(0, 12);
    }

    /// The run quantities, for a requirement asked outside a run.
    void Prepare() { quantities(); }

    TDetailingResult Run()
    {
        if (j_.Framing == 1)
            return {};
        quantities();
        if (j_.ep && j_.ep->Present) {
            begin(detailingsheet::EndPlate, form_.EndPlateCaption);
            endPlate();
            end();
        }
        if (j_.flag_bp) {
            begin(detailingsheet::BackingPlate, form_.BackingPlateCaption);
            backingPlateSheet();
            end();
        }
        if (j_.flag_wp) {
            begin(detailingsheet::WebPlate, form_.WebPlateCaption);
            webPlateSheet();
            end();
        }
        if (j_.flag_st) {
            begin(detailingsheet::Stiffener, form_.StiffenerCaption);
            stiffenerSheet();
            end();
        }
        begin(detailingsheet::Forces, form_.ForcesCaption);
        forces();
        end();
        return result_;
    }

private:
    const TJointData& j_;
    std::string filter_;
    const TDetailingForm& form_;
    TDetailingResult result_;
    std::string Error, Warning, Errors, Warnings, NotComplete, NotSelected, NotGiven,
        See, Or, Required, Tip;

    // Sheet state.
    bool active_ = false, findings_ = false;
    // The sheet's findings and hints as they are written, and where its text begins.
    bool inBlock_ = false;
    std::vector<std::string> blockLines_;
    std::size_t blockStart_ = 0;
    std::string caption_;  // of the sheet being written
    int sheetErrors_ = 0, sheetWarnings_ = 0;

    // Run quantities [mm].
    double cosB_ = 1, mc_ = 0, mb_ = 0, w_ = 0, s_ = 0;
    // The bolt's distance m to the column web and to the beam web, doubled and taken from
    // the gauge: the web with 0.8 of its root radius or weld leg on either side, where the
    // T-stubs of the calculation put their yield lines.
    double mcGauge_ = 0, mbGauge_ = 0;
    int n_ = 0;
    std::vector<double> Z_;  // Z_[0] = 0, Z_[i] row i below the plate's top
    bool column_ = false;

    static std::string text(const char* key) { return LangText("CheckData", key); }

    void line(const std::string& l)
    {
        if (!active_)
            return;
        result_.Text += l + "\n";
        if (inBlock_)
            blockLines_.push_back(l);
    }
    // A sheet's heading is bold where findings follow it; a sheet without any reads
    // "<caption>... OK." as plain as the components' sheets do.
    void finding()
    {
        if (active_ && !findings_)
            result_.Text += "2\\pard\\plain\\fs20\\b " + caption_ + "...\\par \n";
        findings_ = true;
    }
    // A finding counts where it is written: a check of one page (or a part whose own
    // checks failed already) neither lists nor counts the findings of the others, so
    // the totals never name errors that the report does not show.
    void error(const std::string& t)
    {
        if (!active_)
            return;
        ++result_.Errors;
        ++sheetErrors_;
        finding();
        line("2" + std::string(Body) + "1" + Indent + " " + Error + "\\tab\\cf0 " + t);
    }
    // A finding of one of the program's own rules, told by its key of [CheckData]: the
    // library's reader's finding of the same fault is then not told again.
    void error(const char* rule, const std::string& t)
    {
        if (active_)
            result_.Rules.insert(rule);
        error(t);
    }
    void warning(const std::string& t)
    {
        if (!active_)
            return;
        ++result_.Warnings;
        ++sheetWarnings_;
        finding();
        line("3" + std::string(Body) + "2" + Indent + " " + Warning + "\\tab\\cf0 " + t);
    }
    void hint(const std::string& t)
    {
        finding();
        std::string upper = Tip;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        line("2" + std::string(Body) + "2" + Indent + " " + upper + "\\tab\\cf0 " + t);
    }
    void note(const std::string& t)
    {
        line("2" + std::string(Body) + "3" + Indent + "\\tab " + Tip + ":" + "\\tab\\cf0 " + t);
    }
    void required(const std::string& t)
    {
        // The one requirement of a plate that its own check asked already is not asked
        // twice.
        if (form_.Asked.count(t))
            return;
        line("2" + std::string(Body) + "3" + Indent + "\\tab " + Required + ":" + "\\tab\\cf0\\b " + t);
    }
    void missing(const std::string& name, bool mustBeNegative = false)
    {
        error(NotComplete + " (" + name + " " + (mustBeNegative ? GE : LE) + " 0)");
    }

    // A value of the sheet that the libraries would refuse is an error naming its field
    // (`BoundProblem`); the rules after it are not worked out with it. True when every
    // value may be calculated.
    struct Bounded {
        std::string field;
        zub::bounds::Quantity kind;
        double value;
        bool part = false;
    };
    bool bounded(std::initializer_list<Bounded> fields)
    {
        bool ok = true;
        for (const Bounded& f : fields)
            if (const std::string problem = BoundProblem(f.field, f.kind, f.value, f.part); !problem.empty()) {
                error(problem);
                ok = false;
            }
        return ok;
    }

    void begin(const char* name, const std::string& caption)
    {
        active_ = (filter_ == "all" || filter_ == name) && !form_.IncompleteSheets.count(name);
        if (active_)
            result_.Sheets.push_back(name);
        findings_ = false;
        sheetErrors_ = sheetWarnings_ = 0;
        caption_ = caption;
        blockStart_ = result_.Text.size();
        blockLines_.clear();
        line("2\\par ");
        inBlock_ = true;
    }
    void end()
    {
        inBlock_ = false;
        if (active_) {
            if (sheetErrors_ == 0 && sheetWarnings_ == 0) {
                if (form_.FoundSheets.count(result_.Sheets.back())) {
                    // The reader's findings gave this sheet's verdict.
                } else if (findings_)  // hints only: the heading line is already closed
                    result_.Text += "2\\pard\\plain\\fs20\\fi-4000\\li4000\\ri400\\tab OK\n";
                else
                    result_.Text += "2\\pard\\plain\\fs20 " + caption_ + "... OK.\n";
            } else {
                line("2\\pard\\plain\\fs20\\fi-4000\\li4000\\ri400\\tab " + Int(sheetErrors_) + " " +
                     Errors + ", " + Int(sheetWarnings_) + " " + Warnings + ".");
            }
            result_.Blocks.push_back({result_.Sheets.back(), result_.Text.substr(blockStart_), std::move(blockLines_),
                                      sheetErrors_, sheetWarnings_});
            blockLines_.clear();
        }
        active_ = false;
    }

    double tfB() const { return j_.b ? j_.b->GetTf() : 0.0; }
    double hB() const { return j_.b ? j_.b->GetH() : 0.0; }
    bool haunch() const { return j_.hb && j_.hb->Present; }

    void quantities()
    {
        cosB_ = j_.b ? std::cos(j_.b->al_deg * std::numbers::pi / 180.0) : 1.0;
        if (cosB_ == 0.0)
            cosB_ = 1.0;
        column_ = j_.c && j_.c->Present;
        if (column_) {  // an absent column's section, still held, does not count
            if (j_.c->proftyp == TMember::kRolled) {
                mc_ = j_.c->GetTw() + 2 * j_.c->GetR1();
                mcGauge_ = j_.c->GetTw() + 1.6 * j_.c->GetR1();
            } else if (j_.c->proftyp == TMember::kWelded) {
                mc_ = j_.c->GetTw() + 2 * kRoot2 * j_.c->GetA1();
                mcGauge_ = j_.c->GetTw() + 1.6 * kRoot2 * j_.c->GetA1();
            }
        }
        if (j_.b && j_.ep) {
            mb_ = j_.b->GetTw() + 2 * kRoot2 * j_.ep->awb_w;
            mbGauge_ = j_.b->GetTw() + 1.6 * kRoot2 * j_.ep->awb_w;
        }
        Z_.assign(1, 0.0);
        if (j_.ep && j_.ep->Bolts) {
            const TBoltData& g = *j_.ep->Bolts;
            w_ = g.p2[1];
            n_ = std::min(g.n1, TBoltData::MaxBolts);
            for (int i = 1; i <= n_; ++i)
                Z_.push_back(Z_[i - 1] + g.p1[i - 1]);
            s_ = g.Bolt.Washers < 1 ? g.Bolt.WidthAcrossCorners : g.Bolt.WasherDiameter;
        }
        plateQuantities();
    }

    // The program's own largest edge distance x of an end plate, which neither library
    // refuses by nor a clause of the codes sets: 12 t, at most 150 mm, and in a
    // corrosive environment 40 + 4 t [mm], so that the plate's edge stays pressed to
    // what it is bolted to. The finding's text, none where x is within it (or not given).
    static constexpr double kOwnEdgePerT = 12.0, kOwnEdgeMost = 150.0;
    static constexpr double kOwnCorrosiveEdgeBase = 40.0, kOwnCorrosiveEdgePerT = 4.0;
    double largestEdge(double t) const
    {
        return form_.Corrosive ? kOwnCorrosiveEdgeBase + kOwnCorrosiveEdgePerT * t
                               : std::min(kOwnEdgePerT * t, kOwnEdgeMost);
    }
    std::string edgeTooLarge(const std::string& label, double x, double t, const std::string& tLabel) const
    {
        if (!(x > 0 && t > 0) || !(x > largestEdge(t)))
            return {};
        if (form_.Corrosive)
            return text("Eep7") + ": " + label + " > " + Whole(kOwnCorrosiveEdgeBase) + " + " +
                   Whole(kOwnCorrosiveEdgePerT) + tLabel + " [mm]";
        if (kOwnEdgePerT * t < kOwnEdgeMost)
            return label + " > " + Whole(kOwnEdgePerT) + tLabel + " [mm]";
        return label + " > " + Whole(kOwnEdgeMost) + " [mm]";
    }

    // The end plate's fields as its page labels them: the grids' entries under their
    // headings, the plate's own boxes.
    std::string vertical(int k) const { return GridEntryName(gridVertical, k, n_); }
    static std::string horizontal(int k) { return GridEntryName(gridHorizontal, k, 2); }
    static std::string width() { return LangText("Plate", "Width"); }
    static std::string height() { return LangText("Plate", "Height"); }

    // The end plate's rules need its size, rows, bolt and the beam's flange (and a
    // column's web where there is a column); those of a row beside a flange need its
    // weld too (`flangeWeld_`), which the welds' page gives; then the rows above the
    // beam (j), within its depth (k) and below it (l), and the thickness t that limits
    // the edge distances, the column flange's where it is the thinner.
    bool plateRules_ = false;
    bool flangeWeld_ = false;
    int jRows_ = 0, kRows_ = 0;
    double t_ = 0.0;
    std::string tLabel_;
    void plateQuantities()
    {
        if (!(j_.ep && j_.ep->Bolts))
            return;
        const TPlate& ep = *j_.ep;
        const TBoltData& g = *ep.Bolts;
        bool rowsGiven = n_ > 0;
        for (int i = 0; i < n_; ++i)
            rowsGiven = rowsGiven && g.p1[i] > 0;
        const TMember* c = column_ ? j_.c.get() : nullptr;
        plateRules_ = ep.b > 0 && ep.h > 0 && ep.t > 0 && rowsGiven && g.Bolt.d > 0 && tfB() > 0 && g.p2[0] > 0 &&
                      !(c && !(c->GetTw() > 0));
        flangeWeld_ = ep.afb_w > 0;
        t_ = ep.t;
        tLabel_ = "t" + Sub("ep");
        if (c && c->GetTf() < ep.t) {
            t_ = c->GetTf();
            tLabel_ = "t" + Sub("fc");
        }
        const double pe = -ep.e;
        jRows_ = kRows_ = 0;
        for (int i = 1; i <= n_; ++i) {
            if (Z_[i] < pe)
                ++jRows_;
            else if (Z_[i] <= hB() / cosB_ + pe)
                ++kRows_;
        }
    }

    // The plate across its width: the pair of bolt columns the gauge w apart (the
    // horizontal grid's p1), each e2 from its edge, on the width b. Every rule on this
    // layout, as a set of the rules it breaks: the holes on the plate, the columns clear
    // of the webs (the distance m to the beam web's weld and to the column web's root
    // positive, where the T-stubs are calculated), the two holes of a row apart, and on a
    // moment joint the detailing rules (room for the wrench, the edge distances).
    enum AcrossRule : unsigned {
        HoleOutside = 1u << 0,
        InBeamWeb = 1u << 1,
        InColumnWeb = 1u << 2,
        WrenchBeamWeb = 1u << 3,
        WrenchColumnWeb = 1u << 4,
        WrenchGauge = 1u << 5,
        EdgeTooLarge = 1u << 6,
        PlateNarrow = 1u << 7,
        FlangeNarrow = 1u << 8,
        EdgeShort = 1u << 9,
        FlangeEdgeShort = 1u << 10,
        HolesOverlap = 1u << 11,
        SimpleRules = 1u << 12,  // a simple joint's rules across (SimpleHeaderAcross)
    };
    static constexpr unsigned DetailingRules = ~(HoleOutside | InBeamWeb | InColumnWeb | HolesOverlap);

    bool columnNarrower(double bp) const { return column_ && j_.c->GetB() < bp; }
    /// The design code's least distance from a bolt to the edge of its plate or flange,
    /// the one rule the moment library's reader takes too (the same in Eurocode 3 and
    /// DIN 18800-1).
    double leastEdge() const
    {
        return zub::holes::leastEdgeDistance(zub::holes::DesignCode::Eurocode3, j_.ep->Bolts->Bolt.d0);
    }
    /// The bolts `w` apart on a plate or flange `width` wide lie closer to its edges.
    bool shortOfEdge(double width, double w) const { return zub::holes::shortOf((width - w) / 2, leastEdge()); }
    /// The edge distance that the largest-edge rule measures: from the column flange's
    /// edge where the column is the narrower.
    double measuredEdge(double bp, double e2) const
    {
        return columnNarrower(bp) ? e2 - (bp - j_.c->GetB()) / 2 : e2;
    }

    unsigned across(double bp, double e2, double w) const
    {
        unsigned broken = 0;
        const TBoltData& g = *j_.ep->Bolts;
        const double d0 = g.Bolt.d0;
        if (zub::holes::pastEdge(e2, d0) || zub::holes::pastEdge(bp - e2 - w, d0))
            broken |= HoleOutside;
        if (zub::holes::overlap(w, d0))
            broken |= HolesOverlap;
        if (j_.Framing == 1) {
            const TSimpleAcross a = SimpleHeaderAcross(j_, form_.DesignCode, bp, e2, w);
            if (a.pitchShort || a.inWelds || a.inRoots || a.edgeShort)
                broken |= SimpleRules;
            return broken;
        }
        // The holes clear of the beam web's weld and, where the plate is bolted to the
        // column's flange, of the column web's root, as the library's reader asks.
        const TEndPlateBesideWebs webs = EndPlateBesideWebs(j_, w);
        if (webs.beam.shortOf())
            broken |= InBeamWeb;
        if (webs.column.shortOf())
            broken |= InColumnWeb;
        if (!plateRules_)
            return broken;
        // Beyond here the program's own detailing rules, which the library does not
        // refuse by (room for the wrench, the edge distances' largest): their findings
        // say so.
        const TMember* c = column_ ? j_.c.get() : nullptr;
        // The program's own wrench rule: the washer (or the nut) within the distance m
        // from the bolt to the web that the column flange's and the end plate's T-stubs
        // are calculated with (EN 1993-1-8, figure 6.2: 0.8 r or 0.8 a·√2 from the web):
        // m = (w - mGauge) / 2 >= s / 2.
        if (kRows_ > 0 && s_ > w - mbGauge_ && mbGauge_ >= mcGauge_)
            broken |= WrenchBeamWeb;
        if (c && c->strong && s_ > w - mcGauge_ && mcGauge_ > mbGauge_)
            broken |= WrenchColumnWeb;
        if (kRows_ == 0 && !c && w < s_)
            broken |= WrenchGauge;
        const double x = measuredEdge(bp, e2);
        if (x > 0 && t_ > 0 && x > largestEdge(t_))
            broken |= EdgeTooLarge;
        const double bc = c ? c->GetB() : 0.0;
        if (s_ / 2 > 1.5 * d0) {
            if (c && bc >= bp && bp < w + s_)
                broken |= PlateNarrow;
            else if (c && bc < bp && bc < w + s_)
                broken |= FlangeNarrow;
            else if (!c && bp < w + s_)
                broken |= PlateNarrow;
        } else if (c && c->strong) {
            if (bc >= bp && shortOfEdge(bp, w))
                broken |= EdgeShort;
            else if (bc < bp && shortOfEdge(bc, w))
                broken |= FlangeEdgeShort;
        } else if (shortOfEdge(bp, w)) {
            broken |= EdgeShort;
        }
        return broken;
    }

public:
    /// One requirement that meets every rule across the plate: the range of e2 on the
    /// plate as wide as it is, else the width from which one is found, with that range
    /// (whole millimetres, each tried against the rules). Empty where no width up to 2 m
    /// more holds one.
    std::string AcrossRequirement() const
    {
        if (!(j_.ep && j_.ep->Bolts && j_.ep->b > 0))
            return {};
        const double bp = j_.ep->b;
        const auto range = [this](double b, int& lo, int& hi) {
            lo = hi = 0;
            for (int e2 = 1; 2 * e2 < b; ++e2)
                if (across(b, e2, b - 2 * e2) == 0) {
                    if (lo == 0)
                        lo = e2;
                    hi = e2;
                }
            return lo > 0;
        };
        const std::string e2 = horizontal(0);
        const auto between = [&](int lo, int hi) {
            return lo == hi ? e2 + " = " + Int(lo) : Int(lo) + " " + LE + " " + e2 + " " + LE + " " + Int(hi);
        };
        int lo = 0, hi = 0;
        if (range(bp, lo, hi))
            return between(lo, hi);
        const int from = static_cast<int>(std::floor(bp)) + 1;
        for (int b = from; b <= from + 2000; ++b) {
            if (!range(b, lo, hi))
                continue;
            // Wider still, the same e2 holds where no column flange narrower than the
            // plate comes to count: then "from this width on".
            bool onward = true;
            for (int wider = b + 1; wider <= b + 200 && onward; ++wider)
                for (int e = lo; e <= hi && onward; ++e)
                    onward = across(wider, e, wider - 2 * e) == 0;
            return width() + " " + (onward ? GE : std::string("=")) + " " + Int(b) + ", " + between(lo, hi);
        }
        return {};
    }

    // The plate down its height: its position e (its top e below the beam's top), its
    // height, and the spacing list of the rows, s[0] = e1 above the first row, the
    // pitches, s[n] below the last row.
    struct DownLayout {
        double e = 0.0, h = 0.0;
        std::array<double, 12> s{};
    };
    DownLayout downNow() const
    {
        const TPlate& ep = *j_.ep;
        const TBoltData& g = *ep.Bolts;
        DownLayout l{ep.e, ep.h, g.p1};
        // A last edge distance not stored is what the plate leaves below the last row, by
        // the rule the input checks and the libraries share.
        l.s[static_cast<size_t>(n_)] = zub::simpledetailing::LastDistance(l.s[static_cast<size_t>(n_)], Z_[n_], l.h);
        return l;
    }

    // Every rule down the plate, as a set of the rules it breaks: the bolt group's own
    // spacing, then the detailing rules (the plate's position and the wrench beside the
    // flanges and at the edges). A plate without its one row above the beam (extended)
    // or with rows above it (flush) is judged on that alone.
    enum DownRule : unsigned {
        FirstEdgeShort = 1u << 0,
        PitchShort = 1u << 1,
        LastEdgeShort = 1u << 2,
        NoRowAbove = 1u << 3,
        TwoRowsAbove = 1u << 4,
        WrenchAtTop = 1u << 5,
        WrenchAtFlange = 1u << 6,
        FlushRowAbove = 1u << 7,
        FlushTopNear = 1u << 8,
        FlushTopInFlange = 1u << 9,
        FirstEdgeTooLarge = 1u << 10,
        RowAtUpperFlange = 1u << 11,
        WrenchPitch = 1u << 12,
        RowAtLowerFlange = 1u << 13,
        RowBelowAtFlange = 1u << 14,
        RowAtLowerEdge = 1u << 15,
        LowerEdgeAtFlange = 1u << 16,
    };
    static constexpr unsigned GroupRules = FirstEdgeShort | PitchShort | LastEdgeShort;
    struct DownCheck {
        unsigned broken = 0;
        int jRows = 0, kRows = 0;
        std::array<double, 12> Z{};  // Z[0] = 0, Z[i] row i below the plate's top
        unsigned crowded = 0;         // bit i: row i too close to row i - 1 for the wrench
    };
    /// The rules down the plate on layout `l`; with `any`, only whether one is broken.
    DownCheck down(const DownLayout& l, bool any = false) const
    {
        DownCheck r;
        const TBoltData& g = *j_.ep->Bolts;
        const double d0 = g.Bolt.d0;
        const int n = n_;
        for (int i = 1; i <= n; ++i)
            r.Z[static_cast<size_t>(i)] = r.Z[static_cast<size_t>(i - 1)] + l.s[static_cast<size_t>(i - 1)];
        if (n < 1)
            return r;
        if (EndDistanceTooShort(l.s[0], d0))
            r.broken |= FirstEdgeShort;
        for (int i = 1; i < n; ++i)
            if (PitchTooShort(l.s[static_cast<size_t>(i)], d0))
                r.broken |= PitchShort;
        if (EndDistanceTooShort(l.s[static_cast<size_t>(n)], d0))
            r.broken |= LastEdgeShort;
        if (j_.Framing == 1 || !plateRules_ || (any && r.broken != 0))
            return r;

        const auto Z = [&r](int i) { return r.Z[static_cast<size_t>(i)]; };
        // The washer beside a flange's weld, `clear` from the flange's face, and with it
        // the hole (the library's own limit, d0 in place of s, lies within).
        // (Without the flange's weld given, the rows beside it wait for it.)
        const auto washerInWeld = [this, d0](double clear, double a) {
            return flangeWeld_ && zub::holes::inWeld(clear, zub::holes::wrenchWidth(d0, s_), a);
        };
        const double af = j_.ep->afb_w, tfb = tfB() / cosB_, hb = hB() / cosB_;
        const double pe = -l.e;  // the plate's top above the beam's
        const double hh = haunch() ? j_.hb->h : 0.0;
        for (int i = 1; i <= n; ++i) {
            if (Z(i) < pe)
                ++r.jRows;
            else if (Z(i) <= hb + pe)
                ++r.kRows;
        }
        const int jRows = r.jRows, kRows = r.kRows, lRows = n - jRows - kRows;
        const double v = zub::holes::leastBearingOfFlange(tfb);  // the deepest a flush plate's top lies within the flange
        const int type = j_.ep->cod;
        if (type == 1) {
            if (jRows == 0) {
                r.broken |= NoRowAbove;
                return r;
            }
            if (jRows > 1) {
                r.broken |= TwoRowsAbove;
                return r;
            }
            if (s_ / 2 > 1.2 * d0 && s_ / 2 > Z(1))
                r.broken |= WrenchAtTop;
            if (washerInWeld(pe - Z(1), af))
                r.broken |= WrenchAtFlange;
        } else if (type == 2) {
            if (jRows > 0) {
                r.broken |= FlushRowAbove;
                return r;
            }
            if (flangeWeld_ && pe >= 0 && pe < kRoot2 * af)
                r.broken |= FlushTopNear;
            if (pe < 0 && (l.e > v || l.e < 1))
                r.broken |= FlushTopInFlange;
        }
        if (any && r.broken != 0)
            return r;
        if (Z(1) > 0 && t_ > 0 && Z(1) > largestEdge(t_))
            r.broken |= FirstEdgeTooLarge;
        // The wrench between rows: a washer wider than the code's least pitch needs its
        // own width, between every two neighbouring rows (on either side of a flange
        // too), as the library's reader asks.
        for (int i = 2; i <= n; ++i)
            if (zub::holes::washersCrowd(zub::holes::DesignCode::Eurocode3, Z(i) - Z(i - 1), d0, s_)) {
                r.broken |= WrenchPitch;
                r.crowded |= 1u << i;
            }
        if (kRows > 0) {
            if (washerInWeld(Z(jRows + 1) - pe - tfb, af))
                r.broken |= RowAtUpperFlange;
            if (washerInWeld(hb + pe - tfb - Z(jRows + kRows), af))
                r.broken |= RowAtLowerFlange;
        }
        if (lRows > 0) {
            if (washerInWeld(Z(jRows + kRows + 1) - hb - pe, af))
                r.broken |= RowBelowAtFlange;
            if (l.h < Z(n) + s_ / 2)
                r.broken |= RowAtLowerEdge;
        } else {
            // Below the flange by a_f sqrt2 at least, or the plate's lower edge within the
            // flange, 1 mm to v above its underside.
            const double eLow = l.h - pe - hb - hh;
            if ((flangeWeld_ && eLow >= 0 && eLow < kRoot2 * af) || (eLow < 0 && (-eLow > v || -eLow < 1)))
                r.broken |= LowerEdgeAtFlange;
        }
        return r;
    }

    // The bound of the entry that places `row` (e1, or the pitch above it) at which the
    // washer the wrench turns, and with it the hole, clears the weld of the flange whose
    // face on the row's side lies `face` below the plate's top: the one rule by which
    // the library's reader moves a row out of a flange's weld, asked of the washer
    // (": Vertical p1 at least 126.45 mm", as the reader's finding says a bound). None
    // where no distance of the row's own clears it.
    std::string rowBeside(int row, double face, bool flangeAbove, bool upper) const
    {
        zub::flangerows::PlateRows rows{j_.ep->h, {}};
        for (int i = 1; i <= n_; ++i)
            rows.depths.push_back(Z_[static_cast<size_t>(i)]);
        if (row < 1 || row > n_)
            return {};
        const double d0 = j_.ep->Bolts->Bolt.d0;
        const auto r = zub::flangerows::washerInWeld(rows, row, {face, flangeAbove, upper, j_.ep->afb_w},
                                                     zub::holes::wrenchWidth(d0, s_));
        // A row moved up no nearer the plate's top or the row above than the code and the
        // washers let it: a bound that breaks those is no bound to type.
        using zub::holes::DesignCode;
        const double least = row == 1 ? zub::holes::leastEdgeDistance(DesignCode::Eurocode3, d0)
                                      : zub::holes::leastRowPitch(DesignCode::Eurocode3, d0, s_);
        if (!r || !(r->bound > 0.0) || (!r->flangeAbove && zub::holes::shortOf(r->bound, least)))
            return {};
        return ": " + FieldBoundText(vertical(row - 1), r->flangeAbove, r->bound);
    }

    // An entry of the plate down its height that a requirement names: the plate's
    // position, its height, or entry k of the vertical grid.
    static constexpr int Position = -2, HeightField = -1;
    std::string downName(int field) const
    {
        return field == Position ? std::string("e") : field == HeightField ? height() : vertical(field);
    }

    // The typings of the vertical grid's entries so far (0 where not typed), and how many
    // the group has had.
    struct Typings {
        std::array<unsigned, 12> at{};
        unsigned count = 0;
    };
    // The index of the plate's vertical grid in the bolt group's per-direction records.
    size_t verticalDirection() const
    {
        return static_cast<size_t>(std::clamp(j_.ep->Bolts->DirectionShown(gridVertical), 1, 2) - 1);
    }
    Typings typingsNow() const
    {
        const TBoltData& g = *j_.ep->Bolts;
        return {g.Typed[verticalDirection()], g.Typings};
    }

    // The layout with `field` typed as x (the newest of `typed`), completed by the rule
    // the page's vertical grid completes itself by: an entry not typed gives way, else
    // the one typed longest ago; the height typed alike. False where nothing may give way.
    bool typeDown(DownLayout& l, Typings& typed, int field, double x) const
    {
        if (field == Position) {
            l.e = x;
            return true;
        }
        int typedIndex = -1;
        if (field == HeightField) {
            l.h = x;
        } else {
            l.s[static_cast<size_t>(field)] = x;
            typed.at[static_cast<size_t>(field)] = ++typed.count;
            typedIndex = field;
        }
        double sum = 0.0;
        for (int k = 0; k <= n_; ++k)
            sum += l.s[static_cast<size_t>(k)];
        if (std::abs(sum - l.h) <= 1e-6)
            return true;
        // A height the editor derived from the entries follows them.
        const TBoltData& g = *j_.ep->Bolts;
        const size_t d = verticalDirection();
        if (typedIndex >= 0 && g.ExtentDerived[d] && g.SetOwnerExtent[d]) {
            l.h = sum;
            return true;
        }
        // The end plate's rows are never paired about an axis; no entry gives way
        // below its least, as in the grid.
        return GiveWay(l.s, typed.at, n_, l.h, false, typedIndex, false, SpacingLeast(g.Bolt.d0)).room;
    }

public:
    /// One requirement that meets every rule down the plate: the entry that the first
    /// rule broken names (else the first entry that serves), with every whole millimetre
    /// at which the plate then breaks none, as ranges; else that entry at one value and
    /// then another entry's ranges. Empty where none serves.
    std::string DownRequirement() const
    {
        if (!(j_.ep && j_.ep->Bolts && n_ >= 1 && j_.ep->h > 0))
            return {};
        const DownLayout now = downNow();
        const DownCheck check = down(now);
        // The entries each broken rule names, in the order the findings come.
        const int n = n_, jRows = check.jRows, kRows = check.kRows;
        int shortPitch = 1;
        while (shortPitch < n - 1 && !PitchTooShort(now.s[static_cast<size_t>(shortPitch)], j_.ep->Bolts->Bolt.d0))
            ++shortPitch;
        const std::pair<unsigned, int> names[] = {
            {FirstEdgeShort, 0},
            {PitchShort, shortPitch},
            {LastEdgeShort, HeightField},
            {NoRowAbove, Position},
            {TwoRowsAbove, 1},
            {WrenchAtTop, 0},
            {WrenchAtFlange, 0},
            {FlushRowAbove, 0},
            {FlushTopNear, Position},
            {FlushTopInFlange, Position},
            {FirstEdgeTooLarge, 0},
            {RowAtUpperFlange, jRows},
            {WrenchPitch, check.crowded == 0 ? 0 : std::countr_zero(check.crowded) - 1},
            {RowAtLowerFlange, std::max(jRows + kRows - 1, 0)},
            {RowBelowAtFlange, jRows + kRows},
            {RowAtLowerEdge, HeightField},
            {LowerEdgeAtFlange, HeightField},
        };
        std::vector<int> fields;
        const auto add = [&fields](int f) {
            if (std::find(fields.begin(), fields.end(), f) == fields.end())
                fields.push_back(f);
        };
        for (const auto& [rule, field] : names)
            if (check.broken & rule)
                add(field);
        for (int k = 0; k < n; ++k)
            add(k);
        add(HeightField);
        add(Position);
        add(n);

        const double sumRows = Z_[n];
        // The values tried: an entry up to the plate's height, the height up to 2 m more,
        // the position from a plate's height above the beam to as far below. (Whole
        // millimetres within 20 m: a size the check refuses still gives no endless search.)
        const auto mm = [](double x) {
            return std::isfinite(x) ? static_cast<int>(std::clamp(std::ceil(x), 0.0, 20000.0)) : 0;
        };
        const auto valuesTried = [&](int field) {
            std::pair<int, int> span{1, mm(std::max(now.h, sumRows))};
            if (field == HeightField)
                span.second += 2000;
            if (field == Position) {
                span.second = mm(now.h + hB() / cosB_ + (haunch() ? j_.hb->h : 0.0));
                span.first = -span.second;
            }
            return span;
        };
        // Every whole millimetre of `field` at which the plate, typed from `from`, breaks
        // no rule, as the requirement names them, one alternative each range; none where
        // no value serves.
        const auto asked = [&](int field, const DownLayout& from, const Typings& typedFrom) {
            const auto [lo, hi] = valuesTried(field);
            std::vector<std::pair<int, int>> ranges;
            for (int x = lo; x <= hi; ++x) {
                DownLayout typed = from;
                Typings typings = typedFrom;
                if (!typeDown(typed, typings, field, x) || down(typed, true).broken != 0)
                    continue;
                if (!ranges.empty() && ranges.back().second == x - 1)
                    ranges.back().second = x;
                else
                    ranges.push_back({x, x});
            }
            const std::string name = downName(field);
            std::vector<std::string> alternatives;
            for (const auto& [from, to] : ranges) {
                if (from == to)
                    alternatives.push_back(name + " = " + Int(from));
                else if (to == hi && field != Position)
                    alternatives.push_back(name + " " + GE + " " + Int(from));
                else if (from == lo && field == Position)
                    alternatives.push_back(name + " " + LE + " " + Int(to));
                else
                    alternatives.push_back(Int(from) + " " + LE + " " + name + " " + LE + " " + Int(to));
            }
            return alternatives;
        };
        // The alternatives, each after what is typed before it.
        const auto either = [this](const std::vector<std::string>& alternatives, const std::string& before) {
            std::string need;
            for (const std::string& alternative : alternatives)
                need += (need.empty() ? "" : "  " + Or + "  ") + before + alternative;
            return need;
        };
        for (const int field : fields)
            if (const auto alternatives = asked(field, now, typingsNow()); !alternatives.empty())
                return either(alternatives, "");

        // No entry serves alone where the one that gives way to it pulls a row back (every
        // entry typed, the one typed longest ago taking up the change): then the entry
        // that the first rule broken names comes first, at the value nearest to it now that
        // meets that rule, and another entry after it.
        unsigned firstRule = 0;
        int firstField = Position;
        for (const auto& [rule, field] : names)
            if ((check.broken & rule) && firstRule == 0)
                firstRule = rule, firstField = field;
        if (firstRule == 0)
            return {};
        const double current = firstField == Position      ? now.e
                               : firstField == HeightField ? now.h
                                                           : now.s[static_cast<size_t>(firstField)];
        const auto [lo, hi] = valuesTried(firstField);
        const int at =
            std::isfinite(current) ? static_cast<int>(std::clamp(std::round(current), 1.0 * lo, 1.0 * hi)) : lo;
        for (int step = 0; step <= hi - lo; ++step)
            for (int side = step == 0 ? 1 : 0; side < 2; ++side) {
                const int x = side == 0 ? at - step : at + step;
                if (x < lo || x > hi)
                    continue;
                DownLayout first = now;
                Typings typings = typingsNow();
                // (A plate without its one row above the beam, or with rows above it when
                // flush, is judged on that alone: it meets no other rule yet.)
                const unsigned stops = NoRowAbove | TwoRowsAbove | FlushRowAbove;
                if (!typeDown(first, typings, firstField, x) || (down(first).broken & (firstRule | stops)) != 0)
                    continue;
                for (const int field : fields)
                    if (field != firstField)
                        if (const auto then = asked(field, first, typings); !then.empty())
                            return either(then, downName(firstField) + " = " + Int(x) + ", ");
                return {};
            }
        return {};
    }

private:
    void endPlate()
    {
        const TPlate& ep = *j_.ep;
        const TBoltData& g = *ep.Bolts;
        const double e2 = g.p2[0], bp = ep.b;
        if (!plateRules_)
            return;
        const TMember* c = column_ ? j_.c.get() : nullptr;
        const double pe = -ep.e;
        const double t = t_;
        const std::string& tLabel = tLabel_;
        // The plate's position as its page labels it: e, from the beam's top down (the
        // plate stands -e above the beam).
        const std::string aboveBeam = "-e";

        // Down the plate: each rule broken, then the one requirement that meets them all.
        const DownCheck rows = down(downNow());
        const unsigned downBroken = rows.broken & ~GroupRules;
        const int jRows = rows.jRows, kRows = rows.kRows;
        const auto requireDown = [this] {
            if (const std::string need = DownRequirement(); !need.empty())
                required(need);
        };
        if (downBroken & (NoRowAbove | TwoRowsAbove | FlushRowAbove)) {
            if (downBroken & NoRowAbove)
                error("Eep1", vertical(0) + " " + GE + " " + aboveBeam + " " + ARROW + " " + text("Eep1"));
            else if (downBroken & TwoRowsAbove)
                error("Eep2", text("Eep2"));
            else
                error("Eep6", vertical(0) + " < " + aboveBeam + " " + ARROW + " " + text("Eep6"));
            requireDown();
            return;
        }
        if (downBroken & WrenchAtTop)
            error("Eep3", text("Eep3"));
        // A row beside a flange's weld: the flanges' faces on the rows' sides, and the
        // bound of the row's own entry that clears it.
        const double tfb = tfB() / cosB_, hb = hB() / cosB_;
        if (downBroken & WrenchAtFlange)
            error("Eep4", "1. " + text("Eep4") + rowBeside(1, pe, false, true));
        if (downBroken & FlushTopNear)
            error(aboveBeam + " < a" + Sub("f") + ROOT + "2");
        if (downBroken & FlushTopInFlange)
            error("Eep20", text("Eep20"));
        if (downBroken & FirstEdgeTooLarge)
            error(edgeTooLarge(vertical(0), Z_[1], t, tLabel));
        if (downBroken & RowAtUpperFlange)
            error("Eep15", Int(jRows + 1) + ". " + text("Eep15") + rowBeside(jRows + 1, pe + tfb, true, true));
        const auto crowded = [&rows](int i) { return (rows.crowded >> i & 1u) != 0; };
        // Rows i - 1 and i closer than their washers: the pitch between them named as the
        // page labels it, with the least the library's reader asks of it too.
        const std::string pitchLeast = zub::withDecimalSign(
            zub::formatShortest(zub::momentfile::roundedBound(
                zub::holes::leastRowPitch(zub::holes::DesignCode::Eurocode3, j_.ep->Bolts->Bolt.d0, s_), true)),
            text("DecimalSign")[0]);
        const auto tooClose = [&](int i) {
            error("Eep5", vertical(i - 1) + " " + GE + " " + pitchLeast + " " + ARROW + " " + Int(i - 1) + ". & " +
                              Int(i) + ". " + text("Eep5"));
        };
        for (int i = 2; i <= jRows + kRows; ++i)
            if (crowded(i))
                tooClose(i);
        if (downBroken & RowAtLowerFlange)
            error("Eep16",
                  Int(jRows + kRows) + ". " + text("Eep16") + rowBeside(jRows + kRows, hb + pe - tfb, false, false));
        if (downBroken & RowBelowAtFlange)
            error("Eep17", Int(jRows + kRows + 1) + ". " + text("Eep17") + rowBeside(jRows + kRows + 1, hb + pe, true, false));
        for (int i = jRows + kRows + 1; i <= n_; ++i)
            if (crowded(i))
                tooClose(i);
        if (downBroken & RowAtLowerEdge)
            error("Eep18", Int(n_) + ". " + text("Eep18"));
        if (downBroken & LowerEdgeAtFlange)
            error("Eep19", text("Eep19"));
        if (downBroken != 0)
            requireDown();

        if (c && (j_.Cod_Cfg == 3 || j_.Cod_Cfg == 4) && c->e < pe) {
            error(aboveBeam + " > e" + Sub("c"));
            required("e" + Sub("c") + " " + GE + " " + Up(pe));
        }
        // Across the plate: each rule broken, then the one requirement that meets them all.
        const unsigned broken = across(bp, e2, w_) & DetailingRules;
        const std::string flangeEdge = text("Eep11") + " " + ARROW + " " + text("Eep12");
        // The gauge is the grid's middle entry: the finding names it as the page labels it.
        const std::string gauge = horizontal(1) + " " + ARROW + " ";
        if (broken & WrenchBeamWeb)
            error("Eep8", gauge + text("Eep8"));
        if (broken & WrenchColumnWeb)
            error("Eep9", gauge + text("Eep9"));
        if (broken & WrenchGauge)
            error("Eep10", gauge + text("Eep10"));
        if (broken & EdgeTooLarge)
            error(edgeTooLarge(columnNarrower(bp) ? flangeEdge : horizontal(0), measuredEdge(bp, e2), t, tLabel));
        if (broken & PlateNarrow)
            error("Eep13", text("Eep13"));
        if (broken & FlangeNarrow)
            error("Eep14", text("Eep14"));
        // The edge distance's least is the one rule the library's reader takes too: the
        // finding gives its bound as the reader's would, which is then not said again.
        if (broken & EdgeShort)
            error(horizontal(0) + " < 1" + text("DecimalSign") + "2d" + Sub("0") + " (" +
                  FieldBoundText(horizontal(0), true, leastEdge()) + "), " + See + Italic(" 6.5.1.3(1)"));
        // The bolts beside the column flange's edges: the finding gives the distance the
        // gauge leaves them. Where no e2 and plate width clear it (the gauge has no room
        // on the flange beside the column web), the column wide enough for the gauge.
        const double bc = c ? c->GetB() : 0.0;
        if (broken & FlangeEdgeShort)
            error("Eep12", text("Eep11") + ARROW + text("Eep12") + " (b" + Sub("c") + " - " + horizontal(1) + ")/2 = " +
                  figure((bc - w_) / 2) + " < 1" + text("DecimalSign") + "2d" + Sub("0") + " = " +
                  figure(leastEdge()) + " mm, " + See + Italic(" 6.5.1.3(1)"));
        if (broken != 0) {
            std::string need = AcrossRequirement();
            if (need.empty() && (broken & FlangeEdgeShort)) {
                need = "b" + Sub("c") + " " + GE + " " + Up(w_ + 2 * leastEdge()) + " " + ARROW + " " + text("Eep21");
                if (active_)
                    result_.Rules.insert("Eep21");
            }
            if (!need.empty())
                required(need);
        }
    }

    static bool chosen(const std::unique_ptr<TMetal>& m)
    {
        return m && (m->IsUserMaterial ? !m->UserName.empty() : m->GradeChosen(0));
    }

    /// A plate's user-defined strengths that the libraries refuse, named after the
    /// plate's material field.
    void ownStrengths(const std::unique_ptr<TMetal>& m, const std::string& label)
    {
        if (!m)
            return;
        for (const TStrengthFinding& f : OwnStrengthFindings(*m, true, form_.DesignCode == 2)) {
            if (f.notGiven)
                missing(label + ": " + f.text);
            else
                error(label + ": " + f.text);
        }
    }

    /// The least and the most width of a backing plate at the edge distance `e2`: from
    /// the column web's root to its edge, e2 beyond the bolt, 3 mm less to 2 mm more.
    std::pair<double, double> backingPlateWidth(double e2) const
    {
        return {(w_ - mc_) / 2 + e2 - 3, (w_ - mc_) / 2 + e2 + 2};
    }

    /// The value of the backing plates' page that meets the rules below where it is not
    /// given, worked out with the others as given, or as required where they are not
    /// given either: "l >= 269", "75 <= b <= 79"; the least any plate has (1 mm) where the
    /// bolts the rules count from are not given yet.
    std::string backingPlateAsked(const char* field) const
    {
        const std::string name = field[1] ? std::string(1, field[0]) + Sub(field + 1) : std::string(field);
        const TBoltData* g = j_.ep ? j_.ep->Bolts.get() : nullptr;
        const bool rows = n_ > 0 && Z_[n_] > 0 && g && g->Bolt.d > 0 && g->Bolt.d0 > 0;
        const double bc = j_.c ? j_.c->GetB() : 0.0;
        const bool across = rows && bc > w_ && w_ > 0;
        const std::string fallback = name + " " + GE + " 1";
        const std::string f(field);
        if (f == "t" || (!rows && f != "e2") || (f == "e2" && !across))
            return fallback;
        const double d = g->Bolt.d, d0 = g->Bolt.d0;
        const double e1Least = std::ceil(2 * d0);
        const double e1 = j_.e1_bp > 0 && j_.e1_bp >= 2 * d ? j_.e1_bp : e1Least;
        const double e2Least = across ? std::ceil((bc - w_) / 2) : 0.0;
        if (f == "e1")
            return name + " " + GE + " " + Whole(e1Least);
        if (f == "e2")
            return name + " " + GE + " " + Whole(e2Least);
        if (f == "b") {
            if (!across)
                return fallback;
            const double e2 = j_.e2_bp > 0 && j_.e2_bp >= (bc - w_) / 2 ? j_.e2_bp : e2Least;
            const auto [least, most] = backingPlateWidth(e2);
            return Up(least) + " " + LE + " b " + LE + " " + Down(most);
        }
        // The shortest plate that keeps every row 2 d0 clear of its lower edge.
        double length = std::ceil(e1 + 2 * d0);
        for (int tries = 0; tries < 100000 && rowAtEdge(e1, length, d0) != 0; ++tries)
            length += 1.0;
        return name + " " + GE + " " + Whole(length);
    }

    void backingPlateSheet()
    {
        if (!chosen(j_.MatBp))
            error(form_.MatBpLabel + " " + NotSelected);
        ownStrengths(j_.MatBp, form_.MatBpLabel);
        // A value not given is named as the page names it, with the value it asks.
        const struct {
            const char* field;
            const char* word;
            double value;
        } values[] = {{"l", "BpLength", j_.h_bp}, {"b", "BpWidth", j_.b_bp}, {"t", "BpThickness", j_.t_bp},
                      {"e1", "BpEndDistance", j_.e1_bp}, {"e2", "BpEdgeDistance", j_.e2_bp}};
        for (const auto& v : values)
            if (v.value <= 0) {
                const std::string name = v.field[1] ? std::string(1, v.field[0]) + Sub(v.field + 1) : v.field;
                error(LangFormat("CheckData", "ValueNotGiven", {text(v.word), name}));
                required(backingPlateAsked(v.field));
            }
        using Q = zub::bounds::Quantity;
        if (!bounded({{"l", Q::Size, j_.h_bp, true}, {"b", Q::Size, j_.b_bp, true}, {"t", Q::Thickness, j_.t_bp, true},
                      {"e" + Sub("1"), Q::Size, j_.e1_bp}, {"e" + Sub("2"), Q::Size, j_.e2_bp}}))
            return;
        const TBoltData* g = j_.ep ? j_.ep->Bolts.get() : nullptr;
        if (!(j_.h_bp > 0 && j_.b_bp > 0 && j_.e1_bp > 0 && j_.e2_bp > 0 && n_ > 0 && Z_[n_] > 0 && g &&
              g->Bolt.d > 0))
            return;
        const double bc = j_.c ? j_.c->GetB() : 0.0, d = g->Bolt.d, d0 = g->Bolt.d0;
        const std::string clause = ", " + See + Italic(" J.3.2.3(2)");
        // The width hangs on e2 (the plate reaches from the column web's root to its
        // edge, e2 beyond the bolt), the rows' distances to the lower edge on e1: each
        // requirement is worked out with the other distance as required, so that both,
        // typed, meet every rule.
        const double e2Least = std::ceil((bc - w_) / 2);
        const bool e2Short = (bc - w_) / 2 > j_.e2_bp;
        const double e2 = e2Short ? e2Least : j_.e2_bp;
        const auto [c1, c2] = backingPlateWidth(j_.e2_bp);
        const auto [c1Need, c2Need] = backingPlateWidth(e2);
        const bool widthOff = j_.b_bp < c1 || j_.b_bp > c2;
        const bool widthOffAfter = j_.b_bp < c1Need || j_.b_bp > c2Need;
        if (e2Short)
            error(text("Ebp1") + clause);
        if (widthOff)
            error(text("Ebp2") + clause);
        if (e2Short || widthOff) {
            std::string need;
            if (e2Short)
                need = "e" + Sub("2") + " " + GE + " " + Whole(e2Least);
            if (widthOffAfter)
                need += std::string(need.empty() ? "" : ", ") + Up(c1Need) + " " + LE + " b " + LE + " " + Down(c2Need);
            required(need);
        }
        const bool e1Short = j_.e1_bp < 2 * d;
        const double e1 = e1Short ? std::ceil(2 * d0) : j_.e1_bp;
        const TEdgeFinding now = lowerEdge(j_.e1_bp, j_.h_bp, d0), after = lowerEdge(e1, j_.h_bp, d0);
        if (e1Short)
            error(text("Ebp3") + ": e" + Sub("1") + " < 2d , " + See + Italic(" J.3.2.3(3)"));
        if (now.row > 0) {
            // Named by the fields: the plate's length l against e1 and the row's distance
            // below the first.
            const std::string below = now.row > 1 ? " + " + Whole(Z_[now.row] - Z_[1]) : "";
            if (now.above)
                error(text("Ebp5") + ": l > e" + Sub("1") + below + " - 2d" + Sub("0"));
            else
                error(text("Ebp4") + ": l < e" + Sub("1") + below + " + 2d" + Sub("0") + ", " + See +
                      Italic(" J.3.2.3(3)"));
        }
        if (e1Short || now.row > 0) {
            std::string need;
            if (e1Short)
                need = "e" + Sub("1") + " " + GE + " " + Whole(e1);
            if (after.row > 0)
                need += std::string(need.empty() ? "" : ", ") + "l " + (after.above ? LE : GE) + " " + Whole(after.length);
            required(need);
        }
    }

    // The row whose distance to the backing plate's lower edge is under 2 d0, the plate
    // l long with the first row e1 below its top: row i at v_i = e1 + Z_i - Z_1. The
    // first row counts where the plate ends within 2 d0 below it, any row where the edge
    // lies within 2 d0 of it. With such a row: whether the edge lies above it, and the
    // nearest length that puts every row 2 d0 clear (shorter where the edge lies above,
    // longer otherwise; whole millimetres).
    struct TEdgeFinding {
        int row = 0;
        bool above = false;
        double length = 0.0;
    };
    int rowAtEdge(double e1, double l, double d0) const
    {
        for (int i = 1; i <= n_; ++i) {
            const double vi = e1 + Z_[i] - Z_[1];
            if ((i == 1 && vi + 2 * d0 > l) || (vi - 2 * d0 < l && l < vi + 2 * d0))
                return i;
        }
        return 0;
    }
    TEdgeFinding lowerEdge(double e1, double l, double d0) const
    {
        TEdgeFinding f;
        f.row = rowAtEdge(e1, l, d0);
        if (f.row == 0)
            return f;
        f.above = f.row > 1 && e1 + Z_[f.row] - Z_[1] > l;
        const double step = f.above ? -1.0 : 1.0;
        double length = f.above ? std::floor(l) : std::ceil(l);
        for (int tries = 0; tries < 100000 && length > 0 && rowAtEdge(e1, length, d0) != 0; ++tries)
            length += step;
        f.length = length;
        return f;
    }

    void webPlateSheet()
    {
        if (j_.Cod_wp == 0) {
            error(noConfiguration(form_.WebPlateCaption));
        } else {
            if (!chosen(j_.MatWp))
                error(form_.MatWpLabel + " " + NotSelected);
            ownStrengths(j_.MatWp, form_.MatWpLabel);
            const std::pair<const char*, double> values[] = {
                {"h", j_.h_wp}, {"e", j_.e_wp}, {"t", j_.t_wp}, {"a", j_.a_wp}};
            for (const auto& [name, value] : values)
                if (value <= 0)
                    missing(name);
        }
        using Q = zub::bounds::Quantity;
        if (!bounded({{"h", Q::Size, j_.h_wp, true}, {"b", Q::Size, j_.b_wp, true}, {"e", Q::Size, j_.e_wp},
                      {"t", Q::Thickness, j_.t_wp, true}, {"a", Q::Thickness, j_.a_wp}}))
            return;
        if (!(j_.h_wp > 0 && j_.t_wp > 0 && j_.a_wp > 0 && j_.b_wp > 0) || !j_.MatWp || !j_.c)
            return;
        const double fyWp = j_.MatWp->GetFy(0), fyCw = j_.c->Material ? j_.c->Material->GetFy(1) : 0.0;
        const double twc = j_.c->GetTw(), t = j_.t_wp;
        if (fyWp > 0 && fyCw > 0 && std::abs(fyWp / fyCw - 1) > 0.1) {
            error(text("Ewp3") + ", " + See + Italic(" J.3.4(2)"));
            required("fy = " + Up(fyCw));
        }
        if (t < twc) {
            error(text("Ewp1") + " (t < t" + Sub("wc") + "), " + See + Italic(" J.3.4(5)"));
            required("t = " + Up(twc));
        }
        if (t > twc + 1) {
            hint(text("Twp1") + ", " + See + Italic(" J.3.4(5)"));
            required("t = " + Up(twc));
        }
        if ((j_.Cod_wp == 1 || j_.Cod_wp == 2) && j_.a_wp < t / kRoot2) {
            error(text("Ewp2") + " t/" + ROOT + "2, " + See + Italic(" J.3.4(6)"));
            required("a " + GE + " " + Up(t / kRoot2));
        }
        if ((j_.Cod_wp == 3 || j_.Cod_wp == 4) && j_.a_wp < t) {
            error(text("Ewp2") + ", " + See + Italic(" J.3.4(6)"));
            required("a " + GE + " " + Up(t));
        }
        if (fyWp > 0 && j_.b_wp > 40 * std::sqrt(235 / fyWp) * t) {
            warning(text("Ewp4") + " (b" + Sub("wp") + " > 40 " + Eps + " t" + Sub("wp") + "), " + See +
                    Italic(" J.3.4(7)"));
            note(text("Twp2"));
        }
    }

    static bool ownLength(int code) { return StiffenerLayout(code).hasLength(); }
    /// The layouts with a level at d_s above the compression one: a tension stiffener
    /// (27 among them: without d_s the calculation would put it at the compression zone)
    /// or the upper end of a diagonal, as the calculation's reader asks for it too.
    static bool needsDistance(int code) { return StiffenerLayout(code).hasDistance(); }

    /// No layout chosen on a component's page: where it is chosen, in the page's words.
    std::string noConfiguration(const std::string& component) const
    {
        return component + ": " + LangFormat("CheckData", "NoConfiguration", {LangText("ComponentInput", "CompCodes")});
    }

    /// What fits the haunch as chosen, named as the pages label it: the configurations
    /// of its state in the one layout table, or the haunch chosen the other way.
    std::string layoutsThatFit() const
    {
        const zub::stiffeners::Codes fit = zub::stiffeners::codesOf(haunch());
        return LangFormat("CheckData", haunch() ? "StiffenerLayoutsHaunch" : "StiffenerLayoutsPlain",
                          {LangText("ComponentInput", "CompCodes"), std::to_string(fit.first),
                           std::to_string(fit.last), LangText("ComponentInput", "Haunch")});
    }

    void stiffenerSheet()
    {
        const int code = j_.Cod_s;
        const bool agrees = zub::stiffeners::fitsHaunch(code, haunch());
        if (code == 0) {
            error(noConfiguration(form_.StiffenerCaption));
        } else {
            if (!agrees) {
                error(text("Est2"));
                required(layoutsThatFit());
            }
            if (!chosen(j_.MatSt))
                error(form_.MatStLabel + " " + NotSelected);
            ownStrengths(j_.MatSt, form_.MatStLabel);
            if (j_.b_s <= 0)
                missing("b");
            if (j_.t_s <= 0)
                missing("t");
            if (j_.a_s <= 0)
                missing("a");
            if (ownLength(code) && j_.l_s <= 0)
                missing("l");
            if (needsDistance(code) && j_.d_s <= 0) {
                missing("d");
                // A least beyond "more than nothing" is worth asking; that alone the
                // missing value says already.
                if (const double least = leastDistance(code); least > 1.0)
                    required("d " + GE + " " + Up(least - 1e-9) + withThickness());
            }
        }
        using Q = zub::bounds::Quantity;
        if (!bounded({{"b", Q::Size, j_.b_s, true}, {"t", Q::Thickness, j_.t_s, true}, {"a", Q::Thickness, j_.a_s},
                      {"l", Q::Size, j_.l_s}, {"d", Q::Size, j_.d_s}}))
            return;
        const TMember* c = j_.c.get();
        if (code == 0 || !agrees || !chosen(j_.MatSt) || !(j_.b_s > 0 && j_.t_s > 0 && j_.a_s > 0) || !c ||
            !(c->GetTf() > 0 && c->GetTw() > 0) || (ownLength(code) && !(j_.l_s > 0)) ||
            (needsDistance(code) && !(j_.d_s > 0)))
            return;
        const double tfb = tfB(), bb = j_.b ? j_.b->GetB() : 0.0;
        const double twc = c->GetTw(), tfc = c->GetTf(), bc = c->GetB(), hc = c->GetH();
        const double ts = j_.t_s, bs = j_.b_s;
        const std::string clause = ", " + See + Italic(" J.3.3.2(2)");
        if (ts < tfb) {
            error(text("Est1") + clause);
            required("t " + GE + " " + Up(tfb));
        }
        if ((bb - twc) / 2 > bs) {
            error("b < (b" + Sub("b") + " - t" + Sub("wc") + ")/2" + clause);
            required("b " + GE + " " + Up((bb - twc) / 2));
        }
        if (1.05 * (bc - twc) / 2 < bs) {
            warning(text("Wst1"));
            required("b " + LE + " " + Down(1.05 * (bc - twc) / 2));
        }
        if (ownLength(code) && hc - 2 * tfc < j_.l_s) {
            error(text("Est3"));
            required("l " + LE + " " + Down(hc - 2 * tfc));
        }
        if (ownLength(code) && j_.l_s < bs) {
            error(text("Est4"));
            required("l " + GE + " " + Up(bs));
        }
        // Welded to the column, the beam's tension flange pulls where it is: the tension
        // stiffener must lie opposite it, d_s from the compression one. A bolted plate
        // spreads the pull over its rows, and a layout without a level at d_s has no
        // d_s at all (its page offers none): for those the distance is free.
        if (j_.Cod_Conn == 1 && needsDistance(code)) {
            const Band band = oppositeTensionFlange();
            if (j_.d_s < band.lower || j_.d_s > band.upper) {
                error(text("Est5") + ", " + See + Italic(" J.3.3.2(3)"));
                required("d = " + Near(band.target));
            }
        }
        // The tension stiffener beside the compression one: both plates are welded to the
        // web and the flanges, and nearer than their welds allow the second cannot be put
        // in (the calculation refuses the same distance).
        const TStiffenerLayout layout = StiffenerLayout(code);
        const double tsAsked = thicknessAsked();
        if (layout.compression && layout.tension && zub::holes::stiffenersMeet(j_.d_s, tsAsked, j_.a_s)) {
            error(text("Est8"));
            required("d " + GE + " " + Up(zub::holes::leastBetweenStiffeners(tsAsked, j_.a_s) - 1e-9) +
                     withThickness());
        }
        stiffenerRows(code);
    }

    /// Where the tension stiffener lies opposite the beam's tension flange: d_s from the
    /// compression one between `lower` and `upper`, the flange's middle at `target` [mm].
    struct Band {
        double lower, upper, target;
    };
    Band oppositeTensionFlange() const
    {
        const double tfb = tfB(), hb = hB(), ts = j_.t_s;
        if (haunch()) {
            const THaunch& h = *j_.hb;
            const double cosH = h.h > 0 && h.l > 0 ? std::cos(std::atan(h.h / h.l)) : 1.0;
            return {(hb - 0.3 * tfb) / cosB_ + h.h - 0.5 * h.tf / cosH - ts / 2,
                    (hb - 0.7 * tfb) / cosB_ + h.h - 0.5 * h.tf / cosH + ts / 2, (hb - tfb / 2) / cosB_ + h.h};
        }
        return {(hb - 0.8 * tfb) / cosB_ - ts / 2, (hb - 1.2 * tfb) / cosB_ + ts / 2, (hb - tfb) / cosB_};
    }
    /// The least d_s of a layout that has one [mm]: more than nothing, the two
    /// stiffeners' welds apart where both are put in, and opposite the beam's tension
    /// flange where that is welded to the column. Typed where none is given, it clears
    /// the findings on d that follow.
    double leastDistance(int code) const
    {
        const TStiffenerLayout layout = StiffenerLayout(code);
        double least = 1.0;
        if (layout.compression && layout.tension)
            least = std::max(least, zub::holes::leastBetweenStiffeners(thicknessAsked(), j_.a_s));
        if (j_.Cod_Conn == 1)
            least = std::max(least, oppositeTensionFlange().lower);
        return least;
    }

    /// The stiffeners' thickness the report asks for: the thickness given, or the least
    /// the finding on the beam's flange asks (the whole millimetre it names). What the
    /// report asks of d depends on it, and is worked out with it so that the values
    /// typed together clear every finding.
    double thicknessAsked() const
    {
        const double tfb = tfB();
        return j_.t_s < tfb ? std::ceil(tfb) : j_.t_s;
    }
    /// Said after a requirement worked out with a thickness the report asks and the
    /// joint does not have: "  (t = 13)".
    std::string withThickness() const
    {
        return thicknessAsked() != j_.t_s ? "  (t = " + Up(thicknessAsked()) + ")" : "";
    }

    // The rows of a bolted plate beside the column's stiffeners: the wrench's washer (and
    // with it the hole the calculation holds to the same rule) clear of a stiffener's
    // weld, where the stiffener reaches the bolts across the flange. The tension
    // stiffener moves by its d, the compression one stays at the beam's flange and the
    // row moves by the entry above it.
    void stiffenerRows(int code)
    {
        const TStiffenerLayout layout = StiffenerLayout(code);
        // (A column on its weak axis takes the bolts in its web, away from the stiffeners.)
        if (!(layout.tension || layout.compression) || !column_ || !j_.c->strong || !plateRules_ || !j_.ep ||
            !j_.ep->Present || !j_.ep->Bolts)
            return;
        const double d0 = j_.ep->Bolts->Bolt.d0, width = std::max(s_, d0);
        if (!zub::holes::stiffenerReaches(w_, width, j_.c->GetTw(), j_.b_s))
            return;
        const std::vector<double> levers = rowLevers();
        const double ts = thicknessAsked();
        const double least = zub::holes::leastFromStiffener(width, ts, j_.a_s);
        // Rows are named as the end plate's grid counts them, from the plate's top.
        const auto row = [](size_t k, const char* key) {
            return LangFormat("CheckData", key, {static_cast<long long>(k) + 1});
        };
        if (layout.tension && j_.d_s > 0)
            for (size_t k = 0; k < levers.size(); ++k) {
                if (!zub::holes::inStiffenerWeld(levers[k], j_.d_s, width, ts, j_.a_s))
                    continue;
                error(row(k, "Est6"));
                const zub::holes::ClearLevels clear = zub::holes::clearLevels(levers, j_.d_s, least);
                const std::string above = "d " + GE + " " + Up(clear.above - 1e-9);
                required((clear.below > 0 ? "d " + LE + " " + Down(clear.below + 1e-9) + "  " + Or + "  " + above
                                          : above) +
                         withThickness());
                break;
            }
        // A row that the end plate's finding already names at the beam's lower flange,
        // opposite which the stiffener lies, is named there alone; where the row, moved
        // as that asks, still lies in the stiffener's weld, this finding follows.
        const DownCheck plate = down(downNow());
        const auto atLowerFlange = [&plate](int row) {
            return ((plate.broken & RowAtLowerFlange) && row == plate.jRows + plate.kRows) ||
                   ((plate.broken & RowBelowAtFlange) && row == plate.jRows + plate.kRows + 1);
        };
        if (layout.compression)
            for (size_t k = 0; k < levers.size(); ++k) {
                if (!zub::holes::inStiffenerWeld(levers[k], 0.0, width, ts, j_.a_s) ||
                    atLowerFlange(static_cast<int>(k) + 1))
                    continue;
                // A greater entry above the row lowers it.
                const zub::holes::ClearingValue v =
                    zub::holes::clearOfCompression(levers[k], j_.ep->Bolts->p1[k], -1.0, least);
                error(row(k, "Est7"));
                if (v.atLeast)
                    required(vertical(static_cast<int>(k)) + " " + GE + " " + Up(v.value - 1e-9) + withThickness());
                else
                    required(vertical(static_cast<int>(k)) + " " + LE + " " + Down(v.value + 1e-9) + withThickness());
            }
    }

    // The rows' lever arms up from the centre of compression, as the calculation takes
    // them for the column flange (common/rowlevers.h): from the middle of the beam's lower
    // flange, or of the haunch's flange, its slope that of the haunch with the beam's
    // inclination.
    std::vector<double> rowLevers() const
    {
        zub::levers::Haunch h;
        if (haunch()) {
            const double alpha = j_.b ? j_.b->al_deg * std::numbers::pi / 180.0 : 0.0;
            h = {j_.hb->h, j_.hb->tf, zub::levers::haunchAngle(j_.hb->h, j_.hb->l, alpha)};
        }
        const TBoltData& g = *j_.ep->Bolts;
        const double first =
            zub::levers::firstRow(hB() / cosB_, tfB() / cosB_, haunch() ? &h : nullptr, -j_.ep->e, g.p1[0]);
        return zub::levers::rowsBelow(first, &g.p1[1], n_);
    }

    void forces()
    {
        // Every force the calculation is handed, those worked out from the others too.
        using Q = zub::bounds::Quantity;
        const std::string neg = LangText("Results", "NegMoment") + ": ";
        const auto name = [](const char* symbol, const char* at) { return symbol + Sub(at); };
        const bool positive =
            bounded({{name("M", "b1"), Q::Moment, j_.Mb1}, {name("V", "b1"), Q::Force, j_.Vb1},
                     {name("N", "b1"), Q::Force, j_.Nb1}, {name("M", "b2"), Q::Moment, j_.GetMb2()},
                     {name("V", "b2"), Q::Force, j_.GetVb2()}, {name("N", "b2"), Q::Force, j_.GetNb2()},
                     {name("M", "c1"), Q::Moment, j_.GetMc1()}, {name("V", "c1"), Q::Force, j_.GetVc1()},
                     {name("N", "c1"), Q::Force, j_.GetNc1()}, {name("M", "c2"), Q::Moment, j_.Mc2},
                     {name("V", "c2"), Q::Force, j_.Vc2}, {name("N", "c2"), Q::Force, j_.Nc2}});
        const bool negative =
            bounded({{neg + name("M", "b1"), Q::Moment, j_.Mb1neg}, {neg + name("V", "b1"), Q::Force, j_.Vb1neg},
                     {neg + name("N", "b1"), Q::Force, j_.Nb1neg}, {neg + name("M", "b2"), Q::Moment, j_.GetMb2neg()},
                     {neg + name("V", "b2"), Q::Force, j_.GetVb2neg()}, {neg + name("N", "b2"), Q::Force, j_.GetNb2neg()},
                     {neg + name("M", "c1"), Q::Moment, j_.GetMc1neg()}, {neg + name("V", "c1"), Q::Force, j_.GetVc1neg()},
                     {neg + name("N", "c1"), Q::Force, j_.GetNc1neg()}, {neg + name("M", "c2"), Q::Moment, j_.Mc2neg},
                     {neg + name("V", "c2"), Q::Force, j_.Vc2neg}, {neg + name("N", "c2"), Q::Force, j_.Nc2neg}});
        if (!form_.ForcesGiven || !positive || !negative)
            return;
        const int sign = j_.MomentSign;
        const std::string mb = ": M" + Sub("b1"), vb = ": V" + Sub("b1") + " " + NotGiven;
        // Where all forces are given at the node (record 14 = 2), the moment library
        // calculates each moment sign's pass for its design moment and refuses a moment
        // of 0: by its own rule, the form refuses it alike, naming the moment to type.
        // The form's moment sign 4 is both signs with the interaction.
        const std::vector<int> needed = zub::momentfile::designMomentsNeeded(
            j_.Cod_forces, sign == 4 ? 3 : sign, sign == 4, /*iterative=*/false);
        const auto needs = [&needed](int record) {
            return std::find(needed.begin(), needed.end(), record) != needed.end();
        };
        // Otherwise a moment of 0 with the forces known is no fault of the input: the
        // library calculates the joint's resistance with it (as a data file handed over
        // can give it), and so does the form; the warning says that nothing is checked
        // against it and where a moment is typed. A moment of the wrong sign the library
        // refuses.
        std::string loading = LangText("MainInput", "Loading");
        std::erase(loading, '&');
        const auto noMoment = [&](const std::string& which, bool refused) {
            if (!refused) {
                warning(LangFormat("CheckData", "MomentOfNone", {which, "M" + Sub("b1"), loading}));
                return;
            }
            error(LangFormat("CheckData", "MomentNeeded", {which, "M" + Sub("b1"), loading}));
            required("M" + Sub("b1") + (which == LangText("Results", "PosMoment") ? " > 0" : " < 0"));
        };
        if (sign == 1 || sign == 3 || needs(156)) {
            const std::string pos = LangText("Results", "PosMoment");
            if (j_.Mb1 < 0)
                missing(pos + mb);
            else if (j_.Mb1 == 0)
                noMoment(pos, needs(156));
            if (std::abs(j_.Vb1) < 0.01)
                warning(pos + vb);
        }
        if (sign == 2 || sign == 3 || needs(256)) {
            const std::string neg = LangText("Results", "NegMoment");
            if (j_.Mb1neg > 0)
                missing(neg + mb, true);
            else if (j_.Mb1neg == 0)
                noMoment(neg, needs(256));
            if (std::abs(j_.Vb1neg) < 0.01)
                warning(neg + vb);
        }
        nodeBalance(sign);
    }

    // The forces in equilibrium at the node as the moment library takes them
    // (model/nodebalance.h): a sum out of balance with its terms as the forces page names
    // them. The library checks the positive moment's forces whatever sign it calculates,
    // and the negative moment's, all given, when it calculates that sign.
    void nodeBalance(int sign)
    {
        // A code of a data file handed over (the page ticks 2 or nothing) that the
        // library reads as none of its own: nothing is summed with it.
        const zub::momentfile::Record* code = zub::momentfile::recordOf(14);
        if (code && (j_.Cod_forces < code->lowest || j_.Cod_forces > code->highest)) {
            std::string loading = LangText("MainInput", "Loading");
            std::erase(loading, '&');
            error(LangFormat("CheckData", "ForcesCodeOutOfRange",
                             {static_cast<long long>(j_.Cod_forces), static_cast<long long>(code->lowest),
                              static_cast<long long>(code->highest), LangText("Loading", "LoadingKnown"), loading}));
            return;
        }
        for (const bool negative : {false, true}) {
            if (negative && !(j_.Cod_forces == 2 && (sign == 2 || sign == 3 || sign == 4)))
                continue;
            const std::string which = LangText("Results", negative ? "NegMoment" : "PosMoment");
            const std::vector<TNodeSum> sums = NodeOutOfBalance(j_, negative);
            for (const TNodeSum& sum : sums) {
                std::string terms;
                for (const TNodeSum::Term& t : sum.terms)
                    terms += std::string(t.sign < 0 ? (terms.empty() ? "-" : " - ") : (terms.empty() ? "" : " + ")) +
                             t.symbol + Sub(t.index);
                const std::string unit = std::string(" ") + sum.unit;
                error(LangFormat("CheckData", "NodeOutOfBalance",
                                 {which, terms, zub::formatShortest(std::round(sum.value * 100.0) / 100.0 + 0.0) + unit,
                                  zub::formatShortest(sum.limit) + unit}));
            }
            if (!sums.empty() && j_.Cod_forces == 1) {
                // The code that derives the forces is the page's field, as the library
                // names its record.
                std::string loading = LangText("MainInput", "Loading");
                std::erase(loading, '&');
                note(LangFormat("CheckData", "NodeForcesDerived",
                                {LangText("Loading", "LoadingKnown"), loading, "M" + Sub("b2"), "V" + Sub("c2")}));
            }
        }
    }
};

}  // namespace

TDetailingForm TDetailingForm::FromLanguage()
{
    TDetailingForm f;
    f.EndPlateCaption = LangText("Detailing", "EndPlate");
    f.BackingPlateCaption = LangText("Detailing", "BackingPlate");
    f.WebPlateCaption = LangText("Detailing", "WebPlate");
    f.StiffenerCaption = LangText("Detailing", "Stiffener");
    f.ForcesCaption = LangText("Detailing", "Forces");
    f.MatBpLabel = LangText("Detailing", "MatBp");
    f.MatWpLabel = LangText("Detailing", "MatWp");
    f.MatStLabel = LangText("Detailing", "MatSt");
    return f;
}

TDetailingResult CheckDetailingRules(const TJointData& joint, const std::string& filter,
                                     const TDetailingForm& form)
{
    return Rules(joint, filter, form).Run();
}

bool ColumnFlangeBolted(const TJointData& joint)
{
    const TMember* column = joint.c.get();
    return column && column->Present && column->strong && joint.Cod_Cfg >= 1 && joint.Cod_Cfg <= 4;
}

bool TBesideWeb::shortOf() const { return present && zub::holes::shortOf(clear, least); }

TEndPlateBesideWebs EndPlateBesideWebs(const TJointData& joint, double w)
{
    TEndPlateBesideWebs at;
    if (!(joint.ep && joint.ep->Bolts))
        return at;
    const double d0 = joint.ep->Bolts->Bolt.d0;
    if (joint.b) {
        const TMember& b = *joint.b;
        // The writer hands the library the throats only where the joint has welds of its
        // own, not optimised; else the library takes half the plates they join.
        const bool given = joint.Cod_w > 0 && !joint.WeldOptim;
        const auto throats = zub::momentfile::weldThroats(given ? joint.ep->afb_w : 0.0, 0.0,
                                                          given ? joint.ep->awb_w : 0.0, b.GetTf(), b.GetTf(),
                                                          b.GetTw());
        at.beam = {true, b.GetTw(), (w - b.GetTw()) / 2, zub::holes::leastFromWeldedFace(d0, throats.a3)};
    }
    if (ColumnFlangeBolted(joint)) {
        // The column's web as the library reads it from the file the form writes: a rolled
        // column's root radius, a welded one's throat, the other record left 0.
        const TMember& c = *joint.c;
        const bool rolled = c.proftyp == TMember::kRolled;
        const double least = zub::holes::leastFromWebFace(d0, rolled ? c.GetR1() : 0.0, rolled ? 0.0 : c.GetA1());
        at.column = {true, c.GetTw(), (w - c.GetTw()) / 2, least};
    }
    return at;
}

namespace {

// A requirement asked outside a check run, of the rules worked out as a run works them.
std::string PlateRequirement(const TJointData& joint, bool corrosive, std::string (Rules::*ask)() const,
                             int designCode = 1)
{
    TDetailingForm form;
    form.Corrosive = corrosive;
    form.DesignCode = designCode;
    Rules rules(joint, "all", form);
    rules.Prepare();
    return (rules.*ask)();
}

}  // namespace

std::string EndPlateAcrossRequirement(const TJointData& joint, bool corrosive, int designCode)
{
    return PlateRequirement(joint, corrosive, &Rules::AcrossRequirement, designCode);
}

void WarnBelowNormalGauge(TCheckData& data, const std::string& field, double gauge, double d0)
{
    namespace sd = zub::simpledetailing;
    if (!sd::BelowNormalGauge(data.DesignCode, gauge, d0))
        return;
    data.AddWarning(LangFormat("BoltGroup", "GaugeBelowNormal",
                               {field, WithScreenSeparator(zub::formatShortest(gauge)),
                                std::string(sd::NormalGaugeFormula()), checktext::AtLeastTenth(sd::NormalGauge(data.DesignCode, d0)),
                                std::string(sd::NormalGaugeClause())}));
}

TSimpleAcross SimpleHeaderAcross(const TJointData& joint, int designCode, double bp, double e2, double w)
{
    namespace sd = zub::simpledetailing;
    TSimpleAcross a;
    if (!(joint.ep && joint.ep->Bolts))
        return a;
    const TBoltData& g = *joint.ep->Bolts;
    // The hole as the code takes it: D = d + 2 (d + 3 above M24) under BS 5950-1.
    const double D = designCode == sd::CodeBS5950 ? sd::BSHoleDiameter(g.Bolt.d) : g.Bolt.d0;
    a.leastPitch = sd::LeastGauge(designCode, g.Bolt.d, D);
    a.pitchShort = sd::TooNear(w, a.leastPitch);
    std::optional<sd::TColumnWeb> column;
    if (ColumnFlangeBolted(joint)) {
        const TMember& c = *joint.c;
        column = sd::TColumnWeb{c.GetTw(), c.proftyp == TMember::kWelded, c.GetR1(), c.GetA1()};
    }
    const sd::THeaderBeside at =
        sd::HeaderBesideWebs(designCode, D, joint.b ? joint.b->GetTw() : 0.0, joint.ep->awb_w, column);
    if (joint.b) {
        a.atWeldToes = at.welds;
        a.inWelds = !sd::GaugeClears(w, a.atWeldToes);
    }
    if (column) {
        a.atColumnRoots = at.roots;
        a.inRoots = !sd::GaugeClears(w, a.atColumnRoots);
    }
    a.gaugeLeast = sd::LeastHeaderGaugeOffered(designCode, g.Bolt.d, D, at);
    a.leastEdge = sd::LeastOwnEdgeDistance(designCode, sd::BoltPart::HeaderPlate, g.Bolt.d, D);
    a.edgeShort = sd::TooNear(e2, a.leastEdge) || sd::TooNear(bp - e2 - w, a.leastEdge);
    return a;
}

std::string EndPlateDownRequirement(const TJointData& joint, bool corrosive)
{
    return PlateRequirement(joint, corrosive, &Rules::DownRequirement);
}
