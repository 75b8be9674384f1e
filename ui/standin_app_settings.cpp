#include "standin_app_settings.h"

#include <cstdio>

#include "folder.h"
#include "record_file.h"

int16_t standard_line_height = 18;
uint8_t show_start_dialog = 1;
const char* online_manual_address = "https://www.zanthebaseball.com/manual/";
const char* video_tutorials_address = "https://www.zanthebaseball.com/videos/";
const char* community_forum_address = "https://www.zanthebaseball.com/forums/";
NEWS_ITEM current_news_item;
OPEN_ADDRESS_HOOK open_address_hook = nullptr;

const char* program_version_text() {
    static char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d", PROGRAM_MAJOR_VERSION, PROGRAM_MINOR_VERSION, PROGRAM_BUILD);
    return text;
}

bool open_address_in_browser(const char* address) {
    if (!address || !*address) return false;
    return open_address_hook ? open_address_hook(address) : open_in_shell(address);
}

uint8_t storyline_trace_on = 0;
DEBUG_STREAM* storyline_trace = nullptr;
OPEN_FOLDER_HOOK open_folder_hook = nullptr;

bool open_folder_in_file_browser(const FOLDER& folder) {
    return open_folder_hook ? open_folder_hook(folder) : open_folder_in_shell(folder);
}
