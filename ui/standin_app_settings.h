#pragma once
// Stand-in for the application framework's program-wide settings and values that the small
// dialogs read, until that framework exists (the font-size step is the toolkit's
// wm_font_size_modifier): the standard line height, the
// getting-started switch and addresses, the version text, the current news item and the help
// dialog's open flag. The framework will set these at start-up and keep them in "app.cfg".
#include <cstdint>

#include "qelm_string.h"
#include "wm_interface_settings.h"

// The program-wide text line height in pixels.
extern int16_t standard_line_height;
// The getting-started dialog's "Show this dialog upon start" setting.
extern uint8_t show_start_dialog;
// The three web addresses the getting-started dialog offers.
extern const char* online_manual_address;
extern const char* video_tutorials_address;
extern const char* community_forum_address;
// "16.7.36": the program's version as the user sees it.
const char* program_version_text();

// A news item fetched from the maker's news service.
struct NEWS_ITEM {
    int32_t id = 0;
    QELM_STRING title;
    QELM_STRING text;
    QELM_STRING link_labels[3];
    QELM_STRING link_addresses[3];
    int32_t date = 0; // yyyymmdd
    uint8_t flags = 0;
};
extern NEWS_ITEM current_news_item;

// Opens an address in the system's web browser; replaceable so that headless runs and tests
// record the address instead of starting a browser.
using OPEN_ADDRESS_HOOK = bool (*)(const char* address);
extern OPEN_ADDRESS_HOOK open_address_hook;
bool open_address_in_browser(const char* address);

class DEBUG_STREAM;
class FOLDER;
// The storyline trace: its switch and its debug channel ("storyline_trace"), made on first use.
extern uint8_t storyline_trace_on;
extern DEBUG_STREAM* storyline_trace;
// Opens a folder in the system's file browser; replaceable as the browser is.
using OPEN_FOLDER_HOOK = bool (*)(const FOLDER& folder);
extern OPEN_FOLDER_HOOK open_folder_hook;
bool open_folder_in_file_browser(const FOLDER& folder);
