#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "file_faults.h"
#include "folder.h"
#include "test_support.h"

namespace {

FOLDER make_folder(const char* label) {
    FOLDER folder;
    EXPECT_TRUE(folder.set(zb_test::make_temp_folder(label).c_str()));
    return folder;
}

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// A small game folder: files at two levels, plus links that point outside the tree.
struct TREE {
    FOLDER parent;
    FOLDER outside;
    std::string top;

    TREE() : parent(make_folder("tree")), outside(make_folder("outside")) {
        top = std::string(parent.path) + "/game.lg";
        EXPECT_EQ(mkdir(top.c_str(), 0777), 0);
        EXPECT_EQ(mkdir((top + "/news").c_str(), 0777), 0);
        EXPECT_TRUE(zb_test::write_file_bytes(top + "/world.dat", "world"));
        EXPECT_TRUE(zb_test::write_file_bytes(top + "/news/a.txt", "a"));
        EXPECT_TRUE(zb_test::write_file_bytes(top + "/news/b.txt", "b"));
        EXPECT_TRUE(zb_test::write_file_bytes(outside.file_path("precious.txt"), "precious"));
        EXPECT_EQ(mkdir(outside.file_path("folder"), 0777), 0);
        EXPECT_TRUE(zb_test::write_file_bytes(outside.file_path("folder/inner.txt"), "inner"));
        std::string precious = outside.file_path("precious.txt");
        std::string folder = outside.file_path("folder");
        EXPECT_EQ(symlink(precious.c_str(), (top + "/news/link.txt").c_str()), 0);
        EXPECT_EQ(symlink(folder.c_str(), (top + "/linked_folder").c_str()), 0);
    }

    FOLDER game() const {
        FOLDER folder = parent;
        EXPECT_TRUE(folder.enter("game.lg"));
        return folder;
    }

    void expect_outside_untouched() const {
        EXPECT_EQ(zb_test::read_file_bytes(outside.file_path("precious.txt")), "precious");
        EXPECT_EQ(zb_test::read_file_bytes(outside.file_path("folder/inner.txt")), "inner");
    }
};

std::vector<std::string> progress_texts;
bool cancel_at_second = false;

bool record_progress(const char* text) {
    progress_texts.push_back(text);
    return !(cancel_at_second && progress_texts.size() == 2);
}

std::string last_title, last_text;
void record_message(const char* title, const char* text) {
    last_title = title;
    last_text = text;
}

} // namespace

TEST(FolderTree, copy_takes_every_file_and_leaves_links_out) {
    TREE tree;
    FOLDER target = make_folder("copy");
    ASSERT_TRUE(target.enter("copy.lg", true));
    progress_texts.clear();
    cancel_at_second = false;
    set_folder_progress_hook(record_progress);
    EXPECT_EQ(copy_tree(tree.game(), target, false, true), COPY_TREE_OK);
    set_folder_progress_hook(nullptr);
    std::string copy = target.path;
    EXPECT_EQ(zb_test::read_file_bytes(copy + "/world.dat"), "world");
    EXPECT_EQ(zb_test::read_file_bytes(copy + "/news/a.txt"), "a");
    EXPECT_EQ(zb_test::read_file_bytes(copy + "/news/b.txt"), "b");
    EXPECT_FALSE(exists(copy + "/news/link.txt"));
    EXPECT_FALSE(exists(copy + "/linked_folder"));
    tree.expect_outside_untouched();
    EXPECT_EQ(progress_texts,
              (std::vector<std::string>{"Copying folder 'game.lg'...", "Copying folder 'news'..."}));
}

TEST(FolderTree, copy_keeps_or_replaces_existing_files_by_option) {
    TREE tree;
    FOLDER target = make_folder("copy_again");
    ASSERT_TRUE(zb_test::write_file_bytes(target.file_path("world.dat"), "mine"));
    EXPECT_EQ(copy_tree(tree.game(), target, false, false), COPY_TREE_OK);
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("world.dat")), "mine");
    EXPECT_EQ(copy_tree(tree.game(), target, true, false), COPY_TREE_OK);
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("world.dat")), "world");
    // A copy never writes through a link that already sits in the target.
    std::string precious = tree.outside.file_path("precious.txt");
    ASSERT_EQ(unlink(target.file_path("news/a.txt")), 0);
    ASSERT_EQ(symlink(precious.c_str(), target.file_path("news/a.txt")), 0);
    EXPECT_EQ(copy_tree(tree.game(), target, true, false), COPY_TREE_OK);
    EXPECT_EQ(zb_test::read_file_bytes(target.file_path("news/a.txt")), "a");
    tree.expect_outside_untouched();
}

TEST(FolderTree, copy_reports_cancel_missing_source_and_failed_files) {
    TREE tree;
    FOLDER target = make_folder("copy_cancel");
    progress_texts.clear();
    cancel_at_second = true;
    set_folder_progress_hook(record_progress);
    EXPECT_EQ(copy_tree(tree.game(), target, false, true), COPY_TREE_CANCELLED);
    cancel_at_second = false;
    // Without the progress option the hook is not asked.
    progress_texts.clear();
    EXPECT_EQ(copy_tree(tree.game(), make_folder("copy_quiet"), false, false), COPY_TREE_OK);
    EXPECT_TRUE(progress_texts.empty());
    set_folder_progress_hook(nullptr);

    EXPECT_EQ(copy_tree(FOLDER("/no/such/source"), target, false, false), COPY_TREE_FAILED);

    file_fault_arm(1, FILE_FAULT_NO_SPACE);
    FOLDER partial = make_folder("copy_partial");
    EXPECT_EQ(copy_tree(tree.game(), partial, false, false), COPY_TREE_PARTIAL);
    file_fault_disarm();
    int copied = 0;
    for (const char* name : {"world.dat", "news/a.txt", "news/b.txt"})
        copied += partial.file_exists(name);
    EXPECT_EQ(copied, 2); // the failing file was skipped, the rest copied
}

TEST(FolderTree, delete_removes_the_tree_but_not_what_links_point_at) {
    TREE tree;
    DELETE_TREE_COUNTS counts{};
    EXPECT_TRUE(delete_tree(tree.parent, "game.lg", &counts));
    EXPECT_FALSE(exists(tree.top));
    EXPECT_EQ(counts.files_deleted, 5); // three files and two links
    EXPECT_EQ(counts.files_failed, 0);
    EXPECT_EQ(counts.folders_failed, 0);
    tree.expect_outside_untouched();
    EXPECT_TRUE(delete_tree(tree.parent, "game.lg", &counts)); // nothing left to delete
    for (const char* name : {"", "..", ".", "a/b", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(delete_tree(tree.parent, name, nullptr));
}

TEST(FolderTree, delete_through_a_linked_folder_removes_only_the_link) {
    TREE tree;
    FOLDER game = tree.game();
    EXPECT_TRUE(delete_tree(game, "linked_folder", nullptr));
    EXPECT_FALSE(exists(tree.top + "/linked_folder"));
    tree.expect_outside_untouched();
}

TEST(FolderTree, summary_counts_what_was_left) {
    set_folder_message_hook(record_message);
    TREE tree;
    EXPECT_TRUE(delete_tree_with_summary("game.lg", tree.parent, false));
    EXPECT_EQ(last_title, "Success");
    EXPECT_EQ(last_text, "Deleted 5 files.");

    TREE second;
    file_fault_arm(2, FILE_FAULT_IO_ERROR);
    EXPECT_FALSE(delete_tree_with_summary("game.lg", second.parent, false));
    file_fault_disarm();
    EXPECT_EQ(last_title, "Attention");
    EXPECT_EQ(last_text, "Deleted 4 files. 1 files could not be deleted. 2 folders could not be deleted.");
    EXPECT_TRUE(exists(second.top));

    last_text.clear();
    EXPECT_TRUE(delete_subfolder(true, false, second.parent, "game.lg")); // silent
    EXPECT_TRUE(last_text.empty());
    EXPECT_FALSE(exists(second.top));
    set_folder_message_hook(nullptr);
}
