#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar_date.h"
#include "data_file.h"
#include "folder.h"
#include "qelm_string.h"
#include "test_support.h"
#include "text_file.h"
#include "trace_log.h"

namespace {

class FolderPlaces : public ::testing::Test {
protected:
    void SetUp() override { reset_folder_macros(); }
    void TearDown() override { reset_folder_macros(); }
};

FOLDER make_folder(const char* label) {
    FOLDER folder;
    EXPECT_TRUE(folder.set(zb_test::make_temp_folder(label).c_str()));
    return folder;
}

std::string box_text;
void record_box(SYSTEM_BOX_KIND, const char*, const char* text) {
    box_text = text;
}

} // namespace

TEST_F(FolderPlaces, absolute_paths_must_exist_unless_created) {
    FOLDER base = make_folder("absolute");
    FOLDER folder;
    std::string wanted = std::string(base.path) + "/reports/web";
    EXPECT_FALSE(goto_absolute_path(wanted.c_str(), folder));
    EXPECT_TRUE(goto_absolute_path(folder, wanted.c_str(), true));
    EXPECT_EQ(std::string(folder.path), wanted);
    FOLDER again;
    EXPECT_TRUE(goto_absolute_path((wanted + "/").c_str(), again, false));
    EXPECT_EQ(std::string(again.path), wanted);
    EXPECT_FALSE(goto_absolute_path("", folder));
    EXPECT_FALSE(goto_absolute_path(nullptr, folder, true));

    // A relative path is looked for below the program folder and never created there.
    FOLDER app = make_folder("app");
    ASSERT_TRUE(app.enter("skins/default", true));
    app.go_up();
    app.go_up();
    set_folder_macro("$APP", app);
    FOLDER relative;
    EXPECT_TRUE(goto_absolute_path("skins\\default", relative));
    EXPECT_EQ(std::string(relative.path), std::string(app.path) + "/skins/default");
    EXPECT_FALSE(goto_absolute_path("new_folder", relative, true));
    EXPECT_FALSE(app.folder_exists("new_folder"));
}

TEST_F(FolderPlaces, enter_relative_path_table) {
    FOLDER base = make_folder("relative");
    ASSERT_TRUE(FOLDER(base).enter("a/b/c", true));
    struct CASE {
        const char* relative;
        bool ok;
        const char* expected; // below the base
    };
    const CASE cases[] = {
        {"a/b", true, "/a/b"},   {"/\\./a\\b/", true, "/a/b"},
        {"./././a", true, "/a"}, {"a/b/../b/c", true, "/a/b/c"},
        {"", true, ""},          {"a/x/b", false, "/a"}, // the pieces entered so far stay
        {"a/./b", true, "/a/b"},
    };
    for (const CASE& c : cases) {
        FOLDER folder = base;
        EXPECT_EQ(enter_relative_path(folder, c.relative), c.ok) << c.relative;
        EXPECT_EQ(std::string(folder.path), std::string(base.path) + c.expected) << c.relative;
    }
    FOLDER folder = base;
    EXPECT_FALSE(folder_enter_relative_path(folder, nullptr));

    QELM_STRING name, extension;
    FOLDER reference = base;
    EXPECT_TRUE(resolve_file_reference("./a/b/texture.Grass.png", reference, name, extension));
    EXPECT_EQ(std::string(reference.path), std::string(base.path) + "/a/b");
    EXPECT_STREQ(name.c_str(), "texture.Grass.png");
    EXPECT_STREQ(extension.c_str(), "png");
    EXPECT_TRUE(resolve_file_reference("plain", reference, name, extension));
    EXPECT_STREQ(extension.c_str(), "");
}

TEST_F(FolderPlaces, saved_games_and_unsafe_game_names) {
    FOLDER saved;
    ASSERT_TRUE(goto_saved_games_folder(saved));
    EXPECT_EQ(std::string(saved.path), zb_test::root_folder() + "/data/saved_games");
    FOLDER game = saved;
    ASSERT_TRUE(game.enter("Majors.lg", true));
    EXPECT_TRUE(saved_game_exists("Majors"));
    EXPECT_TRUE(saved_game_exists("Majors.lg"));
    EXPECT_TRUE(saved_game_exists("majors.LG"));
    for (const char* name : {"Minors", "", "..", "../saved_games", "a/Majors", "C:Majors", "."})
        EXPECT_FALSE(saved_game_exists(name)) << name;
    EXPECT_FALSE(saved_game_exists(nullptr));

    EXPECT_FALSE(saved_games_folder_has_league());
    ASSERT_TRUE(zb_test::write_file_bytes(game.file_path("world.dat"), "w"));
    EXPECT_TRUE(saved_games_folder_has_league());
}

TEST_F(FolderPlaces, write_test_explains_a_folder_that_refuses) {
    QELM_STRING message;
    EXPECT_TRUE(test_folder_writable("$MYPREFDATA", message));
    EXPECT_TRUE(message.is_empty());
    FOLDER prefs("$MYPREFDATA");
    EXPECT_FALSE(prefs.file_exists("test.test"));

    // A file where the folder should be refuses every writer, the super-user included.
    FOLDER blocked = make_folder("blocked");
    ASSERT_TRUE(zb_test::write_file_bytes(blocked.file_path("file"), "x"));
    ASSERT_TRUE(blocked.set("$HERE/file/data", &blocked));
    set_folder_macro("$MYCUSTDATA", blocked);
    EXPECT_FALSE(test_folder_writable("$MYCUSTDATA", message));
    std::string expected = std::string("Could not write to the following folder:\n") + blocked.path +
                           "\n($MYCUSTDATA)\nPlease re-install ZANT.";
    EXPECT_EQ(std::string(message.c_str()).substr(0, expected.size()), expected);
}

TEST_F(FolderPlaces, shortcuts_lead_the_favourites_and_skip_missing_folders) {
    FOLDER custom("$MYCUSTDATA");
    FOLDER made = custom;
    ASSERT_TRUE(made.enter("schedules", true));
    ASSERT_TRUE(FOLDER(custom).enter("logos", true));
    FOLDER app = make_folder("program");
    set_folder_macro("$MYAPP", app);
    FOLDER game("$SAVEDGAMES");
    ASSERT_TRUE(game.enter("Test.lg/jerseys", true));
    game.go_up();
    set_shortcut_game_folder(&game);

    clear_favorites_list();
    add_favorite_folder(app, "Mine");
    build_folder_shortcuts();
    build_folder_shortcuts(); // a rebuild replaces the shortcuts
    std::string labels;
    for (int32_t i = 0; i < favorite_folder_count(); ++i) {
        const NAMED_FOLDER* entry = get_favorite_folder(i);
        labels +=
            std::string(entry->separator ? "|" : "") + entry->label + (entry->shortcut ? "" : "*") + ",";
    }
    EXPECT_EQ(labels, "Data Folder,Program Folder,Saved Games,|Schedules,Logos,|League Jerseys,Mine*,");
    EXPECT_STREQ(get_favorite_folder(1)->folder.path, app.path);
    EXPECT_EQ(get_favorite_folder(99), nullptr);
    set_shortcut_game_folder(nullptr);
    clear_favorites_list();
    EXPECT_EQ(favorite_folder_count(), 0);

    NAMED_FOLDER plain;
    EXPECT_STREQ(plain.label, "");
    NAMED_FOLDER copy(NAMED_FOLDER(app, "Label"));
    EXPECT_STREQ(copy.label, "Label");
}

TEST_F(FolderPlaces, savely_gives_up_after_the_retries_with_the_trace_text) {
    FOLDER folder = make_folder("savely");
    open_data_file_savely_retry_ms = 0;
    int pumped = 0;
    static int* pump_count;
    pump_count = &pumped;
    folder_wait_pump = [] { ++*pump_count; };
    set_system_box_handler(record_box);

    EXPECT_EQ(open_data_file_savely(folder, "missing.dat", DATA_FILE_READ, false), nullptr);
    EXPECT_EQ(pumped, 0); // a missing file in read mode fails at once, silently
    EXPECT_TRUE(box_text.empty());

    DATA_FILE* file = open_data_file_savely(folder, "new.dat", DATA_FILE_WRITE, true);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_int(7));
    EXPECT_TRUE(close_data_file(&file));
    file = open_data_file_savely(folder, "new.dat", DATA_FILE_READ, true);
    ASSERT_NE(file, nullptr);
    close_data_file(&file);

    FOLDER blocked = folder;
    ASSERT_TRUE(blocked.enter("no_such_folder", true));
    ASSERT_EQ(rmdir(blocked.path), 0);
    EXPECT_EQ(open_data_file_savely(blocked, "x.dat", DATA_FILE_WRITE, false), nullptr);
    EXPECT_EQ(pumped, 5);
    EXPECT_EQ(box_text,
              std::string("open_data_file_savely - could not open file '") + blocked.path + "/x.dat'");

    set_system_box_handler(nullptr);
    folder_wait_pump = nullptr;
    open_data_file_savely_retry_ms = 400;
}

TEST_F(FolderPlaces, run_program_passes_quoted_arguments_without_a_shell) {
    FOLDER folder = make_folder("run");
    std::string target = std::string(folder.path) + "/made by touch";
    std::string line = "\"" + target + "\" \"" + folder.path + "/$(echo x)\"";
    EXPECT_EQ(run_program("/usr/bin/touch", line.c_str()), 0);
    EXPECT_TRUE(folder.file_exists("made by touch"));
    EXPECT_TRUE(folder.file_exists("$(echo x)")); // no shell expanded it
    EXPECT_EQ(run_program("touch", (std::string(folder.path) + "/second").c_str()), 0);
    EXPECT_TRUE(folder.file_exists("second"));
    EXPECT_EQ(run_program("/no/such/program", ""), -1);
    EXPECT_EQ(run_program(nullptr, ""), -1);
}

TEST_F(FolderPlaces, text_files_of_a_folder_and_the_global_buffer) {
    FOLDER folder = make_folder("text");
    EXPECT_TRUE(write_text_file(folder, "Notes.txt", "one\ntwo\n"));
    EXPECT_EQ(zb_test::read_file_bytes(folder.file_path("Notes.txt")), "one\r\ntwo\r\n");
    EXPECT_TRUE(read_text_file_to_buffer(folder, "notes.TXT")); // found without regard to case
    EXPECT_STREQ(global_text_buffer().c_str(), "one\ntwo\n");
    EXPECT_FALSE(read_text_file_to_buffer(folder, "missing.txt"));
    EXPECT_TRUE(global_text_buffer().is_empty());
    EXPECT_FALSE(write_text_file(folder, "x.txt", nullptr));

    TEXT_FILE* file = folder.open_text_file("log.txt", TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_text("line\n"));
    EXPECT_TRUE(close_text_file(file));
    TEXT_FILE reader;
    ASSERT_TRUE(folder.open_text_file_into("LOG.txt", TEXT_FILE_READ, reader));
    char line[64];
    EXPECT_TRUE(reader.read_line(line, sizeof line));
    EXPECT_STREQ(line, "line");
    EXPECT_EQ(folder.open_text_file("missing.txt", TEXT_FILE_READ), nullptr);

    struct timespec times[2] = {{0, 0}, {0, 0}};
    times[0].tv_sec = times[1].tv_sec = 1700000000;
    ASSERT_EQ(utimensat(AT_FDCWD, folder.file_path("log.txt"), times, 0), 0);
    CALENDAR_DATE date;
    EXPECT_TRUE(get_file_date("log.txt", folder, date));
    CALENDAR_DATE expected;
    expected.set_from_time(1700000000, false);
    EXPECT_TRUE(date == expected);
    EXPECT_FALSE(get_file_date("missing.txt", folder, date));
    EXPECT_EQ(date.year, 0);
}

TEST_F(FolderPlaces, shell_open_hands_one_argument_to_the_opener) {
    // An opener that writes down the argument it was given.
    FOLDER folder = make_folder("opener");
    std::string record = std::string(folder.path) + "/argument";
    std::string script = std::string(folder.path) + "/opener.sh";
    ASSERT_TRUE(zb_test::write_file_bytes(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + record + "'\n"));
    ASSERT_EQ(chmod(script.c_str(), 0755), 0);
    const char* saved = shell_open_program;
    shell_open_program = script.c_str();

    EXPECT_TRUE(open_in_shell("C:\\Reports\\index.html; rm -rf ~"));
    EXPECT_EQ(zb_test::read_file_bytes(record), "C:/Reports/index.html; rm -rf ~");
    EXPECT_TRUE(open_in_shell("-n"));
    EXPECT_EQ(zb_test::read_file_bytes(record), "./-n");
    EXPECT_TRUE(open_folder_in_shell(folder));
    EXPECT_EQ(zb_test::read_file_bytes(record), folder.path);

    EXPECT_TRUE(open_web_address("HTTPS://example.org/news?id=1"));
    EXPECT_EQ(zb_test::read_file_bytes(record), "HTTPS://example.org/news?id=1");
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", ""}) {
        ASSERT_EQ(unlink(record.c_str()), 0);
        ASSERT_TRUE(zb_test::write_file_bytes(record, "none"));
        EXPECT_FALSE(open_web_address(address)) << address;
        EXPECT_EQ(zb_test::read_file_bytes(record), "none") << address;
    }
    shell_open_program = "/no/such/opener";
    EXPECT_FALSE(shell_open_file("/tmp"));
    shell_open_program = saved;
}
