/*
 * Defines the library-wide values declared in variables.h: each starts empty, zero or none, except
 * the output language "uk" and GoverningResistance, which starts at NoResistance until a check
 * gives one.
 */
#include "variables.h"

namespace simple {

std::string CurrentSection;
std::string BaseSection;
std::string OutputLanguage = "uk";
std::string ScreenLanguage;
int DesignCode = CodeNone;
std::string ProjectCaption, ProjectClient, ProjectEngineer, ProjectDate;
int CorrEnv = 0;
TJointArray Joints;
int JointCount = 0;
double GammaM0 = 0.0, GammaM1 = 0.0, GammaM2 = 0.0, GammaMb = 0.0, GammaMw = 0.0;
double GammaMDIN = 0.0;
double GoverningResistance = NoResistance;
std::string GoverningCheck;
const zub::IniFile* OutputTexts = nullptr;
const zub::IniFile* ScreenTexts = nullptr;
std::string OkText, NokText;

}  // namespace simple
