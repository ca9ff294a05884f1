/*
 * Starts true, so redraws run until a TRedrawHold turns them off.
 */
#include "redrawswitch.h"

bool DrawingEnabled = true;
