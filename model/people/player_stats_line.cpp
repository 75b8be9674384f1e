// A player in one short line: his season or career statistics (shortened to a width), his
// trophies, his place on a past leader board, and his age with ability and potential.
#include <string>

#include "database.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "player_records.h"
#include "rating_scale.h"
#include "season_leader_categories.h"
#include "world.h"

using namespace mood_context;

namespace {

constexpr int32_t REGULAR_SEASON = 1;
constexpr int32_t ROLE_STARTER = 11;

std::string whole(int32_t value) {
    return std::to_string(value);
}

std::string decimals(double value, int32_t places) {
    return format_decimal_string(value, places).c_str();
}

// Width 0 sets no limit; otherwise the part needs more than `n`.
bool allows(int32_t width, int32_t n) {
    return width == 0 || width > n;
}

std::string pitching_line(const PLAYER& p, const PITCHING_STATS& s, int32_t width, bool career) {
    if (s.ip == 0 && s.ipf == 0) return "-";
    std::string out;
    if (width >= 1 && width <= 299 && p.role != ROLE_STARTER && s.s > 0 && s.s >= s.w) {
        out = whole(s.s) + " SV";
    } else {
        out = whole(s.w) + "-" + whole(s.l);
        if (!(width >= 1 && width <= 299) && s.s > s.ip / 10) out += ", " + whole(s.s) + " SV";
    }
    out += ", " + decimals(s.era, 2) + " ERA, " + whole(s.ip);
    if (!career) out += "." + whole(s.ipf);
    out += " IP";
    if (allows(width, 200)) out += ", " + decimals(s.whip, 2) + " WHIP";
    if (career) {
        out += ", " + whole(s.k) + " K";
        if (s.cg > 0.15 * s.g) out += ", " + whole(s.cg) + " CG";
        if (s.sho > 0.05 * s.g) out += ", " + whole(s.sho) + " SHO";
    } else if (allows(width, 300)) {
        out += ", " + decimals(s.k9, 1) + " K/9";
    }
    if (allows(width, 250) && s.war != 0) out += ", " + decimals(s.war, 1) + " WAR";
    return out;
}

std::string batting_line(const BATTING_STATS& s, int32_t width, bool career) {
    if (s.pa == 0) return "-";
    std::string out = decimals(s.avg, 3) + "/" + decimals(s.obp, 3) + "/" + decimals(s.slg, 3) + ", ";
    out += career ? whole(s.h) + " H" : whole(s.ab) + " AB";
    if (allows(width, 175)) out += ", " + whole(s.hr) + " HR";
    if (allows(width, 250)) out += ", " + whole(s.sb) + " SB";
    if (career)
        out += ", " + whole(s.r) + " R, " + whole(s.rbi) + " RBI";
    else if (allows(width, 350))
        out += ", " + whole(int32_t(s.wrc_plus)) + " wRC+";
    if (allows(width, 250) && s.war != 0) out += ", " + decimals(s.war, 1) + " WAR";
    return out;
}

} // namespace

QELM_STRING PLAYER::format_stats_line(int32_t width, bool as_batter, bool career) const {
    const std::string text = position == 1 && !as_batter
                                 ? pitching_line(*this, work_pitching(), width, career)
                                 : batting_line(work_batting(), width, career);
    return QELM_STRING(text.c_str());
}

QELM_STRING PLAYER::make_stats_line(int32_t for_league_id, int32_t year, int32_t width, bool as_batter) {
    if (position == 1 && !as_batter) {
        if (year != 0)
            collect_pitching_stats(year, for_league_id, 0, REGULAR_SEASON, -1, 0);
        else
            get_career_pitching_stats(for_league_id, REGULAR_SEASON, 0, 0);
    } else if (year != 0) {
        collect_batting_stats(year, for_league_id, 0, REGULAR_SEASON, -1, 0);
        compute_batting_war(*this, work_batting(), true);
    } else {
        get_career_batting_stats(for_league_id, REGULAR_SEASON, 0, 0, 0);
    }
    return format_stats_line(width, as_batter, year == 0);
}

QELM_STRING PLAYER::get_trophy_text(int32_t for_league_id, bool abbreviated) const {
    const LEAGUE* l = league(for_league_id);
    if (!l) return QELM_STRING();
    int32_t counts[16] = {};
    for (int32_t i = 0; i < awards.get_length(); ++i) {
        const PLAYER_AWARD* award = awards.get_as<PLAYER_AWARD>(i);
        if (award && award->league_id == for_league_id && award->winner == 1 && award->award_id < 16)
            ++counts[award->award_id];
    }
    std::string out;
    auto part = [&out](const std::string& text) {
        if (!out.empty()) out += ", ";
        out += text;
    };
    const struct {
        int32_t kind;
        const char* abbreviation;
        const QELM_STRING& name;
    } named[] = {{5, "MVP", l->mvp_award_name},
                 {4, "CY", l->pitcher_award_name},
                 {6, "ROY", l->rookie_award_name},
                 {7, "GG", l->defense_award_name},
                 {13, "RPOY", l->reliever_award_name}};
    for (const auto& award : named)
        if (counts[award.kind] > 0)
            part(whole(counts[award.kind]) + " " + (abbreviated ? award.abbreviation : award.name.c_str()));
    if (!abbreviated && counts[14] > 0)
        part(whole(counts[14]) + " " + l->get_final_round_name().c_str() +
             (counts[14] == 1 ? " Trophy" : " Trophies"));
    if (!abbreviated && counts[15] > 0)
        part(whole(counts[15]) + " Playoff Series MVP Award" + (counts[15] == 1 ? "" : "s"));
    if (counts[9] > 0) part(whole(counts[9]) + (abbreviated ? " AS" : " Time All-Star"));
    return QELM_STRING(out.c_str());
}

int32_t PLAYER::get_leader_place(int32_t category_code, int32_t year, int32_t for_league_id) const {
    // Index 0 is a category like any other: its code finds its place too.
    const int32_t index = season_leader_category_index(category_code);
    if (index < 0) return 0;
    for (int32_t i = 0; i < leaders.get_length(); ++i) {
        const PLAYER_LEAGUE_LEADER* entry = leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
        // A leader entry's first field holds the league of its board.
        if (entry && entry->year == year && entry->category == index && entry->player_id == for_league_id)
            return entry->place;
    }
    return 0;
}

QELM_STRING PLAYER::get_scouting_summary(bool verbose) const {
    const WORLD* w = world();
    const int32_t overall = w ? w->settings.overall_rating_display : 0;
    const int32_t talent = w ? w->settings.potential_rating_display : 0;
    std::string out = std::string(" (") + (verbose ? "Age: " : "") + whole(age);
    if (overall == 1) out += (verbose ? ", Current Ability Score : " : ", ") + whole(ability_score);
    if (overall == 0)
        out += (verbose ? ", Current Stars : " : ", ") + decimals(scale_to_stars(ability_score), 1);
    if (talent == 1) out += (verbose ? ", Talent/Potential Score: " : ", ") + whole(potential_score);
    if (talent == 0)
        out += (verbose ? ", Potential Stars: " : ", ") + decimals(scale_to_stars(potential_score), 1);
    out += ")";
    return QELM_STRING(out.c_str());
}
