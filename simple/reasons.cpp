/*
 * EnglishReason finds which of five numbered ranges a reason number lies in and indexes that
 * range's table by the number's distance from the range's first number; a number in none of them
 * is passed on to the reader's English texts. ScreenQuantity runs the other way for the quantity
 * numbers only: it looks up the number whose English words match exactly and returns that reason
 * in the screen's language. Each table is a static constexpr array whose length a static_assert
 * ties to its range's bounds in reasons.h, so the numbers and the texts cannot drift apart
 * unnoticed.
 */
#include "reasons.h"

#include "olftext.h"

#include "common/simplefile.h"

#include <iterator>

namespace simple {

// The order of each table is the order of its constants in reasons.h: entry k of a table is the
// text of the range's first number plus k.
std::string_view EnglishReason(int text)
{
    // As the language file "UK" words them ([SimpleProtocol]); a test holds the two alike.
    static constexpr std::string_view texts[] = {
        "Joint %s (%s) was not calculated: %s",
        "Data error: joint %s (%s): %s",
        "Joint %s (%s): check %s could not be calculated: %s",
        "Joint %s (%s): check %s could not be calculated",
        "The data file %s was not calculated",
        "[Project] DesignCode: the design code is not 1 (Eurocode 3), 2 (DIN 18800) or 3 (BS 5950-1)",
        "[Joints] %s = %s: connection type %s is not 11 (header plate), 12 (double web cleats) or 13 (fin plate)",
        "a part has no BS 5950-1 strength",
        "its BS 5950-1 elements cannot be built: %s",
        "no BS 5950-1 check applies to it",
        "it has no connecting element",
        "its connecting element is not a plate",
        "its connecting element is not a cleat",
        "its connecting element has no bolt row or no bolt column",
        "a fin plate in a beam splice is not checked",
        "[%s] Caption = %s: the steel grade of %s has no BS 5950-1 design strength (S 275 or S 355 only)",
        "%s: %s is thicker than the BS 5950-1 design strength table (150 mm)",
        "[%s] Caption = %s: the bolt grade of %s has no BS 5950-1 shear strength (4.6, 8.8 or 10.9 only)",
        "%s reaches %s mm into the cut of the top notch",
        "%s reaches %s mm into the cut of the bottom notch",
        "the supporting member's top flange",
        "the supporting member's web",
        "the supporting member's bottom flange",
        "the supported beam's top flange",
        "the supported beam's web",
        "the supported beam's bottom flange",
        "the connecting element",
        "the end plate's bolts",
        "the bolts in the supported beam's web",
        "the bolts in the supporting member",
        "the fin plate's bolts",
        "division by zero: %s",
        "square root of a negative number: %s",
        "the result is not a number",
        "no tying strength for bolt grade \"%s\"",
        "bolt lines: the horizontal list is shorter than its count",
        "bolt rows: the vertical list is shorter than its count",
        "cleat leg: the horizontal list is shorter than its count",
        "the joint has no connecting element",
        "%s needs a fin plate",
        "%s needs a web cleat",
        "%s needs a header plate",
        "FM15 found no limit of the web block",
        "Calculation stopped: %s",
        "cannot write %s",
        "bolt row %s of %s stands %s mm from the cut of the top notch, less than %s mm",
        "bolt row %s of %s stands %s mm from the cut of the bottom notch, less than %s mm",
        "%s stand %s mm from the supported beam's end, less than %s mm",
        "bolt row %s of %s: %s = %s mm to the edge of its plate or cleat, less than %s mm",
        "%s: %s = %s mm from the cleat's heel, the holes reach into the other leg or its root "
        "(t + r = %s mm); at least %s mm",
        "1 - beta_1 of the supporting web",
        "1 - gamma_1 of the supporting web",
        "1 / 2n of the bolt group",
        "1 / n of the bolt group",
        "Ibg of the bolt group",
        "K of the bolt group",
        "L = c1 - Dh / 2 of the header plate",
        "L_b of the supported beam",
        "P_v,min of the plate",
        "P_v,min of the web",
        "P_vBC of the web",
        "T of the supported beam",
        "a / Zbg of a bolt group with one row",
        "a l of the plate",
        "a, the distance from the supporting face to the bolt line",
        "beta + alpha",
        "d_c of the supporting web",
        "lambda_LT of the fin plate",
        "p_y of the fin plate",
        "phi_LT\xB2" " - p_E p_y",
        "r_y of the supported beam",
        "t1 + e3 + gb, the lever arm of the notch",
        "t_p of the fin plate",
        "t_w of the supported beam",
        "the effective length",
        "the lever arm of the bolt group",
        "the lever arm of the fin plate",
        "the lever arm of the notch",
        "the shear resistance at the notch",
    };
    // Numbers 30 to 108 need 108 - 30 + 1 = 79 texts. A text added or dropped without its constant
    // fails the build here, instead of moving every later reason onto its neighbour's words.
    static_assert(std::size(texts) == reason::Last - reason::First + 1);
    // Numbers 109 to 119 belong to no table of this file, so they reach the reader's texts below.
    static constexpr std::string_view geometry[] = {
        "%s: %s",
        "%s; %s",
        "%s at least %s mm",
        "%s at most %s mm",
        "pitch %s of %s is %s mm, less than %s = %s mm, the least between two bolts along the load (%s)",
        "%s reaches %s mm into the top flange or its root",
        "%s reaches %s mm into the bottom flange or its root",
        "a bolt column of %s stands on the axis of the beam's web",
        "the holes of %s reach into the welds on the beam's web: the gauge %s mm is no more than "
        "t_w + 2 s + D = %s mm",
        "the holes of %s reach into the root of the supporting column's web: the gauge %s mm is no more "
        "than t_wc + 2 r_c + D = %s mm",
        "the supported beam's end stands %s mm from the supporting member, less than %s mm",
        "the beam on the other side carries alpha V_Sd = %s kN, more than V_Sd = %s kN of this one: the "
        "joint is calculated from the side with the larger shear",
        "the end plate's welds have no BS 5950-1 design strength: ElClass 35, 42 or 50 with parts of S 275 "
        "or S 355, or pw_BS above 0",
        "the header plate has no weld on the beam's web between its flanges (l_w = %s mm)",
        "%s gives %s",
        "%s gives %s, from %s",
        "%s are a single bolt, which has no lever arm for the moment of the shear's eccentricity",
        "%s at least %s",
        "%s reaches %s mm beyond the beam's depth",
        "the holes of %s stand %s mm from the edge of the supporting column's flange, less than %s mm",
    };
    // 139 - 120 + 1 = 20 texts, one for each refusal of the joint's geometry from Keyed to
    // HolesNearFlangeEdge.
    static_assert(std::size(geometry) == reason::LastGeometry - reason::FirstGeometry + 1);
    // Only 150 and 151 are in this range, so it holds just the two texts.
    static constexpr std::string_view geometryMore[] = {
        "the gauge of %s is %s mm, less than %s = %s mm, the least between two bolt lines across the load (%s)",
        "the supporting web's clear depth d_c = D - 2 (t_f + %s) = %s mm is no more than %s = %s mm, which its "
        "yield lines must span",
    };
    static_assert(std::size(geometryMore) == reason::LastGeometryMore - reason::FirstGeometryMore + 1);
    // FirstWelds and LastWelds are both 160, so the table must hold exactly one text.
    static constexpr std::string_view welds[] = {
        "the fin plate's welds are weaker than the plate: their leg s = a_w / 0.7 = %s mm is less than 0.8 t_p = "
        "%s mm (BS 5950-1)",
    };
    static_assert(std::size(welds) == reason::LastWelds - reason::FirstWelds + 1);
    // The first text refers to its arguments by index, so one section argument fills both of its
    // places, followed by fy and fu.
    static constexpr std::string_view strengths[] = {
        "Data error: [%0:s] fy = %1:s N/mm2; [%0:s] fu = %2:s N/mm2: the yield strength lies above the tensile "
        "strength, which no steel or bolt has",
        "Data error: [%s] fy = %s N/mm2: DIN 18800's weld factor alpha_w = 0.8 - (f_y - 360) / 80 * 0.1345 = %s, "
        "which takes a yield strength below %s N/mm2",
    };
    static_assert(std::size(strengths) == reason::LastStrengths - reason::FirstStrengths + 1);
    // The ranges are tried in rising order and do not overlap, so at most one of them matches. For
    // example, 124 (PitchShort) fails this test because it is above 108. It passes the next test
    // and returns geometry[124 - 120], the pitch text.
    if (text >= reason::First && text <= reason::Last)
        return texts[text - reason::First];
    if (text >= reason::FirstGeometry && text <= reason::LastGeometry)
        return geometry[text - reason::FirstGeometry];
    if (text >= reason::FirstGeometryMore && text <= reason::LastGeometryMore)
        return geometryMore[text - reason::FirstGeometryMore];
    if (text >= reason::FirstWelds && text <= reason::LastWelds)
        return welds[text - reason::FirstWelds];
    if (text >= reason::FirstStrengths && text <= reason::LastStrengths)
        return strengths[text - reason::FirstStrengths];
    // Any number outside the five ranges, for instance 20 or 115, gets the reader's wording. A
    // reader number that fell inside one of the ranges would be shadowed by this file's text.
    return zub::simplefile::EnglishText(text);
}

// The quantity texts carry no %s, so ScreenReason needs no arguments for them.
std::string ScreenQuantity(std::string_view english)
{
    // The search is linear over the 29 quantity numbers and compares whole texts. "t_p of the fin
    // plate" matches only itself; a spelling that differs in case or spacing finds nothing.
    for (int n = reason::FirstQuantity; n <= reason::LastQuantity; ++n)
        if (EnglishReason(n) == english)
            return ScreenReason(n, {});
    // With no match, the checks' English words go into the protocol unchanged rather than being
    // dropped.
    return std::string(english);
}

}  // namespace simple
