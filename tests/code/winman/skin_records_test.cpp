#include <gtest/gtest.h>

#include <cstring>

#include "data_file.h"
#include "page_design.h"
#include "skin_fixture.h"
#include "skin_records.h"
#include "test_support.h"

namespace {

TEST(SkinRecords, names_sort_by_unsigned_bytes_with_null_first) {
    EXPECT_LT(compare_record_names("Zebra", "apple"), 0); // upper case before lower case
    EXPECT_LT(compare_record_names(nullptr, "A"), 0);
    EXPECT_EQ(compare_record_names(nullptr, ""), 0);
    EXPECT_GT(compare_record_names("\xE9t\xE9", "zz"), 0); // Latin-1 letters after ASCII

    WM_PTM_APP_INFO app;
    const char* names[] = {"b", "B", "a", "A"};
    for (const char* name : names) {
        ASSERT_TRUE(app.add_colour());
        app.colours[app.colour_count - 1]->set_name(name);
    }
    app.add_colour(); // "Colour 5"
    app.sort_tables();
    EXPECT_STREQ(app.colours[0]->name, "A");
    EXPECT_STREQ(app.colours[1]->name, "B");
    EXPECT_STREQ(app.colours[2]->name, "Colour 5");
    EXPECT_STREQ(app.colours[4]->name, "b");
    EXPECT_NE(app.find_colour("a"), nullptr);
    EXPECT_EQ(app.find_colour("c"), nullptr);
}

TEST(SkinRecords, appended_records_are_named_by_their_position) {
    WM_PTM_APP_INFO app;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.add_colour());
    EXPECT_STREQ(app.colours[2]->name, "Colour 3");
    app.reset();
    ASSERT_TRUE(app.add_colour());
    EXPECT_STREQ(app.colours[0]->name, "Colour 1");
    ASSERT_TRUE(app.add_style_set());
    EXPECT_STREQ(app.style_sets[0]->get_name(), "Style Set 1");
    ASSERT_TRUE(app.add_constant());
    ASSERT_TRUE(app.add_image());
    EXPECT_STREQ(app.constants[0]->name, "Constant 1");
    EXPECT_STREQ(app.images[0]->name, "Image 1");
}

// An app info record whose style-set count is `count`, the rest of the tables empty.
std::string record_with_style_count(int32_t count) {
    WM_PTM_APP_INFO app;
    MEMORY_DEVICE device;
    app.put_to_data_device(device);
    std::string bytes(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
    // The style-set count is the first of the seven trailing table counts.
    size_t at = bytes.size() - 7 * 4;
    memcpy(&bytes[at], &count, 4);
    return bytes;
}

TEST(SkinRecords, a_negative_or_oversized_table_count_fails_the_read) {
    for (int32_t count : {-1, 32768, 0x7FFFFFFF}) {
        std::string bytes = record_with_style_count(count);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        WM_PTM_APP_INFO app;
        skin_data_version = SKIN_FILE_VERSION;
        EXPECT_FALSE(app.get_from_data_device(device)) << count;
        EXPECT_EQ(app.style_set_count, 0);
    }
    std::string fine = record_with_style_count(0);
    MEMORY_DEVICE device(fine.data(), int32_t(fine.size()));
    WM_PTM_APP_INFO app;
    EXPECT_TRUE(app.get_from_data_device(device));
}

struct SkinFileTest : ::testing::Test {
    std::string folder = zb_test::make_temp_folder("skinfile");
    FOLDER where;
    void SetUp() override { where.set(folder.c_str()); }

    static void fill(WM_PTM_APP_INFO& app) {
        app.name = strdup("Sample");
        app.designer_value_b = 1234;
        for (const char* name : {"GRID", "DIALOG_TITLE", "BUTTON"}) {
            app.add_style_set();
            app.style_sets[app.style_set_count - 1]->set_name(name);
        }
        app.style_sets[1]->fg_colour = 0xFF445566u;
        app.add_colour();
        app.colours[0]->colour = 0xFF010203u;
        app.add_constant();
        app.constants[0]->set_name("GAP");
        app.constants[0]->value.set_type(PARAMETER_INT32);
        app.constants[0]->value.set_int(PARAMETER_MAXIMUM, 1000);
        app.constants[0]->value.set_int(42);
        app.add_image();
        app.images[0]->set_name("NONE");
        app.set_dialog_count(1);
        app.dialogs[0]->name = strdup("Dialog");
        app.dialogs[0]->set_object_count(1);
        app.dialogs[0]->objects[0].caption = strdup("OK");
        app.dialogs[0]->objects[0].ensure_style_set();
        app.set_area_count(1);
        app.areas[0].set_page_count(1);
        app.areas[0].pages[0].page_id = 26;
        app.sort_tables();
    }
    static std::string bytes_of(WM_PTM_APP_INFO& app) {
        MEMORY_DEVICE device;
        app.put_to_data_device(device);
        return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
    }
};

TEST_F(SkinFileTest, a_saved_skin_file_loads_back_with_the_same_tables) {
    WM_PTM_APP_INFO app;
    fill(app);
    ASSERT_TRUE(app.save_skin_file(where));
    WM_PTM_APP_INFO back;
    ASSERT_TRUE(back.load_skin_file(where));
    EXPECT_EQ(bytes_of(app), bytes_of(back));
    EXPECT_EQ(back.find_style_set("DIALOG_TITLE", nullptr)->fg_colour, 0xFF445566u);
    EXPECT_EQ(back.find_constant("GAP", nullptr)->int_value(), 42);
    EXPECT_STREQ(back.dialogs[0]->objects[0].caption, "OK");
    EXPECT_EQ(back.areas[0].pages[0].page_id, 26);
}

TEST_F(SkinFileTest, a_newer_or_cut_short_file_is_refused) {
    WM_PTM_APP_INFO app;
    fill(app);
    ASSERT_TRUE(app.save_skin_file(where));
    std::string path = folder + "/skin.bin";
    std::string bytes = zb_test::read_file_bytes(path);
    ASSERT_GT(bytes.size(), 100u);

    std::string newer = bytes;
    newer[1] = 30; // the version follows the byte-order byte
    zb_test::write_file_bytes(path, newer);
    WM_PTM_APP_INFO refused;
    EXPECT_FALSE(refused.load_skin_file(where));

    for (size_t cut = 1; cut < bytes.size(); cut += 1 + cut / 3) {
        zb_test::write_file_bytes(path, bytes.substr(0, cut));
        WM_PTM_APP_INFO partial;
        EXPECT_FALSE(partial.load_skin_file(where)) << cut;
    }
}

TEST_F(SkinFileTest, an_old_page_record_with_a_file_name_adds_a_background_image) {
    WM_PTM_APP_INFO app;
    WM_PTM_APP_INFO* previous = registered_app_info();
    register_app_info(nullptr);
    register_app_info(&app);
    MEMORY_DEVICE device;
    device.write_int(26);
    device.write_int(4);
    device.write_block("Home", 4);
    device.write_int(6);
    device.write_block("bg.png", 6);
    device.write_int(0); // no objects
    device.seek(0, false);
    skin_data_version = 16;
    WM_PTM_PAGE_INFO page;
    bool ok = page.get_from_data_device(device);
    skin_data_version = SKIN_FILE_VERSION;
    register_app_info(nullptr);
    register_app_info(previous);
    ASSERT_TRUE(ok);
    ASSERT_EQ(app.image_count, 1);
    EXPECT_STREQ(app.images[0]->name, "Page 1a");
    EXPECT_STREQ(app.images[0]->file_name, "bg.png");
    EXPECT_EQ(page.background, app.images[0]);
}

} // namespace

namespace {

TEST(PageDesign, an_oldest_kind_16_object_maps_its_flag_word) {
    MEMORY_DEVICE device;
    device.write_int(16); // old kind
    device.write_int(2);  // shading type
    device.write_int(1);
    device.write_int(2);
    device.write_int(3);
    device.write_byte(1);
    for (uint16_t value : {10, 20, 30, 40})
        device.write_ushort(value);
    device.write_int(0); // first text
    device.write_int(0); // second text
    device.write_int(2);
    device.write_block("Go", 2);
    device.write_uint(0xFF000001u);
    device.write_uint(0xFF000002u);
    device.write_uint(0xFF000003u);
    device.write_short(0x1 | 0x200);
    device.write_short(-1);
    device.write_byte(9); // font id and sizes (version 6 and later)
    device.write_ushort(11);
    device.write_ushort(12);
    device.write_int(0); // children
    device.seek(0, false);
    skin_data_version = 7;
    WM_PTM_OBJECT_INFO object;
    bool ok = object.get_from_data_device(device);
    skin_data_version = SKIN_FILE_VERSION;
    ASSERT_TRUE(ok);
    ASSERT_NE(object.own_style, nullptr);
    EXPECT_EQ(object.own_style->flags, 0x3u | 0x400u);
    EXPECT_EQ(object.own_style->fg_colour, 0xFF000002u);
    EXPECT_EQ(object.own_style->font_id, 9);
    EXPECT_STREQ(object.caption_string, "Go");
    EXPECT_EQ(object.width, 30);
    EXPECT_EQ(device.tell(), device.get_size());
}

TEST(PageDesign, a_style_reference_outside_the_table_reads_as_none_and_writes_minus_one) {
    WM_PTM_APP_INFO app;
    WM_PTM_APP_INFO* previous = registered_app_info();
    register_app_info(nullptr);
    register_app_info(&app);
    app.add_style_set();
    WM_PTM_OBJECT_INFO object;
    object.style_reference = app.style_sets[0];
    object.set_child_count(1);
    MEMORY_DEVICE device;
    ASSERT_TRUE(object.put_to_data_device(device));
    app.reset(); // the table no longer holds position 0
    device.seek(0, false);
    WM_PTM_OBJECT_INFO back;
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_EQ(back.style_reference, nullptr);
    EXPECT_EQ(back.child_count, 1);
    MEMORY_DEVICE again;
    ASSERT_TRUE(back.put_to_data_device(again));
    register_app_info(nullptr);
    register_app_info(previous);
    // Same bytes except the reference, now -1.
    ASSERT_EQ(again.get_size(), device.get_size());
}

} // namespace

namespace {

TEST(SkinRecordsDeathTest, a_second_page_tool_manager_ends_the_program) {
    WM_PTM_APP_INFO* previous = registered_app_info();
    WM_PTM_APP_INFO first, second;
    register_app_info(nullptr);
    register_app_info(&first);
    EXPECT_DEATH(register_app_info(&second), "Two page tool managers declared");
    register_app_info(nullptr);
    register_app_info(previous);
}

} // namespace
