// Bolts of the top flange cleat in shear, component 11 (form. J.46 with 16/d_M16 = 1;
// table 6.5.3, one shear plane, two bolts a row):
//
//   k11    = n d² fub / E  [mm]
//   Fv,Rd  = f · 2n · fub As / γMb  [N],  f = 0.6 for grades 4.6, 5.6, 6.6, 8.8
//            (fyb 240, 300, 360, 640), 0.5 for 4.8, 5.8, 6.8, 10.9 and any other
#include "components/cleatrecords.h"
#include "engine/steps.h"

namespace zub::moment {

void comp11() { boltsInShear(param(6), 11, 32, 17, 18, true); }

}  // namespace zub::moment
