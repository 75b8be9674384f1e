// Token fields of teams, leagues and sub-leagues: names and link tags, the record and standings,
// streaks, newspapers, owner and manager, titles, the season year and the playoff rounds.
#include <cmath>
#include <cstdio>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "league_structure.h"
#include "nation.h"
#include "number_text.h"
#include "team.h"
#include "text_category.h"
#include "text_fields.h"
#include "world.h"

namespace {

TEAM* as_team(const void* s) {
    return const_cast<TEAM*>(static_cast<const TEAM*>(s));
}

// Seasons with a title among every season the club has played.
constexpr int32_t all_seasons = 10000;

void team_record_num(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_team(s)->record.w) + "-" + std::to_string(as_team(s)->record.l);
}
void team_record_pct(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = format_decimal_string(as_team(s)->record.pct, 3).c_str();
}
void team_division(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const TEAM* team = as_team(s);
    const LEAGUE* league = database_find_league(team->league_id);
    if (!league) return;
    const int32_t division = league->find_team_division(team->team_id, team->sub_league_id);
    const bool sub_league_known =
        team->sub_league_id >= 0 && size_t(team->sub_league_id) < league->sub_leagues.size();
    const std::string name = league->get_division_name(division, team->sub_league_id).c_str();
    if (!sub_league_known || league->sub_leagues[size_t(team->sub_league_id)].divisions.size() == 1)
        out = name;
    else
        out = std::string(league->sub_leagues[size_t(team->sub_league_id)].name.c_str()) + " " + name;
}
void team_number_champions(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = get_ordinal_text(as_team(s)->count_playoff_seasons(all_seasons, true) + 1).c_str();
}
void team_division_position(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const TEAM* team = as_team(s);
    LEAGUE* league = database_find_league(team->league_id);
    if (!league) return;
    league->sort_division_standings();
    const DIVISION* division = league->get_division(
        team->sub_league_id, league->find_team_division(team->team_id, team->sub_league_id));
    if (!division) return;
    const int32_t position = team->record.pos;
    if (position == 1)
        out = "first";
    else if (position == 2)
        out = "second";
    else if (position == 3)
        out = "third";
    else if (position == int32_t(division->team_ids.size()))
        out = "last";
    else
        out = ordinal_to_text(position);
}
void team_level(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = get_league_level_string(as_team(s)->level, true);
}
void team_level_short(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = get_league_level_string(as_team(s)->level, false);
}
void team_link_nickname(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->get_link_markup(true, false).c_str();
}
void nothing(const TEXT_CATEGORY&, const void*, const TEXT_FIELD&, std::string&) {}
void team_link(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->get_link_markup(false, false).c_str();
}
void team_link_abbr(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = "<" + std::string(as_team(s)->abbr.c_str()) + ":team#" + std::to_string(as_team(s)->team_id) + ">";
}
void team_link_nickonly(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->get_link_markup(true, true).c_str();
}
void team_name(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->name.c_str();
}
void team_name_nick(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->get_name(true).c_str();
}
void team_nickname(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->nickname.is_empty() ? as_team(s)->name.c_str() : as_team(s)->nickname.c_str();
}
void team_winning_streak(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->record.streak >= 1 ? std::to_string(as_team(s)->record.streak) : "0";
}
void team_losing_streak(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_team(s)->record.streak < 0 ? std::to_string(-int32_t(as_team(s)->record.streak)) : "0";
}
template <int16_t KIND>
void team_paper(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    QELM_STRING name;
    out = as_team(s)->get_newspaper_name(name, KIND).c_str();
}
template <bool LINK>
void team_owner(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    TEAM* team = as_team(s);
    DATABASE* db = game_database();
    const COACH* owner = db && team->owner > 0 ? db->get_coach(team->owner) : nullptr;
    const LEAGUE* league = database_find_league(team->league_id);
    if (owner && league && league->rules_financials)
        out = LINK ? owner->get_link_tag(true) : owner->get_name(false);
    else
        out = "The owner of the " + std::string(team->get_name(true).c_str());
}
void team_games_ahead(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const double g = as_team(s)->get_games_ahead();
    if (g == std::floor(g)) {
        out = std::to_string(int32_t(g));
    } else if (g == 0.5) {
        out = single_char_text(static_cast<unsigned char>(HALF_SIGN));
    } else {
        // Half a game behind has no whole part to carry the sign: "-" and the half sign.
        const int32_t whole = int32_t(g);
        out = append_half_sign(whole == 0 && g < 0 ? "-" : std::to_string(whole));
    }
}
// 0 the full name, 1 the last name, 2 the link tag.
template <int FORM>
void team_manager(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    TEAM* team = as_team(s);
    DATABASE* db = game_database();
    if (!db) return;
    const PERSON* person = nullptr;
    if (team->manager == 0) {
        const HUMAN_MANAGER* human = team->human_team ? db->get_human_manager(team->human_id) : nullptr;
        if (!human || !human->has_manager_duties()) return;
        person = human;
    } else {
        person = db->get_coach(team->manager);
        if (!person) {
            out = FORM == 1 ? "Unknown" : "Joe Unknown";
            return;
        }
    }
    if (FORM == 0) out = person->get_name(false);
    if (FORM == 1) out = person->get_last_name() ? person->get_last_name() : "";
    if (FORM == 2) out = person->get_link_tag(true);
}
void team_number_finals(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_team(s)->count_playoff_seasons(all_seasons, true));
}
void team_division_titles(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_team(s)->count_first_place_finishes());
}
void team_division_titles_nth(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = get_ordinal_text(as_team(s)->count_first_place_finishes()).c_str();
}

const TEXT_FIELD team_fields[] = {
    {"team record num", team_record_num, 0},
    {"team record pct", team_record_pct, 0},
    {"team division", team_division, 0},
    {"team number champions", team_number_champions, 0},
    {"team division position", team_division_position, 0},
    {"teamlevel", team_level, 0},
    {"teamlevel short", team_level_short, 0},
    {"teamlink descriptor", team_link_nickname, 0},
    {"team descriptor leading", nothing, 0},
    {"team descriptor trailing", nothing, 0},
    {"teamlink", team_link, 0},
    {"teamlink nickname", team_link_nickname, 0},
    {"teamlink nick", team_link_nickname, 0},
    {"teamlink abbr", team_link_abbr, 0},
    {"teamlink nickonly", team_link_nickonly, 0},
    {"teamname", team_name, 0},
    {"teamname nick", team_name_nick, 0},
    {"teamname nickname", team_name_nick, 0},
    {"teamnickname", team_nickname, 0},
    {"teamwinningstreak", team_winning_streak, 0},
    {"teamlosingstreak", team_losing_streak, 0},
    {"team localpaper", team_paper<0>, 0},
    {"team nationalpaper", team_paper<1>, 0},
    {"team nationalweb", team_paper<2>, 0},
    {"team nationalmag", team_paper<3>, 0},
    {"team owner", team_owner<false>, 0},
    {"team ownerlink", team_owner<true>, 0},
    {"team gamesahead", team_games_ahead, 0},
    {"team manager", team_manager<0>, 0},
    {"team manager l", team_manager<1>, 0},
    {"team managerlink", team_manager<2>, 0},
    {"team number finals", team_number_finals, 0},
    {"team current champions", team_number_finals, 0},
    {"team number divisionwin", team_division_titles, 0},
    {"team number divisionwinnth", team_division_titles_nth, 0},
};

const LEAGUE* as_league(const void* s) {
    return static_cast<const LEAGUE*>(s);
}
void league_abbr(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_league(s)->abbr.c_str();
}
void league_name(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_league(s)->name.c_str();
}
void league_year(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_league(s)->season_year);
}
void league_next_year(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_league(s)->season_year + 1);
}
void league_title(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_league(s)->get_final_round_name().c_str();
}
void league_nation(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    WORLD* world = game_world();
    NATION* nation =
        world && world->geography ? world->geography->find_nation(as_league(s)->nation_id) : nullptr;
    if (nation) out = nation->name.c_str();
}
// A round outside the stored names has no name: an empty text.
void league_round(const LEAGUE* league, int32_t round, std::string& out) {
    if (round >= 0 && round < LEAGUE_PLAYOFF_ROUNDS) out = league->round_names[round].c_str();
}
void league_current_series(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    league_round(as_league(s), as_league(s)->round, out);
}
void league_next_series(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    league_round(as_league(s), as_league(s)->round + 1, out);
}
void league_top_group(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const int32_t n = round_to_int(as_league(s)->count_teams(-1) * 0.2);
    out = n == 1 ? "top" : "top-" + std::to_string(n);
}

const TEXT_FIELD league_fields[] = {
    {"leagueabbr", league_abbr, 0},
    {"league abbr", league_abbr, 0},
    {"leaguename", league_name, 0},
    {"league name", league_name, 0},
    {"leagueyear", league_year, 0},
    {"leaguenextyear", league_next_year, 0},
    {"leaguetitle", league_title, 0},
    {"leaguefinals", league_title, 0},
    {"leaguenation", league_nation, 0},
    {"league currentseries", league_current_series, 0},
    {"league nextseries", league_next_series, 0},
    {"league topgroup", league_top_group, 0},
};

const SUB_LEAGUE* as_sub_league(const void* s) {
    return static_cast<const SUB_LEAGUE*>(s);
}
void subleague_abbr(const TEXT_CATEGORY& category, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_sub_league(s)->abbr.c_str();
    if (out.empty())
        if (const LEAGUE* league = as_league(category.get_subject(SUBJECT_LEAGUE, 1)))
            out = league->abbr.c_str();
    if (out.empty() && !as_sub_league(s)->divisions.empty())
        out = as_sub_league(s)->divisions[0].name.c_str();
}
void subleague_name(const TEXT_CATEGORY& category, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_sub_league(s)->name.c_str();
    if (out.size() <= 1) {
        const LEAGUE* league = as_league(category.get_subject(SUBJECT_LEAGUE, 1));
        out = league ? league->name.c_str() : "";
    }
    if (out.empty() && !as_sub_league(s)->divisions.empty())
        out = as_sub_league(s)->divisions[0].name.c_str();
}

const TEXT_FIELD subleague_fields[] = {
    {"subleagueabbr", subleague_abbr, 0},
    {"subleague abbr", subleague_abbr, 0},
    {"subleaguename", subleague_name, 0},
    {"subleague name", subleague_name, 0},
};

} // namespace

std::string append_half_sign(const std::string& text) {
    return text + HALF_SIGN;
}

std::string single_char_text(unsigned char value) {
    return std::string(1, char(value));
}

const TEXT_RESOLVER team_resolver{"team",      SUBJECT_TEAM,          3,
                                  team_fields, count_of(team_fields), UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER league_resolver{"league",      SUBJECT_LEAGUE,          3,
                                    league_fields, count_of(league_fields), UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER subleague_resolver{"subleague",      SUBJECT_SUB_LEAGUE,         3,
                                       subleague_fields, count_of(subleague_fields), UNKNOWN_GIVES_TOKEN};
