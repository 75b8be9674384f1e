// The arithmetic of owner goals: progress per kind, the mood's share of a judged goal, the
// deadline words and the developer trace line.
#include "owner_goal_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "enum_text.h"
#include "number_text.h"
#include "trace_log.h"

int32_t owner_goal_record_progress(double g, int32_t extra, bool mid_season) {
    const double level = mid_season ? std::min(g, double(extra)) : g;
    if (level > extra) {
        if (level == 5.0) return 127;
        if (50 * (level - extra) > 20) return 120;
        return int32_t(100 + 50 * (level - extra));
    }
    if (level == extra) return 100;
    if (level > extra - 1) return std::max(25, int32_t(100 + 100 * (level - extra)));
    return 1;
}

int32_t owner_goal_rank_progress(int32_t rank, int32_t base_value, int32_t fifth, bool bounded) {
    if (rank <= fifth) return 100;
    // base_value > fifth here keeps the divisor positive.
    if (rank >= base_value || base_value <= fifth) return 1;
    const int32_t share = round_to_int(double(base_value - rank) * 100 / (base_value - fifth));
    return bounded ? std::clamp(share, 10, 90) : share;
}

int32_t owner_goal_power_score(int32_t power, int32_t mean, int32_t spread) {
    const int64_t above = int64_t(power) - mean;
    if (spread > 0) return int32_t(above * 100 / spread) - 50;
    const int32_t quarter = mean / 4;
    return (quarter != 0 ? int32_t(above * 100 / quarter) : 0) - 50;
}

int32_t owner_goal_payroll_progress(int64_t payroll, int64_t base_value, int64_t target) {
    if (payroll <= target) return 100;
    if (payroll >= base_value) return 1;
    return std::clamp(int32_t(double(base_value - payroll) * 100 / double(base_value - target)), 10, 90);
}

int32_t owner_goal_manager_progress(int32_t reputation, int32_t base_value) {
    return reputation > base_value ? std::min(100, reputation - base_value) : 255;
}

int32_t owner_goal_draft_progress(int32_t count, double war, int32_t extra, int32_t base_value) {
    if (count >= extra || war >= base_value) return 100;
    double sum = 0;
    if (extra != 0) sum += double(count - extra / 2) / extra;
    if (base_value != 0) sum += (war - base_value / 2) / base_value;
    return std::clamp(round_to_int(sum * 100), 10, 90);
}

int32_t owner_goal_playoff_progress(double g, int32_t time_share) {
    if (g >= 4) return 100;
    if (time_share == 100 || g > 2) return int32_t(g / 5 * 100);
    return 1;
}

int32_t owner_goal_dynasty_one_title_progress(int32_t playoffs, int32_t seasons, int32_t run_seasons,
                                              int32_t run_titles) {
    return 50 + (playoffs == seasons ? 20 : 0) + (run_seasons < 2 * run_titles ? 10 : 0);
}

int32_t owner_goal_final_progress(int32_t progress, double elapsed) {
    if (progress == 255) return 255;
    if (elapsed < 0 && progress != 100) return 255;
    return std::clamp(progress, 1, 100);
}

double owner_goal_elapsed(int32_t league_year, int32_t effective_issue_year, int32_t seasons,
                          bool mid_season) {
    return league_year - effective_issue_year + (seasons == 0 ? 1 : 0) - (mid_season ? 0.5 : 0);
}

int32_t owner_goal_time_share(double elapsed, int32_t seasons) {
    const int32_t share = round_to_int(seasons ? elapsed * 100 / seasons : elapsed * 100);
    return std::max(0, share);
}

int32_t owner_goal_mood_delta(int32_t progress, int32_t time_share, bool final_goal, uint32_t kind) {
    int32_t delta = round_to_int((progress - time_share / 2) * 0.5 * time_share / 100);
    if (!final_goal) return delta;
    if (kind == 14) delta *= 2;
    if (progress < 100) delta -= 10;
    if (progress < 50) delta -= 10;
    if (progress >= 100) delta += 5;
    return delta;
}

QELM_STRING owner_goal_deadline_words(int32_t deadline_year, int32_t league_year) {
    if (deadline_year >= league_year + 1) return QELM_STRING();
    if (deadline_year == league_year) return QELM_STRING(" this season");
    return QELM_STRING((" by " + std::to_string(deadline_year)).c_str());
}

std::string owner_goal_trace_line(const OWNER_GOAL_TRACE& t) {
    return std::to_string(t.team_id) + "/" + t.team_name + "/" + std::to_string(t.world_year) + "/" +
           (t.mid_season ? "I" : "F") + "/" + std::to_string(t.kind) + "." + std::to_string(t.extra) + "." +
           std::to_string(t.base_value) + "/" + std::to_string(t.effective_issue_year) + "/" +
           std::to_string(t.seasons) + "/" + std::to_string(int32_t(int8_t(t.progress))) + "/" +
           std::to_string(t.time_share) + "/" + get_owner_goal_kind_string(int32_t(t.kind)) + "/" +
           t.comment + "\n";
}

bool append_owner_goal_trace(const std::string& folder_path, const std::string& line) {
    const std::string path = folder_path.empty() ? "coach.txt" : folder_path + "/coach.txt";
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        trace_log("owner goal trace: cannot open", nullptr, path.c_str());
        return false;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    return std::fclose(file) == 0 && written;
}
