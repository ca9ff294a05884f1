// Input checks of the joint and its components. The rules are still to come; until
// then no component adds lines, and each answers whether the collector is clean.
#include "checkdata.h"
#include "cleat.h"
#include "haunch.h"
#include "jointdata.h"
#include "member.h"
#include "notch.h"
#include "plate.h"

bool TJointData::Check(TCheckData& data)
{
    return data.Clean();
}

bool TMember::Check(TCheckData& data)
{
    return data.Clean();
}

bool TNotch::Check(TCheckData& data)
{
    return data.Clean();
}

bool TPlate::Check(TCheckData& data)
{
    return data.Clean();
}

bool TCleat::Check(TCheckData& data)
{
    return data.Clean();
}

bool THaunch::Check(TCheckData& data)
{
    return data.Clean();
}
