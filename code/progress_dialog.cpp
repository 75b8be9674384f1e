#include "progress_dialog.h"

#include <algorithm>

#include "qelm_string.h"

namespace {

PROGRESS_DIALOG_STATE state;
const PROGRESS_FRONT_END* front_end = nullptr;
PROGRESS_HINT_SOURCE hint_source = nullptr;
bool server_mode = false;

void update(bool force) {
    if (front_end && front_end->update) front_end->update(state, force);
}

void pump() {
    if (front_end && front_end->pump) front_end->pump();
}

void post_hint() {
    if (!hint_source) return;
    const char* hint = hint_source();
    if (!hint || !*hint) return;
    state.hint = hint;
    update(false);
}

void step_position() {
    state.position = std::min(state.position + 1, state.maximum);
}

} // namespace

void open_progress_dialog(const char* title, const char* second_text, int32_t maximum, bool cancel_allowed,
                          int32_t position) {
    QELM_STRING capitals(title ? title : "");
    capitals.to_upper();
    if (server_mode) return;
    if (state.open) {
        post_hint();
        state.title = capitals.c_str();
        if (state.has_message_line && second_text) state.message = second_text;
        update(true);
        state.maximum = maximum;
        state.position = 0;
        update(false);
    } else {
        state.open = true;
        state.title = capitals.c_str();
        state.message = second_text ? second_text : "";
        state.has_message_line = !state.message.empty();
        state.maximum = maximum;
        state.position = position;
        state.cancel_allowed = cancel_allowed;
        state.opened_count++;
        if (hint_source) {
            const char* hint = hint_source();
            state.hint = hint ? hint : "";
        }
        if (front_end && front_end->open) front_end->open(state);
    }
    pump();
}

void set_progress_dialog_message(const char* second_text, bool step_first) {
    if (!state.open) return;
    if (step_first) {
        step_position();
        update(false);
    }
    post_hint();
    if (state.has_message_line && second_text) {
        state.message = second_text;
        update(false);
    }
    pump();
}

void set_progress_dialog_position(int32_t position) {
    if (!state.open) return;
    post_hint();
    state.position = position;
    update(false);
}

void step_progress_dialog() {
    if (!state.open) return;
    post_hint();
    step_position();
    update(false);
    pump();
}

void close_progress_dialog() {
    if (!state.open) return;
    if (front_end && front_end->close) front_end->close();
    state.open = false;
}

bool progress_dialog_cancel_requested() {
    if (!state.open || !front_end || !front_end->cancel_requested) return false;
    return front_end->cancel_requested();
}

bool progress_dialog_is_open() {
    return state.open;
}

const PROGRESS_DIALOG_STATE& progress_dialog_state() {
    return state;
}

void set_progress_dialog_server_mode(bool on) {
    server_mode = on;
}

void set_progress_hint_source(PROGRESS_HINT_SOURCE source) {
    hint_source = source;
}

void set_progress_front_end(const PROGRESS_FRONT_END* new_front_end) {
    front_end = new_front_end;
}
