// The press latch keeps a quick click from cancelling out inside one event pump.
#include "press_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_state.h"

namespace {

// One pump's events: 'D'/'U' left down/up, 'd'/'u' right down/up, 'm' a motion. Each admitted
// event is written to the result; the held ones are tried again in the next pump, as the
// window backend does, until none is left.
std::string pumps(const std::string& events) {
    PRESS_LATCH latch;
    std::vector<char> waiting(events.begin(), events.end());
    std::string result;
    for (int pump = 0; pump < 20 && !waiting.empty(); ++pump) {
        latch.new_pump();
        std::vector<char> held;
        for (char event : waiting) {
            bool admitted = event == 'm'
                                ? latch.admit_other()
                                : latch.admit_button(event == 'D' || event == 'U' ? MOUSE_LEFT : MOUSE_RIGHT,
                                                     event == 'D' || event == 'd');
            if (admitted && held.empty())
                result += event;
            else
                held.push_back(event);
        }
        result += '|';
        waiting = held;
    }
    return result;
}

} // namespace

TEST(PressLatch, a_press_is_seen_by_a_frame_before_its_release) {
    struct CASE {
        const char* events;
        const char* pumps; // what each pump applies, "|" between pumps
    };
    const CASE cases[] = {
        {"DU", "D|U|"},                        // a quick click: the release waits one frame
        {"mDUm", "mD|Um|"},                    // and what follows it waits with it, in order
        {"DUDU", "D|UD|U|"},                   // a double click becomes two clicks a frame apart
        {"D", "D|"},                           // a press alone, or a release of an older press, goes at once
        {"U", "U|"},         {"DuU", "Du|U|"}, // a release of another button held since before goes too
        {"DdUu", "Dd|Uu|"},                    // both buttons pressed, then released in the next pump
    };
    for (const CASE& c : cases)
        EXPECT_EQ(pumps(c.events), c.pumps) << c.events;
}
