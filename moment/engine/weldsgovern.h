// Whether the beam-flange welds decide the joint's moment, as the failure mode, the
// rotation capacity and the curve all ask it.
#pragma once

namespace zub::moment {

/// The welds govern: a weld code is set and the weld moment Mw (courbes(11)) equals
/// the design moment resistance M10 (courbes(10)) within 0.1 %.
bool flangeWeldsGovern();

}  // namespace zub::moment
