// The one switch through which loaders and the input form's commit hold back redraws:
// the input form's redraw handler repaints only while it is true.
#pragma once

extern bool DrawingEnabled;
