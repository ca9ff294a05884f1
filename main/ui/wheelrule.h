// The mouse wheel, as on every desktop: a drop-down list or a number box takes the
// wheel only while it has the keyboard focus; under a pointer that merely passes over
// it, the wheel scrolls what holds the control (the page), and the value stays. A
// wheel never gives such a control the focus. One rule for every window of the
// program, installed on the application when it starts.
#pragma once

/// Installs the rule on the running application (once; later calls do nothing) and
/// applies it to the controls that exist already.
void InstallWheelRule();
