#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data_file.h"
#include "debug_stream.h"
#include "file_faults.h"
#include "folder.h"
#include "folder_internal.h"
#include "test_support.h"

namespace {

// Every test starts from the default macros of the test root.
class Folder : public ::testing::Test {
protected:
    void SetUp() override { reset_folder_macros(); }
    void TearDown() override {
        file_fault_disarm();
        reset_folder_macros();
    }

    // A FOLDER on a fresh directory of the test root.
    static FOLDER fresh(const char* label) {
        FOLDER folder;
        EXPECT_TRUE(folder.set(zb_test::make_temp_folder(label).c_str()));
        return folder;
    }
};

std::string root() {
    return zb_test::root_folder();
}

bool touch(const std::string& path, const std::string& bytes = "x") {
    return zb_test::write_file_bytes(path, bytes);
}

// Restores a set of environment variables when it goes out of scope.
class ENVIRONMENT {
public:
    explicit ENVIRONMENT(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved.push_back({name, value ? std::string(value) : std::string(), value != nullptr});
        }
    }
    ~ENVIRONMENT() {
        for (const SAVED& entry : saved) {
            if (entry.present)
                setenv(entry.name, entry.value.c_str(), 1);
            else
                unsetenv(entry.name);
        }
        reset_folder_macros();
    }

private:
    struct SAVED {
        const char* name;
        std::string value;
        bool present;
    };
    std::vector<SAVED> saved;
};

} // namespace

TEST_F(Folder, macros_resolve_below_the_test_root) {
    std::string data = std::getenv("ZANTHE_DATA");
    struct CASE {
        const char* macro_path;
        std::string expected;
    };
    const CASE cases[] = {
        {"$APP", data},
        {"$MYAPP", data},
        {"$MYAPPDATA", data},
        {"$DATA", data},
        {"$FONTDATA", data + "/fonts"},
        {"$MYCUSTDATA", root() + "/data"},
        {"$MYUSERDATA", root() + "/data"},
        {"$USERPREFS", root() + "/data"},
        {"$SAVEDGAMES", root() + "/data/saved_games"},
        {"$USERSAVES", root() + "/data/saved_games"},
        {"$HTML", root() + "/data/html"},
        {"$MYPREFDATA", root() + "/config"},
        {"$USERDATA", root() + "/config"},
        {"$TEMP", root() + "/tmp"},
        {"$MYCUSTDATA/database/names", root() + "/data/database/names"},
        {"$SAVEDGAMES\\My League.lg\\news", root() + "/data/saved_games/My League.lg/news"},
        {"$MYCUSTDATA/a/../b/./c", root() + "/data/b/c"},
    };
    for (const CASE& c : cases) {
        FOLDER folder;
        EXPECT_TRUE(folder.set(c.macro_path)) << c.macro_path;
        EXPECT_EQ(std::string(folder.path), c.expected) << c.macro_path;
    }
    // The writable roots exist once used.
    struct stat info;
    EXPECT_EQ(stat((root() + "/data/saved_games").c_str(), &info), 0);
    EXPECT_EQ(stat((root() + "/config").c_str(), &info), 0);
}

TEST_F(Folder, unknown_macro_or_plain_text_gives_app_and_false) {
    FOLDER app("$APP");
    for (const char* text : {"$NOSUCH/x", "relative/path", "", "$"}) {
        FOLDER folder("$SAVEDGAMES");
        EXPECT_FALSE(folder.set(text)) << text;
        EXPECT_STREQ(folder.path, app.path) << text;
    }
    FOLDER folder;
    EXPECT_FALSE(folder.set(nullptr));
    EXPECT_STREQ(folder.path, app.path);
    FOLDER fresh_folder;
    EXPECT_STREQ(fresh_folder.path, app.path); // a new folder starts at $APP
}

TEST_F(Folder, here_and_dot_dot_continue_from_a_base) {
    FOLDER base("$MYCUSTDATA/skins/default");
    FOLDER folder;
    EXPECT_TRUE(folder.set("$HERE/images", &base));
    EXPECT_EQ(std::string(folder.path), root() + "/data/skins/default/images");
    EXPECT_TRUE(folder.set("../fonts", &base));
    EXPECT_EQ(std::string(folder.path), root() + "/data/skins/fonts");
    FOLDER self("$MYCUSTDATA/a/b");
    EXPECT_TRUE(self.set("../../c"));
    EXPECT_EQ(std::string(self.path), root() + "/data/c");
    EXPECT_TRUE(self.set("$HERE")); // the folder itself without a base
    EXPECT_EQ(std::string(self.path), root() + "/data/c");
}

TEST_F(Folder, defined_macros_override_and_reset_restores_the_defaults) {
    FOLDER html = fresh("html");
    set_folder_macro("$HTML", html);
    FOLDER folder;
    EXPECT_TRUE(folder.set("$HTML/players"));
    EXPECT_EQ(std::string(folder.path), std::string(html.path) + "/players");
    set_folder_macro("$GAMEDATA", html); // a new name works as well
    EXPECT_TRUE(folder.set("$GAMEDATA"));
    EXPECT_STREQ(folder.path, html.path);
    reset_folder_macros();
    EXPECT_FALSE(folder.set("$GAMEDATA"));
    EXPECT_TRUE(folder.set("$HTML"));
    EXPECT_EQ(std::string(folder.path), root() + "/data/html");
}

TEST_F(Folder, xdg_folders_and_a_private_temp_folder_without_a_root) {
    ENVIRONMENT keep({"ZANTHE_ROOT", "ZANTHE_DATA", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR", "HOME"});
    std::string base = zb_test::make_temp_folder("xdg");
    unsetenv("ZANTHE_ROOT");
    setenv("ZANTHE_DATA", (base + "/install/").c_str(), 1);
    setenv("XDG_DATA_HOME", (base + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/conf").c_str(), 1);
    setenv("TMPDIR", base.c_str(), 1);
    reset_folder_macros();

    EXPECT_EQ(std::string(FOLDER("$APP").path), base + "/install");
    EXPECT_EQ(std::string(FOLDER("$MYUSERDATA").path), base + "/share/zanthe");
    EXPECT_EQ(std::string(FOLDER("$SAVEDGAMES").path), base + "/share/zanthe/saved_games");
    EXPECT_EQ(std::string(FOLDER("$MYPREFDATA").path), base + "/conf/zanthe");
    FOLDER temp("$TEMP");
    EXPECT_EQ(std::string(temp.path).rfind(base + "/zanthe-", 0), 0u) << temp.path;
    ASSERT_TRUE(zb_test::write_file_bytes(temp.file_path("scratch.bin"), "abc"));
    remove_temp_folder();
    struct stat info;
    EXPECT_NE(stat(temp.path, &info), 0); // gone with its content
    FOLDER again("$TEMP");
    EXPECT_STRNE(again.path, temp.path); // a new one on the next use
    remove_temp_folder();

    // A relative XDG value is ignored for the home folder's default.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", base.c_str(), 1);
    reset_folder_macros();
    EXPECT_EQ(std::string(FOLDER("$MYUSERDATA").path), base + "/.local/share/zanthe");
}

TEST_F(Folder, user_folders_are_private_and_the_temporary_folder_never_falls_back_to_tmp) {
    ENVIRONMENT keep({"ZANTHE_ROOT", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"});
    std::string base = zb_test::make_temp_folder("private");
    unsetenv("ZANTHE_ROOT");
    setenv("XDG_DATA_HOME", (base + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/conf").c_str(), 1);
    setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
    setenv("TMPDIR", (base + "/missing").c_str(), 1);
    reset_folder_macros();

    // Saved games and passwords: nobody else may look in.
    auto mode = [](const std::string& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    EXPECT_STREQ(FOLDER("$MYUSERDATA").path, (base + "/share/zanthe").c_str());
    EXPECT_EQ(mode(base + "/share/zanthe"), 0700);
    EXPECT_STREQ(FOLDER("$MYPREFDATA").path, (base + "/conf/zanthe").c_str());
    EXPECT_EQ(mode(base + "/conf/zanthe"), 0700);
    FOLDER cache;
    ASSERT_TRUE(goto_cache_folder(cache));
    EXPECT_STREQ(cache.path, (base + "/cache/zanthe").c_str());
    EXPECT_EQ(mode(base + "/cache/zanthe"), 0700);

    // No private temporary folder: "$TEMP" does not resolve, and the reason names the place.
    std::string reason;
    EXPECT_FALSE(temporary_folder_ready(reason));
    EXPECT_EQ(reason, "cannot make a private folder in " + base + "/missing: No such file or directory");
    FOLDER temp;
    EXPECT_FALSE(temp.set("$TEMP"));
    EXPECT_STRNE(temp.path, "/tmp");
    ASSERT_EQ(mkdir((base + "/missing").c_str(), 0700), 0);
    EXPECT_TRUE(temporary_folder_ready(reason)) << reason;
    EXPECT_EQ(std::string(FOLDER("$TEMP").path).rfind(base + "/missing/zanthe-", 0), 0u);
    remove_temp_folder();
}

TEST_F(Folder, installation_is_the_data_folder_above_the_program) {
    std::string base = zb_test::make_temp_folder("install");
    ASSERT_EQ(mkdir((base + "/repo").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((base + "/repo/data").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((base + "/repo/build").c_str(), 0777), 0);
    EXPECT_EQ(folder_detail::installation_beside((base + "/repo/build/zanthe").c_str()), base + "/repo/data");
    ASSERT_EQ(mkdir((base + "/usr").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((base + "/usr/bin").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((base + "/usr/share").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((base + "/usr/share/zanthe").c_str(), 0777), 0);
    EXPECT_EQ(folder_detail::installation_beside((base + "/usr/bin/zanthe").c_str()),
              base + "/usr/share/zanthe");
}

TEST_F(Folder, enter_creates_only_when_asked_and_keeps_the_path_on_failure) {
    FOLDER folder = fresh("enter");
    std::string start = folder.path;
    EXPECT_FALSE(folder.enter("missing"));
    EXPECT_EQ(std::string(folder.path), start);
    EXPECT_TRUE(folder.enter("made", true));
    EXPECT_EQ(std::string(folder.path), start + "/made");
    EXPECT_TRUE(folder.enter("one/two", true)); // every level made
    EXPECT_EQ(std::string(folder.path), start + "/made/one/two");
    folder.go_up();
    folder.go_up();
    EXPECT_EQ(std::string(folder.path), start + "/made");
    EXPECT_TRUE(folder.enter("one"));

    // A file of that name is no folder; ".." and empty names never enter.
    ASSERT_TRUE(touch(folder.file_path("plain")));
    for (const char* name : {"plain", "..", "a/../..", "", "."}) {
        FOLDER probe = folder;
        EXPECT_FALSE(probe.enter(name, true)) << name;
        EXPECT_STREQ(probe.path, folder.path) << name;
    }
    FOLDER top("/");
    top.go_up();
    EXPECT_STREQ(top.path, "/");
    EXPECT_FALSE(top.go_to_parent());
    FOLDER gone = fresh("parent");
    ASSERT_TRUE(gone.enter("child", true));
    EXPECT_TRUE(gone.go_to_parent());
}

TEST_F(Folder, reading_falls_back_to_a_case_blind_match) {
    FOLDER folder = fresh("case");
    ASSERT_EQ(mkdir(folder.file_path("Database"), 0777), 0);
    ASSERT_TRUE(touch(folder.file_path("Database/Names.TXT"), "names"));

    EXPECT_TRUE(folder.file_exists("database/names.txt"));
    EXPECT_TRUE(folder.file_exists("DATABASE\\NAMES.txt"));
    FILE* file = folder.fopen("database/names.txt", "rb");
    ASSERT_NE(file, nullptr);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, 5, file), 5u);
    std::fclose(file);
    EXPECT_STREQ(text, "names");

    DATA_FILE* data = folder.open_data_file("database/NAMES.txt", DATA_FILE_READ);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->length(), 5);
    close_data_file(&data);

    FOLDER entered = folder;
    EXPECT_TRUE(entered.enter("DATABASE"));
    EXPECT_EQ(std::string(entered.path), std::string(folder.path) + "/Database");
    FOLDER by_macro;
    set_folder_macro("$MYCUSTDATA", folder);
    EXPECT_TRUE(by_macro.set("$MYCUSTDATA/database"));
    EXPECT_EQ(std::string(by_macro.path), std::string(folder.path) + "/Database");

    // Writing uses the name as given.
    FILE* written = folder.fopen("database/other.txt", "wb");
    EXPECT_EQ(written, nullptr); // no folder "database" with that exact case
    FOLDER created = folder;
    EXPECT_TRUE(created.enter("database", true));
    EXPECT_EQ(std::string(created.path), std::string(folder.path) + "/database");
}

TEST_F(Folder, latin1_names_are_utf8_on_disk) {
    FOLDER folder = fresh("latin1");
    ASSERT_TRUE(touch(folder.file_path("Montr\xe9"
                                       "al.txt")));
    struct stat info;
    EXPECT_EQ(stat((std::string(folder.path) + "/Montr\xc3\xa9"
                                               "al.txt")
                       .c_str(),
                   &info),
              0);
    EXPECT_TRUE(folder.file_exists("MONTR\xc9"
                                   "AL.TXT")); // case-blind over Latin-1 letters too
    FOLDER_SEARCH* search = folder.find_first(nullptr, false, 0, false);
    ASSERT_NE(search, nullptr);
    FOLDER_ENTRY entry;
    ASSERT_TRUE(folder_find_next(search, &entry));
    EXPECT_STREQ(entry.name, "Montr\xe9"
                             "al.txt");
    folder_find_close(search);
}

TEST_F(Folder, record_is_a_marker_and_2048_bytes_in_macro_form) {
    FOLDER folder("$SAVEDGAMES/My League.lg");
    MEMORY_DEVICE device;
    ASSERT_TRUE(folder.put_to_data_device(device));
    ASSERT_EQ(device.get_size(), FOLDER_RECORD_SIZE);
    ASSERT_EQ(FOLDER_RECORD_SIZE, 2049);
    const uint8_t* bytes = device.data();
    EXPECT_EQ(bytes[0], 255);
    const char* stored = "$SAVEDGAMES/My League.lg";
    EXPECT_EQ(std::memcmp(bytes + 1, stored, std::strlen(stored) + 1), 0);
    for (int32_t i = 1 + int32_t(std::strlen(stored)); i < FOLDER_RECORD_SIZE; ++i)
        ASSERT_EQ(bytes[i], 0) << i;

    // On another machine the macro resolves to that machine's folder.
    FOLDER elsewhere = fresh("machine");
    set_folder_macro("$SAVEDGAMES", elsewhere);
    device.seek(0, false);
    FOLDER read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(std::string(read.path), std::string(elsewhere.path) + "/My League.lg");
}

TEST_F(Folder, record_of_a_path_outside_every_macro_keeps_it_plain) {
    FOLDER folder;
    ASSERT_TRUE(folder.set("/opt/shared/leagues"));
    MEMORY_DEVICE device;
    ASSERT_TRUE(folder.put_to_data_device(device));
    EXPECT_EQ(device.data()[0], 0);
    device.seek(0, false);
    FOLDER read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_STREQ(read.path, "/opt/shared/leagues");

    // A stored backslash path reads with slashes; a short record fails.
    uint8_t record[FOLDER_RECORD_SIZE] = {255};
    std::strcpy(reinterpret_cast<char*>(record + 1), "$MYCUSTDATA\\logos");
    MEMORY_DEVICE windows(record, sizeof record);
    ASSERT_TRUE(read.get_from_data_device(windows));
    EXPECT_EQ(std::string(read.path), root() + "/data/logos");
    MEMORY_DEVICE short_record(record, 100);
    EXPECT_FALSE(read.get_from_data_device(short_record));
}

TEST_F(Folder, macro_path_uses_the_longest_macro) {
    char text[FOLDER_PATH_SIZE];
    FOLDER(root().c_str()).get_macro_path(text);
    EXPECT_EQ(std::string(text), root()); // no macro holds the root itself
    FOLDER("$SAVEDGAMES/x.lg/news").get_macro_path(text);
    EXPECT_STREQ(text, "$SAVEDGAMES/x.lg/news");
    FOLDER("$MYCUSTDATA/logos").get_macro_path(text);
    EXPECT_STREQ(text, "$MYCUSTDATA/logos");
    FOLDER("$MYPREFDATA").get_macro_path(text);
    EXPECT_STREQ(text, "$MYPREFDATA");
    FOLDER sibling;
    ASSERT_TRUE(sibling.set((root() + "/datafile").c_str())); // shares a prefix, not a folder
    sibling.get_macro_path(text);
    EXPECT_EQ(std::string(text), root() + "/datafile");
}

TEST_F(Folder, relative_path_between_folders) {
    struct CASE {
        const char* from;
        const char* to;
        const char* expected;
    };
    const CASE cases[] = {
        {"/a/b", "/a/b", ""},       {"/a/b", "/a/b/c/d", "$HERE/c/d/"},
        {"/a/b/c", "/a", "../../"}, {"/a/b/c", "/a/x/y", "../../x/y/"},
        {"/", "/a", "$HERE/a/"},    {"/a/B", "/a/b", "../b/"},
    };
    for (const CASE& c : cases) {
        FOLDER from(c.from), to(c.to);
        char text[FOLDER_PATH_SIZE];
        ASSERT_TRUE(from.relative_path_to(to, text)) << c.from << " -> " << c.to;
        EXPECT_STREQ(text, c.expected) << c.from << " -> " << c.to;
        ASSERT_TRUE(FOLDER::relative_path_to(from, to, text, sizeof text));
        EXPECT_STREQ(text, c.expected);
    }
    char tiny[4];
    EXPECT_FALSE(FOLDER("/a").relative_path_to(FOLDER("/a/long"), tiny, sizeof tiny));

    // The text leads back: set it from the first folder.
    FOLDER models("$MYCUSTDATA/ballparks/models"), park("$MYCUSTDATA/ballparks/models/major/east");
    char text[FOLDER_PATH_SIZE];
    ASSERT_TRUE(models.relative_path_to(park, text));
    FOLDER back;
    EXPECT_TRUE(back.set(text, &models));
    EXPECT_STREQ(back.path, park.path);
    EXPECT_TRUE(FOLDER("/A/b").same_path(FOLDER("/a/B")));
    EXPECT_TRUE(FOLDER("/a").differs(FOLDER("/b")));
}

TEST_F(Folder, move_keeps_an_existing_target_and_copy_replaces_it) {
    FOLDER source = fresh("move_from"), target = fresh("move_to");
    ASSERT_TRUE(touch(source.file_path("a.dat"), "new"));
    ASSERT_TRUE(touch(target.file_path("b.dat"), "old"));
    EXPECT_FALSE(source.move_file("a.dat", target, "b.dat"));
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("b.dat")), "old");
    EXPECT_TRUE(source.move_file("a.dat", target, "c.dat"));
    EXPECT_FALSE(source.file_exists("a.dat"));
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("c.dat")), "new");

    ASSERT_TRUE(touch(source.file_path("d.dat"), "copied"));
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, source.file_path("d.dat"), times, 0), 0);
    EXPECT_TRUE(source.copy_file_to("d.dat", target, "b.dat"));
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("b.dat")), "copied");
    int64_t seconds = 0;
    EXPECT_TRUE(target.file_modification_time("b.dat", &seconds));
    EXPECT_EQ(seconds, 1000000000); // a copy keeps the time, as the system copy does
    EXPECT_FALSE(source.copy_file_to("d.dat", source, "d.dat")); // never onto itself
    EXPECT_EQ(zb_test::read_file_bytes(source.file_path("d.dat")), "copied");
    EXPECT_FALSE(source.copy_file_to("missing.dat", target, "x.dat"));
}

TEST_F(Folder, copy_replaces_a_link_in_the_target_place_without_writing_through_it) {
    FOLDER source = fresh("link_from"), target = fresh("link_to"), outside = fresh("link_outside");
    ASSERT_TRUE(touch(source.file_path("a.txt"), "mine"));
    ASSERT_TRUE(touch(outside.file_path("victim.txt"), "untouched"));
    std::string victim = outside.file_path("victim.txt");
    ASSERT_EQ(symlink(victim.c_str(), target.file_path("a.txt")), 0);
    EXPECT_TRUE(source.copy_file_to("a.txt", target, "a.txt"));
    EXPECT_EQ(zb_test::read_file_bytes(outside.file_path("victim.txt")), "untouched");
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("a.txt")), "mine");
}

TEST_F(Folder, delete_rename_and_copy_fail_when_the_fault_hook_says_so) {
    FOLDER folder = fresh("faults");
    ASSERT_TRUE(touch(folder.file_path("keep.dat")));
    file_fault_arm(1, FILE_FAULT_IO_ERROR);
    EXPECT_FALSE(folder.delete_file("keep.dat"));
    EXPECT_EQ(errno, EIO);
    EXPECT_TRUE(folder.file_exists("keep.dat"));

    file_fault_arm(1, FILE_FAULT_NO_SPACE);
    EXPECT_FALSE(folder.move_file("keep.dat", folder, "moved.dat"));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(folder.file_exists("keep.dat"));

    file_fault_arm(1, FILE_FAULT_NO_SPACE);
    EXPECT_FALSE(folder.copy_file_to("keep.dat", folder, "copy.dat"));
    EXPECT_FALSE(folder.file_exists("copy.dat"));

    // Each operation counts once: the second one after arming fails.
    file_fault_reset_count();
    file_fault_arm(2, FILE_FAULT_IO_ERROR);
    EXPECT_TRUE(folder.copy_file_to("keep.dat", folder, "copy.dat"));
    EXPECT_FALSE(folder.delete_file("copy.dat"));
    file_fault_disarm();
    EXPECT_TRUE(folder.delete_file("copy.dat"));
    EXPECT_FALSE(folder.delete_file("copy.dat")); // already gone
}

TEST_F(Folder, file_path_joins_with_a_slash) {
    FOLDER folder("/srv/game");
    EXPECT_STREQ(folder.file_path("world.dat"), "/srv/game/world.dat");
    EXPECT_STREQ(folder.file_path("news\\txt\\a.txt"), "/srv/game/news/txt/a.txt");
    EXPECT_STREQ(folder.file_path(nullptr), "/srv/game");
    EXPECT_STREQ(folder.file_path(""), "/srv/game");
    EXPECT_STREQ(FOLDER("/").file_path("etc"), "/etc");
}

TEST_F(Folder, set_with_create_and_existing_paths) {
    FOLDER folder;
    EXPECT_FALSE(folder.set("$MYCUSTDATA/made/here", false));
    EXPECT_TRUE(folder.set("$MYCUSTDATA/made/here", true));
    EXPECT_EQ(std::string(folder.path), root() + "/data/made/here");

    FOLDER existing("$APP");
    std::string before = existing.path;
    EXPECT_FALSE(existing.set_existing_path((root() + "/nowhere").c_str()));
    EXPECT_EQ(std::string(existing.path), before);
    EXPECT_FALSE(existing.set_existing_path("relative"));
    EXPECT_TRUE(existing.set_existing_path((root() + "/data/made/./x/../here/").c_str()));
    EXPECT_EQ(std::string(existing.path), root() + "/data/made/here");
    EXPECT_TRUE(existing.set_to_drive(0));
    EXPECT_STREQ(existing.path, "/");
    EXPECT_FALSE(existing.set_to_drive(7));
}

TEST_F(Folder, path_dump_comes_once_after_it_was_asked_for) {
    set_debug_stream_level(&debug_default_path_trace, true);
    std::string dump = root() + "/data/debug/" + debug_default_path_trace.get_file_name();
    FOLDER folder("$MYCUSTDATA");
    debug_default_path_trace.close_file();
    EXPECT_EQ(zb_test::read_file_bytes(dump), ""); // not asked for yet
    request_default_path_dump();
    EXPECT_TRUE(folder.set("$SAVEDGAMES"));
    EXPECT_TRUE(folder.set("$APP"));
    debug_default_path_trace.close_file();
    std::string text = zb_test::read_file_bytes(dump);
    std::string line = "$SAVEDGAMES = " + root() + "/data/saved_games";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(line), text.rfind(line)); // written once
    set_debug_stream_level(&debug_default_path_trace, false);
}

TEST_F(Folder, roots_follow_the_environment_without_a_reset) {
    // A folder resolved before the program set its variables (a global built before main) must
    // not pin the user folders to the home folder.
    ENVIRONMENT keep({"ZANTHE_ROOT"});
    FOLDER early("$APP");
    std::string moved = zb_test::make_temp_folder("moved");
    setenv("ZANTHE_ROOT", moved.c_str(), 1);
    EXPECT_EQ(std::string(FOLDER("$MYUSERDATA").path), moved + "/data");
    struct stat info;
    EXPECT_EQ(stat((moved + "/data/saved_games").c_str(), &info), 0);
    EXPECT_EQ(stat((moved + "/config").c_str(), &info), 0);
}
