#pragma once
// The program-wide blocking message boxes (msgbox, error_msgbox) as every layer calls them. The
// window manager installs the real boxes at start-up (set_msgbox_front_end); without them (tools,
// tests, the hosted server) a box goes to the system box handler and takes its default answer,
// so nothing ever waits. A test or tool may answer boxes itself through set_msgbox_handler.
#include <cstdint>

// Answers a box gives.
enum MSGBOX_ANSWER : int32_t {
    MSGBOX_OK = 0, // also the answer of a box that closed by itself
    MSGBOX_CANCEL = 1,
    MSGBOX_YES = 2,
    MSGBOX_NO = 3,
    MSGBOX_NO_ANSWER = 5, // invalid call, no interface, or the box could not be made
};
// Kinds of box: the buttons it shows.
enum MSGBOX_KIND : int32_t {
    MSGBOX_KIND_OK = 0,
    MSGBOX_KIND_OK_CANCEL = 1,
    MSGBOX_KIND_YES_NO = 2,
    MSGBOX_KIND_YES_NO_CANCEL = 3, // with HELP on the left
};

// Shows a box and returns the answer once the user has given it. Title and text must be
// non-empty; `second_text` (may be null) becomes a second paragraph; `help_topic` (null or
// empty: the text) is what HELP opens; `seconds` above 0 close the box by itself with MSGBOX_OK.
int32_t msgbox(const char* title, const char* text, int32_t kind, const char* second_text = nullptr,
               const char* help_topic = nullptr, int32_t seconds = -1);
// A box titled "Error" with one OK button; the text, and the second text when not empty, go to
// the trace log under "error_msgbox" afterwards.
void error_msgbox(const char* text, const char* second_text = nullptr);

// An answering hook for tests and tools: it takes every box instead of the front end. Null
// restores the normal way.
using MSGBOX_HANDLER = int32_t (*)(const char* title, const char* text, int32_t kind, const char* second_text,
                                   const char* help_topic);
void set_msgbox_handler(MSGBOX_HANDLER handler);

// What the window manager installs: shows a box (texts already checked) and returns its answer.
using MSGBOX_FRONT_END = int32_t (*)(const char* title, const char* text, int32_t kind,
                                     const char* second_text, const char* help_topic, int32_t seconds);
void set_msgbox_front_end(MSGBOX_FRONT_END front_end);
MSGBOX_FRONT_END msgbox_front_end();

// The answer of a box with nobody to ask: OK for kinds 0 and 1 (the recovery the program offers),
// No for kind 2 and CANCEL for kind 3 (the cautious choice).
int32_t msgbox_default_answer(int32_t kind);
