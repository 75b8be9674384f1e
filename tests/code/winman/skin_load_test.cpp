#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "image_cache.h"
#include "panel_frame.h"
#include "skin_fixture.h"
#include "skin_names.h"
#include "skin_records.h"
#include "style_catalogue.h"
#include "test_support.h"

namespace {

std::string table_bytes(WM_PTM_APP_INFO& app) {
    MEMORY_DEVICE device;
    app.put_to_data_device(device);
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

struct SkinLoadTest : ::testing::Test {
    WM_PAGE_TOOL_MANAGER& manager = page_tool_manager();
    IMAGE screen;
    void SetUp() override { skin_screen_image = &screen; }
    // These tests load and empty the global skin; the tests that share the default skin in one
    // process load it again when it shows as not loaded.
    void TearDown() override {
        skin_screen_image = nullptr;
        manager.skin_loaded = false;
    }
};

TEST_F(SkinLoadTest, rebuilds_writes_the_skin_file_to_the_user_folder_and_loads_it_next_time) {
    std::string skin = skin_fixture::make_small_skin("small");
    skin_fixture::remove_skin_cache("small");
    ASSERT_TRUE(manager.load_skin("small", 0, false, nullptr, nullptr));
    EXPECT_TRUE(manager.last_load_rebuilt);
    EXPECT_TRUE(manager.skin_loaded);
    EXPECT_STREQ(manager.current_skin_name, "small");
    std::string built = table_bytes(*manager.app_info);
    EXPECT_FALSE(std::filesystem::exists(skin + "/skin.bin"));
    FOLDER cache;
    ASSERT_TRUE(skin_cache_folder("small", cache));
    EXPECT_TRUE(cache.file_exists("skin.bin"));
    // A cache, kept with the user's caches and not with the saved games; the skins built are
    // noted in the preferences' "app.cfg".
    EXPECT_EQ(std::string(cache.path), zb_test::root_folder() + "/cache/skin_cache/small");
    EXPECT_TRUE(std::filesystem::exists(zb_test::root_folder() + "/config/app.cfg"));
    EXPECT_FALSE(std::filesystem::exists(zb_test::root_folder() + "/data/app.cfg"));

    // Without its text files the skin still loads, from "skin.bin", with the same tables.
    std::filesystem::remove_all(skin + "/style_sets");
    std::filesystem::remove_all(skin + "/constants");
    std::filesystem::remove_all(skin + "/images");
    int calls = 0;
    ASSERT_TRUE(manager.load_skin(
        "small", 0, false, [](void* count) { ++*static_cast<int*>(count); }, &calls));
    EXPECT_FALSE(manager.last_load_rebuilt);
    EXPECT_GT(calls, 3);
    EXPECT_EQ(table_bytes(*manager.app_info), built);
    EXPECT_FALSE(manager.get_image("BACKGROUND_IMAGE", nullptr).is_empty());
    WM_STYLE_SET& style = manager.get_style_set("DEFAULT", nullptr, nullptr);
    ASSERT_NE(style.state_image(SS_IMAGE_DOWN), nullptr); // pieces come from the stored cache
    EXPECT_EQ(style_set_image_load_flags, 8);

    // A forced rebuild needs the text files again; without "default.ss" it fails.
    EXPECT_FALSE(manager.load_skin("small", 0, true, nullptr, nullptr));
    EXPECT_FALSE(manager.skin_loaded);
    EXPECT_EQ(manager.app_info->style_set_count, 0);
    EXPECT_STREQ(manager.current_skin_name, "small");
}

TEST_F(SkinLoadTest, a_skin_file_cut_short_leads_to_a_clean_rebuild) {
    skin_fixture::make_small_skin("cut");
    skin_fixture::remove_skin_cache("cut");
    ASSERT_TRUE(manager.load_skin("cut", 0, false, nullptr, nullptr));
    int32_t styles = manager.app_info->style_set_count;
    FOLDER cache;
    ASSERT_TRUE(skin_cache_folder("cut", cache));
    std::string path = std::string(cache.path) + "/skin.bin";
    std::string bytes = zb_test::read_file_bytes(path);
    zb_test::write_file_bytes(path, bytes.substr(0, bytes.size() - 40));
    ASSERT_TRUE(manager.load_skin("cut", 0, false, nullptr, nullptr));
    EXPECT_TRUE(manager.last_load_rebuilt);
    EXPECT_EQ(manager.app_info->style_set_count, styles);
}

TEST_F(SkinLoadTest, refuses_bad_names_and_missing_folders_without_changing_anything) {
    skin_fixture::make_small_skin("kept");
    ASSERT_TRUE(manager.load_skin("kept", 0, false, nullptr, nullptr));
    std::string long_name(259, 'x');
    for (const char* name : {static_cast<const char*>(nullptr), "", long_name.c_str(), "no such skin"}) {
        EXPECT_FALSE(manager.load_skin(name, 0, false, nullptr, nullptr));
        EXPECT_TRUE(manager.skin_loaded);
        EXPECT_STREQ(manager.current_skin_name, "kept");
    }
}

TEST_F(SkinLoadTest, constants_colours_and_images_from_their_cfg_files) {
    skin_fixture::make_small_skin("values");
    skin_fixture::remove_skin_cache("values");
    ASSERT_TRUE(manager.load_skin("values", 0, true, nullptr, nullptr));
    int16_t hint = -1;
    EXPECT_EQ(manager.get_constant("GAP", &hint), 120);
    EXPECT_GE(hint, 0);
    WM_PTM_CONSTANT_INFO* word = manager.app_info->find_constant("WORD", nullptr);
    ASSERT_NE(word, nullptr);
    EXPECT_STREQ(word->value.get_text(), "hello");
    EXPECT_STREQ(manager.app_info->find_constant("TWO_WORDS", nullptr)->value.get_text(), "not a type");
    EXPECT_EQ(*manager.get_colour("ACCENT"), 0xFFF2A541u);
    EXPECT_EQ(*manager.get_colour("HALF"), 0x80FFFFFFu);
    // An image whose file is missing keeps its record but gives the empty default.
    EXPECT_NE(manager.app_info->find_image("BROKEN", nullptr), nullptr);
    EXPECT_TRUE(manager.get_image("BROKEN", nullptr).is_empty());
    // "defaults.cfg" sets the base sizes.
    EXPECT_EQ(manager.base_font_x_size, 13);
    EXPECT_EQ(manager.base_font_y_size, 15);
    EXPECT_EQ(screen.default_font_y_size, 16); // 15 made even
}

TEST_F(SkinLoadTest, look_ups_with_prefix_hint_case_and_defaults) {
    skin_fixture::make_small_skin("look");
    ASSERT_TRUE(manager.load_skin("look", 0, false, nullptr, nullptr));
    WM_STYLE_SET& prefixed = manager.get_style_set("LIST_BOX_ITEM", "DIALOG", nullptr);
    EXPECT_STREQ(prefixed.get_name(), "DIALOG_LIST_BOX_ITEM");
    EXPECT_STREQ(manager.get_style_set("LIST_BOX_ITEM", "", nullptr).get_name(), "LIST_BOX_ITEM");
    EXPECT_STREQ(manager.get_style_set("LIST_BOX_ITEM", nullptr, nullptr).get_name(), "LIST_BOX_ITEM");

    int32_t found = -1;
    manager.get_style_set("DEFAULT", nullptr, &found);
    ASSERT_GE(found, 0);
    for (int32_t hint : {-1, 1000, found == 0 ? 1 : 0}) {
        int32_t h = hint;
        EXPECT_STREQ(manager.get_style_set("DEFAULT", nullptr, &h).get_name(), "DEFAULT");
        EXPECT_EQ(h, found);
    }
    int32_t miss = found;
    WM_STYLE_SET& fallback = manager.get_style_set("default", nullptr, &miss); // case matters
    EXPECT_EQ(fallback.get_name(), nullptr);
    EXPECT_EQ(miss, -1);
    EXPECT_EQ(fallback.fg_colour, 0xFFFFFFFFu);
    int16_t constant_hint = 3;
    EXPECT_EQ(manager.get_constant("gap", &constant_hint), 0);
    EXPECT_EQ(constant_hint, 3); // unchanged after a failed constant look-up
    EXPECT_EQ(*manager.get_colour("accent"), 0u);
    EXPECT_EQ(manager.get_font_id(nullptr), 255);
    EXPECT_EQ(manager.get_font_id("regular"), 255);
    std::string long_name(300, 'A');
    EXPECT_EQ(manager.get_style_set(long_name.c_str(), nullptr, nullptr).get_name(), nullptr);
}

TEST_F(SkinLoadTest, the_font_size_modifier_table) {
    struct CASE {
        int32_t modifier, size, screen, style_x;
    } cases[] = {
        {-1, 11, 10, 10}, {-1, 12, 10, 12}, {-1, 13, 12, 12}, {-1, 14, 12, 12},
        {-1, 15, 14, 14}, {2, 12, 14, 14},  {2, 13, 16, 16},  {2, 14, 16, 16},
        {1, 12, 14, 14},  {0, 13, 14, 14},  {0, 17, 16, 16},  {0, -3, -3, -3},
    };
    WM_PTM_APP_INFO& app = *manager.app_info;
    app.reset();
    ASSERT_TRUE(app.add_style_set());
    for (const CASE& c : cases) {
        manager.base_font_x_size = manager.base_font_y_size = c.size;
        app.style_sets[0]->font_x_sz = app.style_sets[0]->font_y_sz = int16_t(c.size);
        screen.default_font_y_size = 99;
        manager.apply_font_size_modifier(c.modifier);
        if (c.screen > 0) {
            EXPECT_EQ(screen.default_font_y_size, c.screen) << c.modifier << " " << c.size;
        } else {
            EXPECT_EQ(screen.default_font_y_size, 99);
        }
        EXPECT_EQ(app.style_sets[0]->font_y_sz, c.screen) << c.modifier << " " << c.size;
        EXPECT_EQ(app.style_sets[0]->font_x_sz, c.style_x) << c.modifier << " " << c.size;
    }
}

TEST_F(SkinLoadTest, the_catalogue_binds_to_the_skin_and_back_to_reset_values) {
    skin_fixture::make_small_skin("bind");
    std::string skin = skin_fixture::user_skins_folder() + "/bind";
    skin_fixture::write_text(skin + "/style_sets/grid.ss",
                             skin_fixture::style_text("GRID_ENTRY", "", "none"));
    skin_fixture::write_text(skin + "/constants/more.cfg",
                             "BOOKMARKS_DIALOG_NUMBER_OF_ROWS\n\t32bit_int 70000\n");
    skin_fixture::write_text(skin + "/images/more.cfg", "DIAMOND\n\tbg.png\n");
    skin_fixture::remove_skin_cache("bind");
    bool tooltip_bound = false;
    WM_STYLE_SET tooltip, background, title;
    static int prepared = 0;
    prepared = 0;
    WM_BOUND_STYLE_SETS sets;
    sets.tooltip = &tooltip;
    sets.tooltip_bound = &tooltip_bound;
    sets.dialog_background = &background;
    sets.dialog_title = &title;
    sets.prepare_default_dialog_styles = [] { ++prepared; };
    register_wm_bound_style_sets(sets);

    ASSERT_TRUE(manager.load_skin("bind", 0, false, nullptr, nullptr));
    load_zant_style_sets();
    load_zant_style_sets();
    EXPECT_STREQ(zant_style::GRID_ENTRY.get_name(), "GRID_ENTRY");
    EXPECT_EQ(zant_style::GRID_ENTRY.fg_colour, 0xFF102030u);
    EXPECT_EQ(zant_style::GRID_TITLE.get_name(), nullptr); // the skin lacks it
    EXPECT_EQ(zant_constant::BOOKMARKS_DIALOG_NUMBER_OF_ROWS, 4464);
    EXPECT_EQ(zant_constant::SELECT_FILE_DIALOG_WIDTH, 0);
    EXPECT_EQ(zant_image::DIAMOND.width, 4);
    EXPECT_TRUE(zant_image::VEZ.is_empty());
    EXPECT_TRUE(tooltip_bound); // set even though the skin has no "HINT"
    EXPECT_EQ(tooltip.get_name(), nullptr);
    EXPECT_EQ(prepared, 4);
    EXPECT_EQ(zant_style::UNBOUND.get_name(), nullptr);

    // After a switch to a skin without the name the entry returns to its reset values.
    skin_fixture::make_small_skin("other");
    ASSERT_TRUE(manager.load_skin("other", 0, false, nullptr, nullptr));
    load_zant_style_sets();
    EXPECT_EQ(zant_style::GRID_ENTRY.get_name(), nullptr);
    EXPECT_EQ(zant_style::GRID_ENTRY.fg_colour, 0xFFFFFFFFu);
    EXPECT_TRUE(zant_image::DIAMOND.is_empty());
    register_wm_bound_style_sets(WM_BOUND_STYLE_SETS{});
}

void list_missing(const SKIN_NAME& name, void* user) {
    static_cast<std::string*>(user)->append(std::string(skin_name_kind_text(name.kind)) + " " + name.name +
                                            "\n");
}

TEST_F(SkinLoadTest, the_default_skin_has_every_registered_name_and_the_same_tables_from_its_file) {
    skin_fixture::remove_skin_cache("zant default");
    ASSERT_TRUE(manager.load_skin("zant default", 0, false, nullptr, nullptr));
    ASSERT_TRUE(manager.last_load_rebuilt);
    std::string missing;
    EXPECT_EQ(check_skin_names(*manager.app_info, list_missing, &missing), 0) << missing;
    std::string built = table_bytes(*manager.app_info);
    ASSERT_TRUE(manager.load_skin("zant default", 0, false, nullptr, nullptr));
    EXPECT_FALSE(manager.last_load_rebuilt);
    EXPECT_EQ(table_bytes(*manager.app_info), built);
    EXPECT_EQ(check_skin_names(*manager.app_info, nullptr, nullptr), 0);
    EXPECT_NE(manager.get_font_id("bold"), 255);
    // The installation is never written to.
    EXPECT_FALSE(std::filesystem::exists(zb_test::source_path("data/skins/zant default/skin.bin")));
}

TEST(SkinNames, the_registry_has_each_name_once_and_spells_out_prefixed_variants) {
    int32_t count = 0;
    const SKIN_NAME* names = registered_skin_names(&count);
    ASSERT_GT(count, 400);
    std::set<std::string> style_sets;
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t j = i + 1; j < count; ++j)
            ASSERT_FALSE(names[i].kind == names[j].kind && strcmp(names[i].name, names[j].name) == 0)
                << names[i].name;
        if (names[i].kind == SKIN_STYLE_SET) style_sets.insert(names[i].name);
    }
    // Every panel frame style, plain and with the dialogs' prefix.
    for (const char* frame_style : panel_frame_style_names) {
        EXPECT_TRUE(style_sets.count(frame_style)) << frame_style;
        EXPECT_TRUE(style_sets.count(std::string("DIALOG_") + frame_style)) << frame_style;
    }
    WM_PTM_APP_INFO empty;
    EXPECT_EQ(check_skin_names(empty, nullptr, nullptr), count);
}

} // namespace
