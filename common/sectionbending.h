// Section properties of the rolled and welded I sections that a moment joint joins: the
// class, the moment resistance and the section's own values that the moment library
// calculates with, and that the program's form takes where a rule asks the beam's own
// moment resistance.
//
// A section is always given by the same thirteen plate values, in this order:
//   h, b1, b2, t1, t2, tw     depth, flange widths, flange thicknesses, web [mm]
//   fy1, fy2, fyw             yield strengths of flange 1, flange 2, web [N/mm²]
//   r                         root radius of a rolled section [mm]
//   a1, a2                    throats of the web-to-flange welds of a welded section [mm]
//   code                      1 rolled, 2 welded
// z is measured from the outer face of flange 1 (z = 0) to that of flange 2 (z = h);
// flange 1 is the compression flange in bending.
//
// Classes and effective widths follow ENV 1993-1-1 5.3 (Table 5.3.1, 5.3.5).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zub::sections {

/// Section code of the data file: a rolled or a welded I section.
inline constexpr std::int32_t kRolledSection = 1;
inline constexpr std::int32_t kWeldedSection = 2;

/// The thirteen values that describe an I section.
struct ISection {
    double h = 0.0;    //!< h, overall depth [mm]
    double b1 = 0.0;   //!< b1, width of flange 1 [mm]
    double b2 = 0.0;   //!< b2, width of flange 2 [mm]
    double t1 = 0.0;   //!< t1, thickness of flange 1 [mm]
    double t2 = 0.0;   //!< t2, thickness of flange 2 [mm]
    double tw = 0.0;   //!< tw, web thickness [mm]
    double fy1 = 0.0;  //!< fy1, yield strength of flange 1 [N/mm²]
    double fy2 = 0.0;  //!< fy2, yield strength of flange 2 [N/mm²]
    double fyw = 0.0;  //!< fyw, yield strength of the web [N/mm²]
    double r = 0.0;    //!< r, root radius (rolled) [mm]
    double a1 = 0.0;   //!< a1, web-to-flange weld throat at flange 1 (welded) [mm]
    double a2 = 0.0;   //!< a2, the same at flange 2 [mm]
    std::int32_t code = 0;  //!< 1 rolled, 2 welded

    bool operator==(const ISection&) const = default;
};

/// Eight values of the parts of a section, numbered 1 to 8.
class PartValues {
public:
    double& operator()(int i) { return v_.at(static_cast<std::size_t>(i - 1)); }
    double operator()(int i) const { return v_.at(static_cast<std::size_t>(i - 1)); }

private:
    std::array<double, 8> v_{};
};

/// The eight parts of a section, numbered 1 to 8:
///   1 flange 2, 2 flange 1, 3 web, 4 second web strip (empty until split),
///   5 / 6 the two root fillets at flange 2 / flange 1 (rolled only),
///   7 / 8 inner half of flange 2 / flange 1 over web and fillets carrying fyw − fy
///         (rolled only; plastic and axial resistances only).
struct SectionParts {
    static constexpr int kParts = 8;
    PartValues A;   //!< A(i), area of part i [mm²]
    PartValues z;   //!< z(i), centroid of part i from the face of flange 1 [mm]
    PartValues fy;  //!< fy(i), strength of part i [N/mm²]
    PartValues I;   //!< I(i), own second moment of area of part i [mm⁴]
    double d = 0.0;    //!< d, clear depth of the web between fillets or welds [mm]
};

/// What `sectionBending` finds for a section, the class included.
struct SectionBending {
    std::int32_t sectionClass = 0;  //!< greater of the classes of flange 1 (outstand) and web (bending)
    double MRd = 0.0;          //!< M_Rd = M / γM0 [N mm]
    double I = 0.0;            //!< I, second moment of area (effective for class 4) [mm⁴]
    double A = 0.0;            //!< A, area of that section [mm²]
    double zc = 0.0;           //!< z_c, its centroid from the face of flange 1 [mm]
    double zpl = 0.0;          //!< z_pl, plastic neutral axis (classes 1 and 2) [mm]
    bool neutralAxisInWeb = true;  //!< false when z_pl falls into a flange
};

/// The English names of the values that a section that cannot be computed names, where
/// it is more than a plate's symbol ("tw"), as `why` gives them.
namespace names {
inline constexpr std::string_view kSectionCode = "section code";
inline constexpr std::string_view kClearWebDepth = "clear web depth d";
inline constexpr std::string_view kGammaM0 = "gamma M0";
inline constexpr std::string_view kCompressionZone = "web compression zone s";
inline constexpr std::string_view kStressRatio = "web stress ratio psi";
inline constexpr std::string_view kNeutralAxis = "plastic neutral axis in a flange, zpl";
}  // namespace names

/// True when every plate value, strength and the clear web depth d are positive
/// (r, a1, a2 not negative) and the code is 1 or 2; else `why` names the first
/// value that is not and gives it ("tw = 0.00").
bool sectionIsComputable(const ISection& s, std::string* why);

/// Fills the parts of the section and the clear web depth d; parts 5 to 8 are
/// filled for rolled sections only.
void dimpro(const ISection& s, SectionParts& parts);

/// Adds a part (z_i, A_i, I_i) to a section (zc, A, I) by the parallel-axis rule.
void sectio(double zi, double Ai, double Ii, double& zc, double& A, double& I);

/// Class 1..4 of a plate of width c and thickness t with the slenderness limits
/// k1, k2, k3 (times ε = √(235/fy)); the limits are inclusive.
std::int32_t clas(double c, double t, double fy, std::int32_t k1, std::int32_t k2, std::int32_t k3);

/// Effective-width factor ρ of a plate of width b and thickness t with the buckling
/// factor kσ.
double rho(double b, double t, double fy, double ksigma);

/// Buckling factor kσ of a web in bending with the stress ratio ψ; ψ ≤ −2 takes the
/// value at −2; false for ψ > 0 (no tension zone), where the factor is not defined.
bool kSigmaWeb(double psi, double& ksigma);

/// Bending of the section about its strong axis: class, MRd, I, A.
/// False when the section cannot be computed (dimensions or strengths not positive,
/// unknown code, plastic neutral axis outside the web, web buckling factor undefined);
/// `why` then names the value and gives it.
bool sectionBending(const ISection& s, double gammaM0, SectionBending& out, std::string* why);

/// Area of the whole section, plates and root fillets, whatever its class: what its
/// shear area is taken from, since a web in shear stays whole where a class-4 section
/// in bending leaves part of its flange and web out [mm²].
double grossArea(const ISection& s);

}  // namespace zub::sections
