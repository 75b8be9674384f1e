#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "folder.h"
#include "tar_file.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// A new empty folder below the test root, reached through a folder macro.
FOLDER new_folder(const char* label) {
    static int counter = 0;
    FOLDER folder("$MYUSERDATA");
    std::string name = std::string(label) + std::to_string(counter++) + "_" + std::to_string(getpid());
    EXPECT_TRUE(folder.enter(name.c_str(), true));
    return folder;
}

std::string path_of(const FOLDER& folder, const char* name = nullptr) {
    return folder.file_path(name);
}

int run(const std::string& command) {
    return std::system((command + " 2>/dev/null").c_str());
}

std::string shell_quoted(const std::string& path) {
    return "'" + path + "'";
}

// Every file below a folder, relative name -> bytes.
std::vector<std::pair<std::string, std::string>> tree_of(const std::string& root) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files.emplace_back(fs::relative(entry.path(), root).string(),
                               zb_test::read_file_bytes(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string binary_bytes(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; i++) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = char(seed >> 16);
    }
    return bytes;
}

// One hand-made ustar header block followed by the data, padded.
std::string member_block(const std::string& name, char type, const std::string& data = "",
                         const std::string& link = "") {
    unsigned char header[512] = {};
    std::memcpy(header, name.data(), std::min<size_t>(name.size(), 100));
    std::memcpy(header + 100, "000644 ", 8);
    std::memcpy(header + 108, "000000 ", 8);
    std::memcpy(header + 116, "000000 ", 8);
    std::snprintf(reinterpret_cast<char*>(header + 124), 12, "%011o", unsigned(data.size()));
    std::snprintf(reinterpret_cast<char*>(header + 136), 12, "%011o", 0u);
    header[156] = static_cast<unsigned char>(type);
    std::memcpy(header + 157, link.data(), std::min<size_t>(link.size(), 100));
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header)
        sum += c;
    std::snprintf(reinterpret_cast<char*>(header + 148), 7, "%06o", sum);
    std::string block(reinterpret_cast<char*>(header), 512);
    block += data;
    block += std::string((512 - data.size() % 512) % 512, '\0');
    return block;
}

std::string end_blocks() {
    return std::string(1024, '\0');
}

} // namespace

TEST(TarFile, archive_written_by_the_program_is_listed_and_unpacked_by_gnu_tar) {
    FOLDER source = new_folder("src");
    std::string long_folder = "reports/" + std::string(60, 'f') + "/" + std::string(50, 'g');
    struct ITEM {
        const char* name;
        std::string member_folder;
        std::string bytes;
    };
    const std::vector<ITEM> items = {
        {"index.html", "", "<html>home</html>\n"},
        {"logo.png", "images", binary_bytes(70000, 7)},
        {"empty.txt", "news/txt", ""},
        {"block.dat", "data", binary_bytes(512, 3)},
        {"deep.txt", long_folder, "far down\n"},
    };
    for (const ITEM& item : items)
        ASSERT_TRUE(zb_test::write_file_bytes(path_of(source, item.name), item.bytes));

    FOLDER out = new_folder("out");
    tar_file archive;
    ASSERT_TRUE(archive.create("reports.tar", out));
    for (const ITEM& item : items)
        ASSERT_TRUE(archive.add_file(item.name, item.member_folder.c_str(), source))
            << archive.error_text.c_str();
    EXPECT_FALSE(archive.add_file("missing.txt", "", source));
    EXPECT_FALSE(archive.error_text.is_empty());
    ASSERT_TRUE(archive.finish());
    ASSERT_TRUE(archive.close());

    std::string tar_path = path_of(out, "reports.tar");
    std::string bytes = zb_test::read_file_bytes(tar_path);
    ASSERT_EQ(bytes.size() % 512, 0u);
    EXPECT_EQ(bytes.substr(100, 7), "000644 ");
    EXPECT_EQ(bytes.substr(257, 6), std::string("ustar\0", 6));
    EXPECT_EQ(bytes.substr(bytes.size() - 1024), end_blocks());

    std::string listing = path_of(out, "list.txt");
    ASSERT_EQ(run("tar -tf " + shell_quoted(tar_path) + " > " + shell_quoted(listing)), 0);
    std::string expected =
        "index.html\nimages/logo.png\nnews/txt/empty.txt\ndata/block.dat\n" + long_folder + "/deep.txt\n";
    EXPECT_EQ(zb_test::read_file_bytes(listing), expected);

    FOLDER unpacked = new_folder("gnu");
    ASSERT_EQ(run("tar -xf " + shell_quoted(tar_path) + " -C " + shell_quoted(path_of(unpacked))), 0);
    for (const ITEM& item : items) {
        std::string member = item.member_folder.empty() ? item.name : item.member_folder + "/" + item.name;
        EXPECT_EQ(zb_test::read_file_bytes(path_of(unpacked) + "/" + member), item.bytes) << member;
        struct stat info {};
        ASSERT_EQ(stat((path_of(unpacked) + "/" + member).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u);
    }
}

TEST(TarFile, unpacks_a_gnu_ustar_archive_byte_for_byte) {
    FOLDER tree = new_folder("tree");
    std::string root = path_of(tree);
    fs::create_directories(root + "/data/logos");
    fs::create_directories(root + "/empty_folder");
    ASSERT_TRUE(zb_test::write_file_bytes(root + "/readme.txt", "Read me\r\n"));
    ASSERT_TRUE(zb_test::write_file_bytes(root + "/data/players.dat", binary_bytes(100000, 11)));
    ASSERT_TRUE(zb_test::write_file_bytes(root + "/data/logos/team_1.png", binary_bytes(513, 5)));
    ASSERT_TRUE(zb_test::write_file_bytes(root + "/data/zero.bin", ""));

    FOLDER out = new_folder("arch");
    std::string tar_path = path_of(out, "app_data.tar");
    ASSERT_EQ(run("tar --format=ustar -cf " + shell_quoted(tar_path) + " -C " + shell_quoted(root) + " ."),
              0);

    FOLDER target = new_folder("target");
    tar_file archive;
    ASSERT_TRUE(archive.open("app_data.tar", out));
    ASSERT_TRUE(archive.unpack_all(target)) << archive.error_text.c_str();
    EXPECT_EQ(archive.files_unpacked, 4);
    archive.close();
    EXPECT_EQ(tree_of(path_of(target)), tree_of(root));
    EXPECT_TRUE(fs::is_directory(path_of(target) + "/empty_folder"));

    // Unpacking again replaces the files.
    ASSERT_TRUE(zb_test::write_file_bytes(path_of(target) + "/readme.txt", "changed"));
    ASSERT_TRUE(archive.open("app_data.tar", out));
    ASSERT_TRUE(archive.unpack_all(target));
    EXPECT_EQ(tree_of(path_of(target)), tree_of(root));
}

TEST(TarFile, refuses_members_that_would_leave_the_target_and_writes_nothing) {
    struct CASE {
        const char* label;
        std::string archive;
    };
    const std::string good = member_block("good.txt", '0', "fine");
    const CASE cases[] = {
        {"parent", good + member_block("../x", '0', "escaped")},
        {"nested parent", good + member_block("sub/../../x", '0', "escaped")},
        {"absolute", good + member_block("/tmp/zb_tar_abs_x", '0', "escaped")},
        {"backslash parent", good + member_block("..\\x", '0', "escaped")},
        {"drive", good + member_block("C:x", '0', "escaped")},
        {"symlink", good + member_block("link", '2', "", "/etc/passwd")},
        {"hard link", good + member_block("hard", '1', "", "good.txt")},
        {"character device", good + member_block("dev", '3')},
        {"fifo", good + member_block("pipe", '6')},
    };
    for (const CASE& c : cases) {
        FOLDER base = new_folder("base");
        FOLDER target = base;
        ASSERT_TRUE(target.enter("target", true));
        ASSERT_TRUE(zb_test::write_file_bytes(path_of(base, "evil.tar"), c.archive + end_blocks()));
        tar_file archive;
        ASSERT_TRUE(archive.open("evil.tar", base));
        EXPECT_FALSE(archive.unpack_all(target)) << c.label;
        EXPECT_FALSE(archive.error_text.is_empty()) << c.label;
        EXPECT_EQ(archive.files_unpacked, 0) << c.label;
        EXPECT_TRUE(fs::is_empty(path_of(target))) << c.label;
        EXPECT_FALSE(fs::exists(path_of(base, "x"))) << c.label;
        EXPECT_FALSE(fs::exists("/tmp/zb_tar_abs_x")) << c.label;
    }
}

TEST(TarFile, never_writes_through_a_link_inside_the_target) {
    FOLDER outside = new_folder("outside");
    ASSERT_TRUE(zb_test::write_file_bytes(path_of(outside, "secret.txt"), "keep me"));
    FOLDER target = new_folder("target");
    ASSERT_EQ(symlink(path_of(outside, "secret.txt").c_str(), path_of(target, "names.txt").c_str()), 0);
    ASSERT_EQ(symlink(path_of(outside).c_str(), path_of(target, "logos").c_str()), 0);

    const std::string archives[] = {
        member_block("names.txt", '0', "overwritten"),
        member_block("logos/new.png", '0', "planted"),
        member_block("logos/", '5'),
    };
    for (const std::string& bytes : archives) {
        ASSERT_TRUE(zb_test::write_file_bytes(path_of(outside, "a.tar"), bytes + end_blocks()));
        tar_file archive;
        ASSERT_TRUE(archive.open("a.tar", outside));
        EXPECT_FALSE(archive.unpack_all(target));
        EXPECT_FALSE(archive.error_text.is_empty());
    }
    EXPECT_EQ(zb_test::read_file_bytes(path_of(outside, "secret.txt")), "keep me");
    EXPECT_FALSE(fs::exists(path_of(outside, "new.png")));
}

TEST(TarFile, rejects_damaged_and_truncated_archives) {
    FOLDER base = new_folder("damaged");
    std::string good = member_block("a.txt", '0', std::string(1000, 'a'));
    std::string bad_sum = good;
    bad_sum[0] = 'b';
    const std::string archives[] = {
        bad_sum + end_blocks(), good.substr(0, 700), // data cut short
        good.substr(0, 300),                         // header cut short
        member_block("x", '0', "") + "junk",         // a partial header after a member
    };
    for (const std::string& bytes : archives) {
        FOLDER target = base;
        ASSERT_TRUE(target.enter(("t" + std::to_string(bytes.size())).c_str(), true));
        ASSERT_TRUE(zb_test::write_file_bytes(path_of(base, "d.tar"), bytes));
        tar_file archive;
        ASSERT_TRUE(archive.open("d.tar", base));
        EXPECT_FALSE(archive.unpack_all(target)) << bytes.size();
        EXPECT_FALSE(archive.error_text.is_empty());
        EXPECT_TRUE(fs::is_empty(path_of(target)));
    }
    tar_file archive;
    EXPECT_FALSE(archive.open("absent.tar", base));
    EXPECT_FALSE(archive.unpack_all(base));
}

TEST(TarFile, extract_takes_members_containing_a_text) {
    FOLDER base = new_folder("extract");
    std::string bytes = member_block("teams/team_1.dat", '0', "one") +
                        member_block("teams/team_2.dat", '0', "two") +
                        member_block("players.dat", '0', "players") + end_blocks();
    ASSERT_TRUE(zb_test::write_file_bytes(path_of(base, "x.tar"), bytes));
    tar_file archive;
    ASSERT_TRUE(archive.open("x.tar", base));

    struct CASE {
        const char* text;
        bool exact;
        int32_t count;
        std::vector<std::string> files;
    };
    const CASE cases[] = {
        {"team_", false, 2, {"teams/team_1.dat", "teams/team_2.dat"}},
        {"team_", true, 1, {"teams/team_1.dat"}},
        {"players", false, 1, {"players.dat"}},
        {"nothing", false, 0, {}},
    };
    for (const CASE& c : cases) {
        FOLDER target = base;
        ASSERT_TRUE(target.enter((std::string("x_") + c.text + (c.exact ? "_e" : "")).c_str(), true));
        int32_t count = -1;
        EXPECT_TRUE(archive.extract(target, c.text, c.exact, &count)) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        std::vector<std::string> names;
        for (const auto& [name, data] : tree_of(path_of(target)))
            names.push_back(name);
        EXPECT_EQ(names, c.files) << c.text;
    }
}

TEST(TarFile, replace_variants_deletes_older_variants_of_a_member) {
    FOLDER base = new_folder("variants");
    FOLDER target = base;
    ASSERT_TRUE(target.enter("logos", true));
    for (const char* name : {"team_7_small.png", "team_7_1.png", "team_7.png", "team_70.png", "Team_7_x.png"})
        ASSERT_TRUE(zb_test::write_file_bytes(path_of(target, name), "old"));
    ASSERT_TRUE(zb_test::write_file_bytes(path_of(base, "logo.tar"),
                                          member_block("team_7.png", '0', "new") + end_blocks()));

    tar_file archive;
    ASSERT_TRUE(archive.open("logo.tar", base));
    archive.replace_variants = true;
    ASSERT_TRUE(archive.unpack_all(target));
    std::vector<std::string> names;
    for (const auto& [name, data] : tree_of(path_of(target)))
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Team_7_x.png", "team_7.png", "team_70.png"}));
    EXPECT_EQ(zb_test::read_file_bytes(path_of(target, "team_7.png")), "new");
}

namespace {
std::vector<int32_t> progress_calls;
void record_progress(int32_t files) {
    progress_calls.push_back(files);
}
std::vector<std::string> progress_messages;
void record_message(const char* message, bool) {
    progress_messages.push_back(message);
}
} // namespace

TEST(TarFile, reports_progress_every_n_files_and_at_the_end) {
    FOLDER base = new_folder("progress");
    std::string bytes;
    for (int i = 0; i < 120; i++)
        bytes += member_block("f" + std::to_string(i) + ".txt", '0', "x");
    ASSERT_TRUE(zb_test::write_file_bytes(path_of(base, "p.tar"), bytes + end_blocks()));
    FOLDER target = base;
    ASSERT_TRUE(target.enter("t", true));

    progress_calls.clear();
    tar_file archive;
    ASSERT_TRUE(archive.open("p.tar", base));
    archive.set_progress_callback(record_progress, 50, 1000000);
    ASSERT_TRUE(archive.unpack_all(target));
    EXPECT_EQ(progress_calls, (std::vector<int32_t>{50, 100, 120}));

    tar_progress_handler = record_message;
    tar_progress_callback(37);
    tar_progress_handler = nullptr;
    ASSERT_EQ(progress_messages.size(), 1u);
    EXPECT_EQ(progress_messages[0], "Installing game data. 37 files copied, please wait...");
}
