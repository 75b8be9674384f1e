#pragma once
// Stand-in for the program's message boxes until the skinned toolkit exists: the game database
// asks its questions here, and a front end installs a handler that shows them. Without one the
// box goes to the system box handler of the trace layer and takes its default answer, so
// headless runs (tools, tests, the hosted server) never wait.
#include <cstdint>

// Answers, as the blocking message box gives them.
enum MSGBOX_ANSWER : int32_t {
    MSGBOX_OK = 0,
    MSGBOX_CANCEL = 1,
    MSGBOX_YES = 2,
    MSGBOX_NO = 3,
    MSGBOX_NO_ANSWER = 5,
};
// Kinds of box: 0 OK; 1 OK and CANCEL; 3 HELP, Yes, No and CANCEL.
enum MSGBOX_KIND : int32_t {
    MSGBOX_KIND_OK = 0,
    MSGBOX_KIND_OK_CANCEL = 1,
    MSGBOX_KIND_YES_NO_CANCEL = 3,
};

// Shows a box and returns the answer. `second_text` and `help_topic` may be null.
using MSGBOX_HANDLER = int32_t (*)(const char* title, const char* text, int32_t kind, const char* second_text,
                                   const char* help_topic);
// Replaces the handler; null restores the default.
void set_msgbox_handler(MSGBOX_HANDLER handler);

// The default answer of a box without anyone to ask: OK for kinds 0 and 1 (the recovery the
// program offers), CANCEL for kind 3 (the choice the question recommends).
int32_t msgbox_default_answer(int32_t kind);

int32_t msgbox(const char* title, const char* text, int32_t kind, const char* second_text = nullptr,
               const char* help_topic = nullptr);
// An error box titled "Error" with a second text (which may be null); the texts also go to the
// trace log under "error_msgbox". The one-text form is the toolkit stand-in's (standin_msgbox.h).
void error_msgbox(const char* text, const char* second_text);
