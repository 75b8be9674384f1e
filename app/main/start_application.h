#pragma once
// The least application the program runs until the application framework takes its place: it
// takes the single-instance lock, opens the window, shows a start page (a title and a button)
// through the window manager's page manager, and ends when the window is closed.
#include "app_entry.h"

const PLATFORM_APPLICATION& start_application();
