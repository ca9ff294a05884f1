// The equilibrium of the node as the moment library checks it, of the forces that the
// calculation hands it: the form refuses by the library's rule (common/nodeforces.h)
// what the library would refuse after Calculate.
#pragma once

#include "common/nodeforces.h"

#include <string>
#include <vector>

class TJointData;

/// The forces of one moment sign that the data file of a calculation gives (records 150
/// to 161, or 250 to 261): those of the members that the configuration has, with the
/// forces given at the node; the others 0, as the library reads them [kN, kNm].
zub::nodeforces::Forces ForcesHandedOver(const TJointData& joint, bool negative);

/// One sum of the node out of balance: its terms, each a symbol ("V") and its index
/// ("c1") with the sign it takes, its value and the residual below which it balances.
struct TNodeSum {
    struct Term {
        const char* symbol;
        const char* index;
        int sign;
    };
    std::vector<Term> terms;
    double value = 0.0;  //!< [kN] or [kNm]
    double limit = 0.0;  //!< [kN] or [kNm]
    const char* unit = "";
};

/// The sums of the node that the moment library finds out of balance for the forces of
/// one moment sign: turned into the beam's axes and, with the beams' forces given
/// (record 14 = 1), completed by the configuration as the library completes them. None
/// where no forces are given at the node. Which signs the library checks is the
/// caller's to ask: the positive moment's always, the negative moment's where all
/// forces are given and that sign is calculated.
std::vector<TNodeSum> NodeOutOfBalance(const TJointData& joint, bool negative);
