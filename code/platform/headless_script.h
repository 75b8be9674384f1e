#pragma once
// The input script of headless runs (--script FILE): one command a line, run by the headless
// message pump. Blank lines and lines starting with "#" are skipped.
//
//   move X Y                   mouse to window pixel X, Y
//   down left|right|middle     press a mouse button
//   up left|right|middle       release it
//   key NAME                   press and release a key (F1, ESC, ENTER, TAB, LEFT, A ...);
//                              modifiers join with "+": key CTRL+C, key SHIFT+TAB
//   text WORDS                 type the rest of the line (UTF-8), one character a frame
//   wheel N                    N wheel notches (negative: towards the user)
//   wait FRAMES                let that many frames pass without input
//   snap FILE.png              write the last presented frame as a PNG
//   quit                       end the run
#include <cstdint>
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
    std::vector<int32_t> modifiers; // key: sided modifier keys held around it
    std::string text;               // text: the words; snap: the file
    int32_t line = 0;               // line number in the file, for messages
};

// Parses one line; false with a message ("unknown command 'jump'") when it is not a command.
bool parse_script_line(const char* line, SCRIPT_COMMAND& command, std::string& error);
// Reads a script file; blank and comment lines are left out. False with "FILE:LINE: message"
// at the first bad line or when the file cannot be read.
bool load_script_file(const char* path, std::vector<SCRIPT_COMMAND>& commands, std::string& error);
