// Section properties of the rolled and welded I sections that a moment joint joins: the
// section's parts, classes and bending (common/sectionbending.h, which the program's form
// takes too) and its axial resistances.
#pragma once

#include "engine/records.h"

#include "common/sectionbending.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zub::moment {

using sections::clas;
using sections::dimpro;
using sections::grossArea;
using sections::ISection;
using sections::kRolledSection;
using sections::kSigmaWeb;
using sections::kWeldedSection;
using sections::rho;
using sections::sectio;
using sections::SectionBending;
using sections::sectionBending;
using sections::sectionIsComputable;
using sections::SectionParts;

/// What `axres` finds for a section.
struct SectionAxial {
    int32_t sectionClass = 0;  //!< class in uniform compression
    double Nt = 0.0;           //!< N_t, axial resistance in tension, not divided by γM0 [N]
    double Nc = 0.0;           //!< N_c, axial resistance in compression, not divided by γM0 [N]
};

/// What a section that cannot be computed names, where it is more than a plate's symbol
/// ("tw"): its English name, which `why` gives, and the protocol text that names it in
/// the screen language.
struct SectionValueName {
    std::string_view english;
    int text;
};
inline constexpr SectionValueName kSectionCodeName{sections::names::kSectionCode, 718};
inline constexpr SectionValueName kClearWebDepthName{sections::names::kClearWebDepth, 719};
inline constexpr SectionValueName kGammaM0Name{sections::names::kGammaM0, 716};
inline constexpr SectionValueName kCompressionZoneName{sections::names::kCompressionZone, 720};
inline constexpr SectionValueName kStressRatioName{sections::names::kStressRatio, 721};
inline constexpr SectionValueName kNeutralAxisName{sections::names::kNeutralAxis, 722};
inline constexpr SectionValueName kSectionValueNames[] = {kSectionCodeName, kClearWebDepthName, kGammaM0Name,
                                                          kCompressionZoneName, kStressRatioName, kNeutralAxisName};

/// Axial resistances of the section.
bool sectionAxial(const ISection& s, SectionAxial& out, std::string* why);

// The routines that take the thirteen values one by one, as the driver and the
// components call them, are `profil`, `axres` and `talphab` of engine/steps.h.

}  // namespace zub::moment
