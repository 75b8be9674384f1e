#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "file_faults.h"
#include "folder.h"
#include "qelm_string.h"
#include "test_support.h"

namespace {

FOLDER folder_with(const char* label, std::initializer_list<const char*> files,
                   std::initializer_list<const char*> folders = {}) {
    std::string path = zb_test::make_temp_folder(label);
    for (const char* name : files)
        EXPECT_TRUE(zb_test::write_file_bytes(path + "/" + name, name));
    for (const char* name : folders)
        EXPECT_EQ(mkdir((path + "/" + name).c_str(), 0777), 0);
    FOLDER folder;
    EXPECT_TRUE(folder.set(path.c_str()));
    return folder;
}

std::string listed(const FOLDER& folder, const char* filter, bool hidden, int32_t mode, bool filter_folders) {
    std::string names;
    FOLDER_SEARCH* search = folder.find_first(filter, hidden, mode, filter_folders);
    if (!search) return "(none)";
    FOLDER_ENTRY entry;
    while (folder_find_next(search, &entry)) {
        if (!names.empty()) names += " ";
        names += entry.name;
        if (entry.is_folder) names += "/";
    }
    folder_find_close(search);
    return names;
}

std::string remaining(const FOLDER& folder) {
    return listed(folder, nullptr, true, 0, false);
}

} // namespace

TEST(FolderListing, filter_modes_table) {
    struct CASE {
        const char* name;
        const char* filter;
        int32_t mode;
        bool passes;
    };
    const CASE cases[] = {
        {"logo.PNG", ".png", FOLDER_FILTER_ENDS, false},
        {"logo.PNG", ".png", FOLDER_FILTER_ENDS_NOCASE, true},
        {"logo.png", ".png", FOLDER_FILTER_ENDS, true},
        {"Team_1.dat", "team_", FOLDER_FILTER_BEGINS, false},
        {"Team_1.dat", "team_", FOLDER_FILTER_BEGINS_NOCASE, true},
        {"almanac_2015", "almanac_", FOLDER_FILTER_BEGINS, true},
        {"the_HTML_page", "html", FOLDER_FILTER_CONTAINS, false},
        {"the_HTML_page", "html", FOLDER_FILTER_CONTAINS_NOCASE, true},
        {"world.dat", "world.dat", FOLDER_FILTER_EQUALS, true},
        {"World.dat", "world.dat", FOLDER_FILTER_EQUALS, false},
        {"World.dat", "world.dat", FOLDER_FILTER_EQUALS_NOCASE, true},
        {"world.dat.bak", "world.dat", FOLDER_FILTER_EQUALS_NOCASE, false},
        {"\xc9T\xc9.txt", "\xe9t\xe9", FOLDER_FILTER_BEGINS_NOCASE, true}, // Latin-1 letters fold
        {"ab", "abc", FOLDER_FILTER_ENDS_NOCASE, false},
        {"anything", "", FOLDER_FILTER_EQUALS, true}, // an empty filter passes all
        {"anything", nullptr, 99, true},
        {"anything", "any", 8, false}, // an unknown mode passes nothing
        {"anything", "any", -1, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(name_passes_filter(c.name, c.filter, c.mode), c.passes)
            << c.name << " / " << (c.filter ? c.filter : "null") << " mode " << c.mode;
}

TEST(FolderListing, find_first_applies_hidden_and_folder_options) {
    FOLDER folder = folder_with("find", {"b.png", "A.PNG", "notes.txt", ".hidden.png"}, {"pics", ".cache"});
    EXPECT_EQ(listed(folder, nullptr, false, 0, false), "A.PNG b.png notes.txt pics/");
    EXPECT_EQ(listed(folder, nullptr, true, 0, false), ".cache/ .hidden.png A.PNG b.png notes.txt pics/");
    EXPECT_EQ(listed(folder, ".png", false, FOLDER_FILTER_ENDS_NOCASE, false), "A.PNG b.png pics/");
    EXPECT_EQ(listed(folder, ".png", false, FOLDER_FILTER_ENDS_NOCASE, true), "A.PNG b.png");
    EXPECT_EQ(listed(folder, ".png", true, FOLDER_FILTER_ENDS, true), ".hidden.png b.png");

    FOLDER missing("/no/such/folder");
    EXPECT_EQ(missing.find_first(nullptr, true, 0, false), nullptr);
    FOLDER_ENTRY entry;
    EXPECT_FALSE(folder_find_next(nullptr, &entry));
}

TEST(FolderListing, entries_carry_size_time_and_attributes) {
    FOLDER folder = folder_with("entry", {}, {"sub"});
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("data.bin"), std::string(3000, 'x')));
    struct timespec times[2] = {{1500000000, 0}, {1500000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.file_path("data.bin"), times, 0), 0);
    ASSERT_EQ(chmod(folder.file_path("data.bin"), 0444), 0);
    ASSERT_EQ(symlink("data.bin", folder.file_path("link.bin")), 0);

    FOLDER_SEARCH* search = folder.find_first(nullptr, true, 0, false);
    ASSERT_NE(search, nullptr);
    FOLDER_ENTRY entry;
    ASSERT_TRUE(folder_find_next(search, &entry));
    EXPECT_STREQ(entry.name, "data.bin");
    EXPECT_STREQ(entry.folder, folder.path);
    EXPECT_EQ(entry.size, 3000);
    EXPECT_EQ(entry.modified, 1500000000);
    EXPECT_EQ(entry.is_folder, 0);
    EXPECT_EQ(entry.attributes, uint32_t(FOLDER_ATTRIBUTE_READ_ONLY));
    EXPECT_STREQ(get_entry_size_text(&entry), "2.9 k");
    ASSERT_TRUE(folder_find_next(search, &entry));
    EXPECT_STREQ(entry.name, "link.bin");
    EXPECT_EQ(entry.attributes & FOLDER_ATTRIBUTE_LINK, uint32_t(FOLDER_ATTRIBUTE_LINK));
    ASSERT_TRUE(folder_find_next(search, &entry));
    EXPECT_STREQ(entry.name, "sub");
    EXPECT_EQ(entry.is_folder, 1);
    EXPECT_EQ(entry.attributes, uint32_t(FOLDER_ATTRIBUTE_DIRECTORY));
    EXPECT_FALSE(folder_find_next(search, &entry));
    folder_find_close(search);

    entry.size = 512;
    EXPECT_STREQ(get_entry_size_text(&entry), "512.0 b");
    entry.size = 3 * 1048576LL;
    EXPECT_STREQ(get_entry_size_text(&entry), "3.0 M");
    entry.size = 5 * 1073741824LL;
    EXPECT_STREQ(get_entry_size_text(&entry), "5.0 G");
}

TEST(FolderListing, list_entries_grows_the_callers_array_and_appends) {
    FOLDER folder = folder_with("list", {"1.wav", "2.wav", "3.wav", "4.WAV", "5.ogg"}, {"x.wav"});
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    ASSERT_TRUE(
        folder.list_entries(false, false, false, &entries, &count, ".wav", FOLDER_FILTER_ENDS_NOCASE, 2, 1));
    ASSERT_EQ(count, 4); // files only: the folder "x.wav" is left out
    EXPECT_STREQ(entries[0].name, "1.wav");
    EXPECT_STREQ(entries[3].name, "4.WAV");
    ASSERT_TRUE(folder.list_entries(true, false, true, &entries, &count, nullptr, 0, 2, 1));
    ASSERT_EQ(count, 5);
    EXPECT_STREQ(entries[4].name, "x.wav");
    EXPECT_EQ(entries[4].is_folder, 1);
    ASSERT_TRUE(
        folder.list_entries(false, false, false, &entries, &count, ".ogg", FOLDER_FILTER_ENDS, 100, 50));
    ASSERT_EQ(count, 1); // emptied first without the append flag
    EXPECT_STREQ(entries[0].name, "5.ogg");
    std::free(entries);

    FOLDER missing("/no/such/folder");
    entries = nullptr;
    EXPECT_FALSE(missing.list_entries(false, false, false, &entries, &count, nullptr, 0));
    EXPECT_EQ(count, 0);
}

TEST(FolderListing, delete_files_matching_leaves_folders_and_other_names) {
    FOLDER folder = folder_with("delete", {"a.tmp", "b.TMP", "keep.txt"}, {"dir.tmp"});
    EXPECT_TRUE(delete_files_matching(folder, ".tmp", FOLDER_FILTER_ENDS_NOCASE));
    EXPECT_EQ(remaining(folder), "dir.tmp/ keep.txt");
    EXPECT_TRUE(delete_files_matching(folder, nullptr, 0)); // every plain file
    EXPECT_EQ(remaining(folder), "dir.tmp/");
    EXPECT_FALSE(delete_files_matching(FOLDER("/no/such/folder"), nullptr, 0));

    FOLDER faulty = folder_with("delete_fault", {"1.x", "2.x", "3.x"});
    file_fault_arm(2, FILE_FAULT_IO_ERROR);
    EXPECT_FALSE(delete_files_matching(faulty, ".x", FOLDER_FILTER_ENDS));
    file_fault_disarm();
    EXPECT_EQ(remaining(faulty), "2.x"); // the others went on
}

TEST(FolderListing, rename_files_extension_respects_overwrite) {
    FOLDER folder = folder_with("rename", {"a.TXT", "b.txt", "b.bak", "c.dat", "d.txt"});
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("b.bak"), "old"));
    EXPECT_TRUE(rename_files_extension(".txt", folder, ".bak", nullptr, 0, false));
    EXPECT_EQ(remaining(folder), "a.bak b.bak b.txt c.dat d.bak");
    EXPECT_EQ(zb_test::read_file_bytes(folder.file_path("b.bak")), "old");
    EXPECT_TRUE(rename_files_extension(".txt", folder, ".bak", "b", FOLDER_FILTER_BEGINS, true));
    EXPECT_EQ(remaining(folder), "a.bak b.bak c.dat d.bak");
    EXPECT_EQ(zb_test::read_file_bytes(folder.file_path("b.bak")), "b.txt");
    EXPECT_FALSE(rename_files_extension("", folder, ".x", nullptr, 0, false));
    EXPECT_FALSE(rename_files_extension(".bak", folder, "", nullptr, 0, false));

    file_fault_arm(1, FILE_FAULT_IO_ERROR);
    EXPECT_FALSE(rename_files_extension(".dat", folder, ".old", nullptr, 0, false));
    file_fault_disarm();
    EXPECT_TRUE(folder.file_exists("c.dat"));
}

TEST(FolderListing, schedule_files_cycle_in_byte_order) {
    FOLDER folder = folder_with(
        "schedule",
        {"ml_c_2015.lsdl", "ML_C_2013.LSDL", "ml_c_2014.lsdl", "ml_c_2016.txt", "other_c_2015.lsdl"},
        {"ml_c_2099.lsdl"});
    QELM_STRING file;
    find_schedule_file(file, folder, "ML_c_", ".lsdl", nullptr);
    EXPECT_STREQ(file.c_str(), "ml_c_2013.lsdl");
    find_schedule_file(file, folder, "ml_c_", ".lsdl", "ml_c_2013.LSDL");
    EXPECT_STREQ(file.c_str(), "ml_c_2014.lsdl");
    find_schedule_file(file, folder, "ml_c_", ".lsdl", "ml_c_2015.lsdl");
    EXPECT_STREQ(file.c_str(), "ml_c_2013.lsdl"); // after the last comes the first
    find_schedule_file(file, folder, "ml_c_", ".lsdl", "not_there.lsdl");
    EXPECT_STREQ(file.c_str(), "ml_c_2013.lsdl");
    find_schedule_file(file, folder, "", ".lsdl", nullptr);
    EXPECT_STREQ(file.c_str(), ""); // an empty prefix keeps none
    find_schedule_file(file, folder, "zz", ".lsdl", nullptr);
    EXPECT_STREQ(file.c_str(), "");
}

TEST(FolderListing, file_size_and_time_of_a_named_file) {
    FOLDER folder = folder_with("size", {});
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("Stats.csv"), "12345"));
    int64_t bytes = 0, seconds = 0;
    EXPECT_TRUE(get_file_size(folder, "stats.csv", &bytes));
    EXPECT_EQ(bytes, 5);
    EXPECT_TRUE(get_file_modification_time("Stats.csv", folder, &seconds));
    EXPECT_GT(seconds, 0);
    EXPECT_TRUE(get_file_time("Stats.csv", folder, &seconds));
    EXPECT_FALSE(get_file_size(folder, "missing.csv", &bytes));
    EXPECT_FALSE(get_file_time("", folder, &seconds));
}
