// BS 5950-1 general checks: findings, not resistances. G001 and G002 judge whether the
// notch of the supported beam needs a stability check (beam restrained or not against
// lateral-torsional buckling), G003 whether a fin plate's fillet welds are large enough.
#pragma once

#include "bs5950/failuremode.h"

namespace simple {

/// G001: notch of a beam restrained against lateral-torsional buckling.
class TCheck_G1 : public TFailureMode {
public:
    TCheck_G1(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// G002: notch of a beam not restrained: limits, and the effective length of the beam.
class TCheck_G2 : public TFailureMode {
public:
    TCheck_G2(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double LE = 0.0;  //!< effective length of the notched beam [mm], 0 when not found
};

/// G003: fillet leg of a fin plate's welds at least 0.8 t_p.
class TCheck_G3 : public TFailureMode {
public:
    TCheck_G3(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

}  // namespace simple
