#pragma once
// The input script of headless runs (--script FILE): one command a line, run by the headless
// message pump. Blank lines and lines starting with "#" are skipped.
//
//   move X Y                   mouse to window pixel X, Y
//   down left|right|middle     press a mouse button
//   up left|right|middle       release it
//   key NAME                   press and release a key (F1, ESC, ENTER, TAB, LEFT, A ...);
//                              modifiers join with "+": key CTRL+C, key SHIFT+TAB
//
// Modifiers also join a button: "down SHIFT+left" ... "up left" is a Shift+click (or drag).
// A combination's modifiers stay held through the frame its events are read in: a key's
// until the next frame starts, a button's until the frame after its release.
//   text WORDS                 type the rest of the line (UTF-8), one character a frame
//   wheel N                    N wheel notches (negative: towards the user)
//   wait FRAMES                let that many frames pass without input
//   snap FILE.png              write the last presented frame as a PNG
//   quit                       end the run
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum SCRIPT_COMMAND_KIND : int32_t {
    SCRIPT_NONE = 0, // blank line or comment
    SCRIPT_MOVE,
    SCRIPT_DOWN,
    SCRIPT_UP,
    SCRIPT_KEY,
    SCRIPT_TEXT,
    SCRIPT_WHEEL,
    SCRIPT_WAIT,
    SCRIPT_SNAP,
    SCRIPT_QUIT,
};

struct SCRIPT_COMMAND {
    SCRIPT_COMMAND_KIND kind = SCRIPT_NONE;
    int32_t x = 0;                  // move: x; down/up: button bit; key: virtual key; wheel, wait: the number
    int32_t y = 0;                  // move: y
    std::vector<int32_t> modifiers; // key, down, up: sided modifier keys held around it
    std::string text;               // text: the words; snap: the file
    int32_t line = 0;               // line number in the file, for messages
};

// Parses one line; false with a message ("unknown command 'jump'") when it is not a command.
bool parse_script_line(const char* line, SCRIPT_COMMAND& command, std::string& error);
// Reads a script file; blank and comment lines are left out. False with "FILE:LINE: message"
// at the first bad line or when the file cannot be read.
bool load_script_file(const char* path, std::vector<SCRIPT_COMMAND>& commands, std::string& error);

// Plays a script into the input state one frame at a time: the headless backend runs it from
// its message pump, tests run it beside their own frame loop. Snaps and the quit are handed
// to the owner.
class SCRIPT_PLAYER {
public:
    std::function<void(const SCRIPT_COMMAND& snap)> on_snap;
    std::function<void()> on_quit;

    void load(std::vector<SCRIPT_COMMAND> script);
    // Once per frame, before the frame reads its input: lets go of the modifiers whose
    // combination is over, then runs commands until one takes up this frame.
    void run_frame();
    // Every command has run (a running wait or text may still be going).
    bool finished() const { return next_command >= commands.size() && wait_frames == 0; }
    // Lets go of every modifier the script holds (end of the run).
    void release_all();

private:
    std::vector<SCRIPT_COMMAND> commands;
    size_t next_command = 0;
    size_t text_position = 0; // characters of a running "text" command already typed
    int32_t wait_frames = 0;
    std::vector<int32_t> held;      // modifiers the script holds down now
    bool release_pending = false;   // let go of them when the next frame starts
    uint32_t buttons_with_mods = 0; // buttons pressed with modifiers, not yet released

    void hold(const std::vector<int32_t>& modifiers);
    void apply(const SCRIPT_COMMAND& command);
};
