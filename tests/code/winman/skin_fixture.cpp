#include "skin_fixture.h"

#include <filesystem>

#include "skin_records.h"
#include "test_support.h"

namespace skin_fixture {

bool write_png(const std::string& folder, const char* name, int32_t w, int32_t h, uint32_t colour) {
    std::filesystem::create_directories(folder);
    IMAGE image(w, h);
    image.clear(colour, true);
    return image.save_file((folder + "/" + name).c_str());
}

bool write_text(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return zb_test::write_file_bytes(path, text);
}

std::string style_text(const char* name, const char* image_path, const char* image_filename,
                       const std::string& extra) {
    std::string text;
    auto add = [&](const char* key, const std::string& value) {
        text += std::string(key) + "\n\t" + value + "\n";
    };
    if (name) add("name", name);
    if (image_filename) add("image_filename", image_filename);
    if (image_path) add("image_path", image_path);
    add("shading_type", "2");
    add("fg_colour", "#FF102030");
    add("bg_colour", "#FF405060");
    add("fading_colour", "#FF708090");
    add("highlight_colour", "#FFA0B0C0");
    add("highlight_text_colour", "#FFD0E0F0");
    add("active_colour", "#FF010203");
    add("visible", "1");
    add("shading_flags", "7");
    add("font_id", "3");
    add("font_x_sz", "12");
    add("font_y_sz", "14");
    const char* shorts[] = {"border_left_gap",
                            "border_right_gap",
                            "border_top_gap",
                            "border_bottom_gap",
                            "cell_left_gap",
                            "cell_right_gap",
                            "cell_top_gap",
                            "cell_bottom_gap",
                            "x_spacing",
                            "y_spacing",
                            "scrollbar_button_width",
                            "scrollbar_slider_width",
                            "grid_scrollbar_width",
                            "grid_two_tone_value"};
    int value = 1;
    for (const char* key : shorts)
        add(key, std::to_string(value++));
    return text + extra;
}

std::string user_skins_folder() {
    FOLDER folder;
    folder.set("$MYCUSTDATA", true);
    folder.enter("skins", true);
    return folder.path;
}

std::string make_small_skin(const char* name) {
    std::string skin = user_skins_folder() + "/" + name;
    std::filesystem::remove_all(skin);
    write_text(skin + "/defaults.cfg", "font_x_sz\n\t13\nfont_y_sz\n\t15\n");
    write_png(skin + "/images/buttons", "btn_up.png", 8, 6, 0xFF336699u);
    write_png(skin + "/images/buttons", "btn_down.png", 8, 6, 0xFF993366u);
    write_png(skin + "/images", "bg.png", 4, 3, 0xFF000080u);
    write_text(skin + "/style_sets/default.ss", style_text("DEFAULT", "$HERE/../images/buttons", "btn"));
    write_text(
        skin + "/style_sets/dialog/list.ss",
        style_text("DIALOG_LIST_BOX_ITEM", "$HERE/../../images/buttons", "btn", "ssf_wrap_text\n\t1\n"));
    write_text(skin + "/style_sets/plain.ss", style_text("LIST_BOX_ITEM", "", "none"));
    write_text(skin + "/constants/layout.cfg", "# layout\nGAP\n\t32bit_int 120\nWORD\n\tstring "
                                               "hello\nTWO_WORDS\n\tnot a type\nBIG\n\t32bit_int 70000\n");
    write_text(skin + "/images/images.cfg", "BACKGROUND_IMAGE\n\tbg.png\nBROKEN\n\tmissing.png\n");
    write_text(skin + "/colours/colours.cfg", "ACCENT\n\t#F2A541\nHALF\n\t#80FFFFFF\n");
    return skin;
}

void remove_skin_cache(const char* name) {
    FOLDER cache;
    if (skin_cache_folder(name, cache)) cache.delete_file("skin.bin");
}

} // namespace skin_fixture
