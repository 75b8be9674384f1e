// The installed program: "cmake --install" puts the programs, the installation data and the
// desktop entry where the program and the desktop look for them, and a program that finds no
// installation data says where it looked.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_runner.h"
#include "test_support.h"

using namespace program_runner;

TEST(ZantheInstall, installs_programs_data_and_desktop_entry_that_find_each_other) {
    if (!program_in_path("cmake")) GTEST_SKIP() << "cmake is not installed";
    std::string folder = zb_test::make_temp_folder("install");
    std::string prefix = folder + "/prefix";
    CHILD install;
    ASSERT_EQ(run(folder, {"cmake", "--install", zb_test::build_path("."), "--prefix", prefix}, "install",
                  &install),
              0)
        << install.err();
    for (const char* file :
         {"bin/zanthe", "bin/zbtool", "share/zanthe/skins/zant default/images/program/baseball.png",
          "share/zanthe/database", "share/applications/zanthe.desktop",
          "share/icons/hicolor/64x64/apps/zanthe.png"})
        EXPECT_TRUE(std::filesystem::exists(prefix + "/" + file)) << file;
    std::string desktop = zb_test::read_file_bytes(prefix + "/share/applications/zanthe.desktop");
    EXPECT_NE(desktop.find("\nExec=zanthe\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=zanthe\n"), std::string::npos) << desktop;

    // The installed program finds its data beside its folder (ZANTHE_DATA, which the tests
    // set, is taken away).
    CHILD installed;
    EXPECT_EQ(run(folder, {prefix + "/bin/zanthe", "--headless", "--exit-after=3"}, "installed", &installed,
                  {"ZANTHE_DATA"}),
              0)
        << installed.err();
    EXPECT_EQ(installed.err().find("installation data not found"), std::string::npos) << installed.err();

    // A copy on its own runs with the plain look and says where it looked. It sits outside the
    // test root, whose "data" (the user data) it would take for an installation.
    std::string lone = "/tmp/zanthe-lone-XXXXXX";
    ASSERT_NE(mkdtemp(lone.data()), nullptr);
    std::filesystem::copy_file(prefix + "/bin/zanthe", lone + "/zanthe");
    CHILD alone;
    EXPECT_EQ(
        run(folder, {lone + "/zanthe", "--headless", "--exit-after=3"}, "lone", &alone, {"ZANTHE_DATA"}), 0)
        << alone.err();
    EXPECT_NE(alone.err().find("installation data not found (looked in \"data\" and \"share/zanthe\" in " +
                               lone + " and every folder above it)"),
              std::string::npos)
        << alone.err();
    std::filesystem::remove_all(lone);
}
