// Unit texts and symbol-font characters of the result and note files, as the files
// hold them: single bytes of Windows-1252.
#pragma once

namespace simple {

inline constexpr const char* Unit_mm = "mm";
inline constexpr const char* Unit_mm2 = "mm\xB2";
inline constexpr const char* Unit_cm2 = "cm\xB2";
inline constexpr const char* Unit_cm3 = "cm\xB3";
inline constexpr const char* Unit_N_mm2 = "N/mm\xB2";
inline constexpr const char* Unit_kN = "kN";
inline constexpr const char* Unit_kNm = "kNm";
inline constexpr const char* Unit_degree = "\xB0";

// Conversions for the records: the libraries compute in N, mm and N/mm².
inline constexpr double N_per_kN = 1000.0;
inline constexpr double Nmm_per_kNm = 1.0e6;
inline constexpr double mm2_per_cm2 = 100.0;
inline constexpr double mm3_per_cm3 = 1000.0;
inline constexpr double mm4_per_cm4 = 10000.0;

/// The value of 10000 mm in a bolt-distance list: no free edge or no neighbouring bolt.
inline constexpr double NoEdge = 10000.0;

}  // namespace simple
