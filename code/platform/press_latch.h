#pragma once
// PRESS_LATCH keeps a mouse press visible to at least one frame. A quick click (a touchpad tap,
// a fast clicker, a synthetic click) can bring its press and its release in the same event
// pump; applied together they cancel out before any frame looks at the buttons. The latch says,
// event by event, whether an event may be applied in this pump: the release of a button
// pressed in the same pump waits for the next one, and so does every event after it, so that
// the order of input is kept.
#include <cstdint>

class PRESS_LATCH {
public:
    // A new pump: the frame before it has seen every button applied so far.
    void new_pump() {
        pressed_in_pump = 0;
        holding = false;
    }
    // A button event (button_bit 0 for buttons the program does not track).
    bool admit_button(uint32_t button_bit, bool down) {
        if (holding) return false;
        if (down) {
            pressed_in_pump |= button_bit;
            return true;
        }
        if (pressed_in_pump & button_bit) holding = true;
        return !holding;
    }
    // Any other event.
    bool admit_other() const { return !holding; }
    bool is_holding() const { return holding; }

private:
    uint32_t pressed_in_pump = 0;
    bool holding = false;
};
