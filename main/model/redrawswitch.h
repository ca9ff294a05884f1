// The one switch through which loaders and the input form's commit hold back redraws:
// the input form's redraw handler repaints only while it is true.
#pragma once

extern bool DrawingEnabled;

/// Holds the switch off for its lifetime and gives back the value it found, also when
/// the work in between fails; nested holds keep it off until the outermost one ends.
class TRedrawHold {
public:
    TRedrawHold() : saved_(DrawingEnabled) { DrawingEnabled = false; }
    ~TRedrawHold() { DrawingEnabled = saved_; }
    TRedrawHold(const TRedrawHold&) = delete;
    TRedrawHold& operator=(const TRedrawHold&) = delete;

private:
    bool saved_;
};
