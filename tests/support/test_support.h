#pragma once
// Shared test helpers. Every test process runs with ZANTHE_ROOT pointing at a private folder
// (made by the support main and removed at exit), so tests never touch the user's files.
#include <string>

namespace zb_test {

// The private root of this test process.
const std::string& root_folder();
// A new empty folder under the root for one test.
std::string make_temp_folder(const char* label = "t");
// The repository's folder, for fixtures under tests/ and data/.
std::string source_path(const char* relative);
// The build folder, for the programs it makes (which a test run may not have built).
std::string build_path(const char* relative);
std::string read_file_bytes(const std::string& path);
// For as long as it lives the installation ($APP) is an empty folder, for tests of what the
// program does when no shipped data file is found.
class WITHOUT_INSTALLED_DATA {
public:
    WITHOUT_INSTALLED_DATA();
    ~WITHOUT_INSTALLED_DATA();
    WITHOUT_INSTALLED_DATA(const WITHOUT_INSTALLED_DATA&) = delete;
    WITHOUT_INSTALLED_DATA& operator=(const WITHOUT_INSTALLED_DATA&) = delete;

private:
    std::string previous;
};
bool write_file_bytes(const std::string& path, const std::string& bytes);

// Runs the built zbtool with the arguments (a shell text); its standard output and exit code
// (-1 when it did not exit normally). Standard error is dropped, or with `with_errors` joins the
// output.
struct TOOL_RUN {
    int exit_code = -1;
    std::string output;
};
TOOL_RUN run_zbtool(const std::string& arguments, bool with_errors = false);

} // namespace zb_test
