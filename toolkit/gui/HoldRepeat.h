#pragma once
// The repeat of a button held down: the first repeat 1500 ms after the press, then after
// 1500 / n ms for the n-th, never under 200 ms. The remainder is dropped at each repeat.
namespace gui {

class HoldRepeat {
public:
    // One update while held: true when a repeat is due and the finger is on the button
    // (then the repeat is counted). A repeat due while the finger is off waits for it.
    bool step(double dt, bool fingerOnButton);
    // Not held: back to the start.
    void reset();
    double next_onpress_event() const { return countdown_; }
    int proceeded_clicks() const { return repeats_; }

private:
    double countdown_ = 1500;
    int repeats_ = 0;
    bool started_ = false;
};

}  // namespace gui
