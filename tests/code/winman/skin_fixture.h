#pragma once
// Small skins and pictures written into the test's private folders.
#include <string>

#include "folder.h"
#include "image.h"

namespace skin_fixture {

// Writes a w x h picture of one colour as PNG.
bool write_png(const std::string& folder, const char* name, int32_t w, int32_t h, uint32_t colour);
bool write_text(const std::string& path, const std::string& text);
// A ".ss" text with every required key; `extra` lines are appended (key, tab-indented value).
std::string style_text(const char* name, const char* image_path, const char* image_filename,
                       const std::string& extra = "");
// The user's skins folder ("$MYCUSTDATA"/"skins"), created.
std::string user_skins_folder();
// A small valid skin under the user's skins folder: two style sets, constants, an image and
// colours. Returns its folder.
std::string make_small_skin(const char* name);
// Removes the compiled "skin.bin" of a skin.
void remove_skin_cache(const char* name);

} // namespace skin_fixture
