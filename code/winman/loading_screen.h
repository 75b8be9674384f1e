#pragma once
// The start-up loading screen: the background (or a plain colour) with the loading text, the
// maker's logo and the game's logo, shown as a function-only page while the rest of the
// start-up runs in its monitor. It is shown once per run.
#include <cstdint>

#include "image.h"

class WM_PAGE_MANAGER;

using LOADING_COMPLETION = int32_t (*)();

// Composes the picture and registers the page in the page manager's current area. A colour with
// an opaque alpha fills the picture; otherwise the picture starts as background image 0. A
// first transition value other than 0 fades the first pages in and sets the transition time; a
// final value other than 0 becomes the transition time once the screen ends.
void show_loading_screen(LOADING_COMPLETION completion, uint32_t colour, int32_t delay_seconds,
                         int32_t first_transition, int32_t final_transition);
void loading_screen_create(WM_PAGE_MANAGER* manager);
// Runs the start-up continuation on its second tick and ends the screen (the completion's
// result) once the deadline has passed; a held left button ends it at once.
int32_t loading_screen_monitor();

// The rest of the start-up, run by the loading screen (none until the application registers one).
void set_startup_continuation(void (*continuation)());

// Composes the picture into `out` at the screen's size: the colour when its alpha is opaque,
// else background image 0, with the three pictures of "$MYAPPDATA" on it (a missing one is
// left out).
void compose_loading_picture(IMAGE& out, uint32_t colour);

// The composed picture (empty outside the loading screen).
const IMAGE& loading_screen_image();
