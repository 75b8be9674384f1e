#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "folder.h"
#include "memory_info.h"
#include "profiler.h"
#include "test_support.h"

namespace {

// Splits a text into its lines, without the line ends.
std::vector<std::string> lines_of(const char* text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = text; *c; c++) {
        if (*c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void busy_wait_us(double us) {
    double until = get_performance_counter_us() + us;
    while (get_performance_counter_us() < until) {
    }
}

} // namespace

TEST(Profiler, timers_add_time_and_whole_runs_and_ignore_unknown_names) {
    delete performance_timer_list;
    performance_timer_list = nullptr;
    stop_performance_timer("never_started"); // no list yet: nothing happens
    start_performance_timer(nullptr);
    start_performance_timer("");
    EXPECT_EQ(performance_timer_list, nullptr);

    start_performance_timer("sim_a_game");
    busy_wait_us(2000);
    stop_performance_timer("SIM_A_GAME", 2.9); // case ignored, runs taken as 2
    start_performance_timer("sim_a_game");
    stop_performance_timer("sim_a_game");
    stop_performance_timer("sim_a_game"); // not running: no second run counted
    stop_performance_timer("other");

    ASSERT_NE(performance_timer_list, nullptr);
    EXPECT_EQ(performance_timer_list->get_length(), 1);
    PERFORMANCE_TIMER* timer = performance_timer_list->find_timer("Sim_A_Game");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->count, 3);
    EXPECT_GE(timer->total_us, 2000.0);
    EXPECT_LT(timer->total_us, 5e6);
    EXPECT_EQ(performance_timer_list->add_timer("SIM_a_game"), timer);

    std::string report = performance_timer_list->get_report_text().c_str();
    EXPECT_EQ(report.rfind("sim_a_game\tcount 3\t", 0), 0u) << report;
}

TEST(Profiler, write_report_lists_every_timer_in_an_html_table) {
    delete performance_timer_list;
    performance_timer_list = nullptr;
    performance_profiler = new PERFORMANCE_PROFILER(1);
    start_performance_timer("report_creation");
    stop_performance_timer("report_creation", 12.0);
    start_performance_timer("a<b");
    stop_performance_timer("a<b");

    FOLDER folder("$MYUSERDATA");
    ASSERT_TRUE(folder.enter("profiler_test", true));
    ASSERT_TRUE(performance_profiler->write_report(folder));
    std::string html = zb_test::read_file_bytes(folder.file_path(PERFORMANCE_PROFILER::report_file_name));
    EXPECT_NE(html.find("<th>ID</th><th>Notes</th><th>Count</th><th>Seconds</th>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>1</td><td>report_creation</td><td>12</td><td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><td>2</td><td>a&lt;b</td><td>1</td><td>"), std::string::npos) << html;

    performance_profiler->release_timers();
    EXPECT_EQ(performance_timer_list->get_length(), 0);
    performance_profiler->release_timer_list();
    EXPECT_EQ(performance_timer_list, nullptr);
    delete performance_profiler;
    EXPECT_EQ(performance_profiler, nullptr);
}

TEST(Profiler, step_profile_formats_gaps_between_marks_and_the_total) {
    STEP_PROFILE* profile = start_step_profile("advance_world");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(find_step_profile("advance_world"), profile);
    EXPECT_EQ(get_step_profile_total(profile), 0.0); // one mark only
    EXPECT_STREQ(format_step_profile(profile, "P\t", "|").c_str(), "P\t|");

    busy_wait_us(500);
    add_step_profile_mark(profile);
    busy_wait_us(500);
    add_step_profile_mark(profile);
    std::string text = format_step_profile(profile, "01/02/2016\t", "\tTotal: ").c_str();
    double first = 0, second = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "01/02/2016\t%lf\t%lf\tTotal: ", &first, &second), 2) << text;
    EXPECT_GE(first, 500.0);
    EXPECT_GE(second, 500.0);
    EXPECT_NEAR(get_step_profile_total(profile), first + second, 0.2);
    EXPECT_EQ(text.substr(text.size() - 8), "\tTotal: ");

    // Starting again begins a fresh run under the same name.
    EXPECT_EQ(start_step_profile("advance_world"), profile);
    EXPECT_EQ(get_step_profile_total(profile), 0.0);
    end_step_profile("advance_world");
    EXPECT_EQ(find_step_profile("advance_world"), nullptr);
}

TEST(MemoryInfo, tracker_books_changes_since_the_previous_mark_per_label) {
    MEMORY_COUNTERS now;
    ASSERT_TRUE(read_memory_counters(now));
    EXPECT_GT(now.working_set, 0);
    EXPECT_GE(now.peak_working_set, now.working_set);
    EXPECT_GT(now.page_file, 0);

    MEMORY_INFO_TRACKER tracker;
    tracker.mark("start", true, false);
    tracker.mark(nullptr);
    EXPECT_EQ(tracker.find("start"), nullptr); // a snapshot, not an entry
    EXPECT_GT(tracker.get_start().working_set, 0);

    // Touch 64 MB so the working set grows between the marks.
    const size_t size = 64u << 20;
    char* block = static_cast<char*>(std::malloc(size));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, size);
    tracker.mark("players");
    tracker.mark("teams");
    tracker.mark("players");
    const MEMORY_COUNTERS* players = tracker.find("players");
    ASSERT_NE(players, nullptr);
    EXPECT_GE(players->working_set, int64_t(size / 2));
    EXPECT_GT(players->page_faults, 1000);
    ASSERT_NE(tracker.find("teams"), nullptr);
    volatile char keep = block[size - 1];
    (void)keep;
    std::free(block);

    tracker.mark("end", false, true);
    EXPECT_GT(tracker.get_end().working_set, 0);
    std::vector<std::string> report = lines_of(tracker.get_report_text().c_str());
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0].rfind("players\t", 0), 0u);
    EXPECT_EQ(report[1].rfind("teams\t", 0), 0u);
}

TEST(MemoryInfo, report_table_has_start_labels_and_end) {
    MEMORY_INFO_REPORT report("DATABASE::load_database_files");
    report.add_snapshot("players loaded");
    report.write_to_trace();
    EXPECT_EQ(report.get_snapshot_count(), 3);
    std::vector<std::string> table = lines_of(report.get_table_text().c_str());
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0],
              "Label\tPageFaults\tWorkingSet\tPeakWorkingSet\tPagedPool\tPeakPagedPool\tNonPagedPool\t"
              "PeakNonPagedPool\tPageFile\tPeakPageFile");
    EXPECT_EQ(table[1].rfind("On Start\t", 0), 0u);
    EXPECT_EQ(table[2].rfind("players loaded\t", 0), 0u);
    EXPECT_EQ(table[3].rfind("On End\t", 0), 0u);
}

TEST(MemoryInfo, system_info_text_has_its_seven_lines_in_order) {
    std::vector<std::string> lines = lines_of(get_system_info_text().c_str());
    const char* const prefixes[] = {"Operating System: ",     "CPU: ",
                                    "Free disk space: ",      "Physical memory: ",
                                    "Free physical memory: ", "Virtual memory: ",
                                    "Free virtual memory: "};
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 0; i < 7; i++)
        EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
    EXPECT_NE(lines[0].find("Linux"), std::string::npos);
    EXPECT_NE(lines[1].find(" processors, "), std::string::npos);
    long long physical = std::atoll(lines[3].c_str() + std::strlen(prefixes[3]));
    EXPECT_GT(physical, 0);
    EXPECT_EQ(lines[2].substr(lines[2].size() - 3), " MB");
}
