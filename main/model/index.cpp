/*
 * Fills the index window's captions and the joints box's state, then rebuilds the indexes of each
 * checked library table through the data module.
 */
#include "index.h"

#include "datmodul.h"
#include "mylib.h"

#include "common/files.h"
#include "common/numtext.h"

void TIndexRebuild::FormShow()
{
    ProfileCaption = zub::toLowerAscii(AppDir + "Profile.dbf");
    MaterialCaption = zub::toLowerAscii(AppDir + "Material.dbf");
    BoltsCaption = zub::toLowerAscii(AppDir + "Bolts.dbf");
    JointsCaption = zub::toLowerAscii(WorkDir + "Joints");
    // The file lookup ignores case. Without that file the box is also unchecked, so it cannot stay
    // checked while disabled.
    JointsEnabled = zub::fileExistsNoCase(WorkDir, "Joints");
    if (!JointsEnabled)
        Joints = false;
}

void TIndexRebuild::BtnIndexClick()
{
    if (Profile)
        dm_.Profile.RebuildIndexes();
    if (Material)
        dm_.Material.RebuildIndexes();
    if (Bolts)
        dm_.Bolts.RebuildIndexes();
}
