// The texts of the input form's joint summary and member lists, decided without a
// widget: the summary box's caption, a member's line, the steel grades a member may
// take, a member's section in figures.
#pragma once

#include <string>
#include <vector>

class TMember;

/// " " + the joint kind ([ComponentInput] Joint, SimpleJoint or MomentJoint for framing
/// 0, 1, 2) + "  (" + the name of the code the joint is calculated to ("nil",
/// "Eurocode 3", "DIN 18800", "BS 5950" for 0..3; a moment joint of a BS 5950-1
/// project is calculated to Eurocode 3, as the result box says) + ") ".
std::string JointSummaryCaption(int framing, int designCode);

/// The member's caption, and ",  " + its material's name when both are given; a
/// user-defined material says so in the screen language (the output-language files
/// hold that text in English only).
std::string MemberSummary(const TMember& member);

/// Steel grades of the Material table for the design code: Eurocode 3 names beginning
/// with "S " (Dravok grades and 460 only when allowed), DIN 18800 all names beginning
/// with "S", BS 5950 names beginning with "S "; none for other codes.
std::vector<std::string> SteelGradeNames(int designCode, bool dravokAllowed, bool grade460Allowed);

/// The section series of the member lists: IPE, IPN, HE, HL, HD, HP, UB, UC, UBP, W,
/// H, J, S, then every further series of the section library except angles (its HEA,
/// HEB, HEM and hollow sections), in the library's order.
std::vector<std::string> SectionSeries();

/// The member's section in figures (h, b, t_w, t_f) for the cross-section page.
std::string MemberSectionText(const TMember& member);
