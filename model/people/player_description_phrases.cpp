#include "player_description_phrases.h"

#include <cstdio>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "player_records.h"
#include "random.h"
#include "season_leader_categories.h"
#include "team.h"
#include "world.h"

using namespace mood_context;

namespace {

constexpr int32_t AWARD_PITCHER = 4, AWARD_MVP = 5, AWARD_ROOKIE = 6, AWARD_DEFENSE = 7, AWARD_ALL_STAR = 9;
constexpr int32_t EVENT_TYPE_AWARDS = 22;
constexpr int32_t ACQUIRED_FREE_AGENT = 0, ACQUIRED_DRAFT = 3;
constexpr int32_t SLICK_FIELDING_CUT = 150;

// One candidate list for the whole program, emptied after every call.
std::vector<DESCRIPTION_PHRASE>& candidates() {
    static std::vector<DESCRIPTION_PHRASE> list;
    return list;
}

double draw_fraction() {
    return double(qelm_rand()) / QELM_RAND_MAX;
}

void replace_first(std::string& text, const char* key, const std::string& with) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(key), with);
}

struct COLLECTOR {
    int32_t kind;
    void add(bool prefix, std::string text) {
        if ((kind == 1 && prefix) || (kind == 2 && !prefix)) return;
        candidates().push_back({std::move(text), prefix});
    }
    // A template with its placeholders filled in the order given.
    void add(bool prefix, const char* pattern,
             std::initializer_list<std::pair<const char*, std::string>> fills) {
        std::string text = pattern;
        for (const auto& [key, value] : fills)
            replace_first(text, key, value);
        add(prefix, std::move(text));
    }
};

std::string whole(int64_t value) {
    return std::to_string(value);
}

const char* award_name(const LEAGUE& l, int32_t kind) {
    switch (kind) {
    case AWARD_MVP:
        return l.mvp_award_name.c_str();
    case AWARD_PITCHER:
        return l.pitcher_award_name.c_str();
    case AWARD_ROOKIE:
        return l.rookie_award_name.c_str();
    default:
        return l.defense_award_name.c_str();
    }
}

int32_t won_count(const PLAYER& p, int32_t league_id, int32_t kind) {
    int32_t n = 0;
    for (int32_t i = 0; i < p.awards.get_length(); ++i) {
        const PLAYER_AWARD* a = p.awards.get_as<PLAYER_AWARD>(i);
        if (a && a->league_id == league_id && a->award_id == kind && a->winner == 1) ++n;
    }
    return n;
}

void award_phrases(const PLAYER& p, const LEAGUE& l, int32_t Y, COLLECTOR& c) {
    for (int32_t kind : {AWARD_MVP, AWARD_PITCHER, AWARD_ROOKIE, AWARD_DEFENSE}) {
        const std::string a = award_name(l, kind);
        const int32_t n = won_count(p, l.league_id, kind);
        if (n == 0) continue;
        if (kind == AWARD_MVP || kind == AWARD_PITCHER) {
            if (p.has_won_award(kind, l.league_id, Y)) {
                c.add(true, "reigning %a winner ", {{"%a", a}});
                c.add(false, ", who is the %y %a winner,", {{"%y", whole(Y)}, {"%a", a}});
            } else {
                const std::string y = whole(p.get_award_year(kind, l.league_id));
                c.add(true, "the %y %a winner ", {{"%y", y}, {"%a", a}});
                c.add(false, ", who won the %a in %y,", {{"%a", a}, {"%y", y}});
            }
        }
        if (kind == AWARD_ROOKIE) {
            const std::string y = whole(p.get_award_year(kind, l.league_id));
            c.add(true, "the %y %a winner ", {{"%y", y}, {"%a", a}});
            c.add(false, ", who won the %a in %y,", {{"%a", a}, {"%y", y}});
        }
        if (kind != AWARD_ROOKIE && n > 1) {
            c.add(true, "%n-time %a winner ", {{"%n", whole(n)}, {"%a", a}});
            c.add(false, ", who is a %n-time %a winner,", {{"%n", whole(n)}, {"%a", a}});
        }
    }
    const int32_t all_star = won_count(p, l.league_id, AWARD_ALL_STAR);
    if (all_star > 1) {
        c.add(true, "%n-time All-Star ", {{"%n", whole(all_star)}});
        c.add(false, ", who is a %n-time All-Star,", {{"%n", whole(all_star)}});
    }
}

struct LEADER_CATEGORY {
    int32_t code;
    const char* text;
    int32_t decimals; // -1: a whole number, truncated
};

constexpr LEADER_CATEGORY last_season_categories[] = {
    {528, "batting average", 3},
    {505, "hits", -1},
    {510, "doubles", -1},
    {511, "triples", -1},
    {512, "home runs", -1},
    {516, "runs", -1},
    {515, "RBI", -1},
    {513, "stolen bases", -1},
    {529, "on-base percentage", 3},
    {530, "slugging percentage", 3},
    {535, "OPS", 3},
    {541, "wins above replacement", 1},
    {526, "extra base hits", -1},
    {603, "wins", -1},
    {634, "ERA", 2},
    {625, "strikeouts", -1},
    {612, "innings pitched", 1},
    {607, "saves", -1},
};

std::string amount_text(double amount, int32_t decimals) {
    if (decimals < 0) return whole(int64_t(amount));
    return format_decimal_string(amount, decimals).c_str();
}

std::string sub_league_name(const LEAGUE& l, int32_t index) {
    return index >= 0 && size_t(index) < l.sub_leagues.size() ? l.sub_leagues[size_t(index)].name.c_str()
                                                              : "";
}

void leader_phrases(const PLAYER& p, const LEAGUE& l, COLLECTOR& c) {
    const int32_t year = l.league_state == LEAGUE_STATE_OFFSEASON ? l.season_year : l.season_year - 1;
    int32_t crown = 0;
    for (int32_t i = 0; i < p.leaders.get_length(); ++i) {
        const PLAYER_LEAGUE_LEADER* e = p.leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
        // A leader entry's first field holds the league of its board.
        if (!e || e->player_id != l.league_id || e->year != year || e->place < 1 || e->place > 5) continue;
        const int32_t code = season_leader_category_code(e->category);
        const LEADER_CATEGORY* category = nullptr;
        for (const LEADER_CATEGORY& candidate : last_season_categories)
            if (candidate.code == code) category = &candidate;
        if (!category) continue;
        const std::string sl = sub_league_name(l, e->sub_league_id);
        if (e->place == 1 && (code == 528 || code == 512 || code == 515) && ++crown == 3)
            c.add(false, ", who won the triple-crown last season,");
        if (e->place == 1 && code == 528)
            c.add(true, "%y %sl batting champion ", {{"%y", whole(year)}, {"%sl", sl}});
        if (e->place == 1 && code == 512)
            c.add(true, "%y %sl home run champion ", {{"%y", whole(year)}, {"%sl", sl}});
        const std::string amount = amount_text(e->amount, category->decimals);
        if (e->place == 1)
            c.add(false, ", who led the %sl in %c with %a last season,",
                  {{"%sl", sl}, {"%c", category->text}, {"%a", amount}});
        else
            c.add(false, ", who finished %p in the %sl in %c with %a last season,",
                  {{"%p", ordinal_to_text(e->place)}, {"%sl", sl}, {"%c", category->text}, {"%a", amount}});
    }
}

void on_pace_phrases(PLAYER& p, const LEAGUE& l, COLLECTOR& c) {
    if (p.position != 1) {
        p.get_current_batting_stats(l.league_id, 0, 0, 1, -1);
        if (p.work_batting().pa <= 120) return;
        p.project_batting_stats(l.league_id);
        const BATTING_STATS& s = p.work_batting();
        if (s.hr > l.milestone_season_hr - 10)
            c.add(false, ", who is on pace to hit %n home runs this season,", {{"%n", whole(s.hr)}});
        if (s.h > 200) c.add(false, ", who is on pace for %n hits this season,", {{"%n", whole(s.h)}});
        if (s.rbi >= 2 * (l.milestone_season_rbi / 3))
            c.add(false, ", who is on pace for %n RBI this season,", {{"%n", whole(s.rbi)}});
    } else {
        p.get_current_pitching_stats(l.league_id, 0, 0, 1, -1);
        if (p.work_pitching().ip <= 100) return;
        p.project_pitching_stats(l.league_id);
        const PITCHING_STATS& s = p.work_pitching();
        if (s.w >= l.milestone_season_wins)
            c.add(false, ", who is on pace to win %n games this season,", {{"%n", whole(s.w)}});
    }
}

void acquisition_phrases(const PLAYER& p, COLLECTOR& c) {
    const WORLD* w = world();
    if (!w) return;
    if (p.acquired_how == ACQUIRED_FREE_AGENT && p.acquired_date.is_valid()) {
        const int32_t days = w->current_date.days_since(p.acquired_date);
        if (days >= 2 && days <= 364 && p.contract.years > 1 && current_database) {
            char date[32];
            std::snprintf(date, sizeof date, "%d/%d/%d", p.acquired_date.month, p.acquired_date.day,
                          p.acquired_date.year);
            c.add(false, ", who signed a %y-year contract worth %s on %n,",
                  {{"%y", whole(p.contract.years)},
                   {"%s", current_database->format_money(p.contract.get_total_value(), false).c_str()},
                   {"%n", date}});
        }
    }
    if (p.acquired_how == ACQUIRED_DRAFT && p.draft_round >= 1 && p.draft_round <= 3) {
        const std::string year = whole(p.draft_year);
        if (p.draft_round == 1 && p.draft_overall_pick == 1)
            c.add(false, ", the first overall pick in the %y draft,", {{"%y", year}});
        else if (p.draft_round == 1)
            c.add(false, ", the %n overall pick in the %y draft,",
                  {{"%n", ordinal_to_text(p.draft_overall_pick)}, {"%y", year}});
        else
            c.add(false, ", who was drafted in the %r round of the %y draft,",
                  {{"%r", ordinal_to_text(p.draft_round)}, {"%y", year}});
    }
}

void prospect_phrases(const PLAYER& p, COLLECTOR& c) {
    const TEAM* organisation = team(p.organization_id);
    const WORLD* w = world();
    if (!organisation || !w) return;
    CALENDAR_DATE year_end(31, 12, w->current_date.year);
    int32_t ahead = 0;
    const PTRARRAY& players = database_players();
    for (int32_t i = 0; i < players.get_length(); ++i) {
        const PLAYER* other = players.get_as<PLAYER>(i);
        if (!other || other == &p || other->organization_id != p.organization_id || other->prospect_rank <= 0)
            continue;
        if (!is_prospect(*other, year_end, false)) continue;
        if (other->prospect_rank < p.prospect_rank ||
            (other->prospect_rank == p.prospect_rank && other->id < p.id))
            ++ahead;
    }
    const std::string name = organisation->name.c_str();
    if (ahead < 10 && is_prospect(p, year_end, false)) {
        if (ahead == 0)
            c.add(false, ", who is the top prospect in the %t organization,", {{"%t", name}});
        else
            c.add(false, ", who is the %n-best prospect in the %t organization,",
                  {{"%n", ordinal_to_text(ahead + 1)}, {"%t", name}});
    }
    if (p.prospect_rank == 1)
        c.add(false, ", who is considered the best prospect in baseball by VEZ,");
    else
        c.add(false, ", who is rated as the %n best prospect by VEZ,",
              {{"%n", ordinal_to_text(p.prospect_rank)}});
}

std::string position_text(const PLAYER& p) {
    const int32_t code = p.position == 1 ? (p.role >= 11 && p.role <= 13 ? p.role : 12) : p.position;
    const char* word = get_position_plural_string(code, false, false, -1);
    return word ? word : "";
}

void front_phrases(const PLAYER& p, const LEAGUE* l, COLLECTOR& c) {
    const int32_t year = world_year();
    if (p.prospect_rank >= 1 && p.prospect_rank <= 19 && p.team_id != 0) c.add(true, "top prospect ");
    if (!p.retired) c.add(true, "%a-year old %p ", {{"%a", whole(p.age)}, {"%p", position_text(p)}});
    if (p.draft_round == 1 && p.draft_year < year - 1)
        c.add(true,
              p.draft_overall_pick == 1 ? "former first overall pick " : "former first round draft pick ");
    const bool slick_position = p.position == 6 || p.position == 4 || p.position == 5 || p.position == 8;
    const int32_t fielder_league = l ? l->league_id : 0;
    if (slick_position && (p.get_position_rating(p.position, true, false) > SLICK_FIELDING_CUT ||
                           p.has_won_award(AWARD_DEFENSE, fielder_league, year - 1) ||
                           p.has_won_award(AWARD_DEFENSE, fielder_league, year - 2)))
        c.add(true, "slick-fielding %p ", {{"%p", position_text(p)}});
    if (p.position == 1 && p.pitching_ratings_misc.velocity >= 18) {
        std::string hand = p.throws == 2 ? "left-hander " : "right-hander ";
        if (p.height > 198)
            hand = std::string(UTILITY_FUNCTIONS::get_player_height_string(p.height)) + " " + hand;
        c.add(true, "fireballing %h", {{"%h", hand}});
    }
    if (p.running_ratings.stealing > 190 && p.running_ratings.speed > 190) c.add(true, "speedster ");
    if (p.local_pop == 6 && (p.get_clubhouse_type() == 5 || p.get_clubhouse_type() == 6))
        c.add(true, "fan favorite ");
    if (l && l->parent_league_id == 0 && p.mlb_service_years > 10)
        c.add(true, "%n-year veteran ", {{"%n", whole(p.mlb_service_years)}});
    if (p.batting_ratings_overall.power > 120) {
        for (int32_t i = 0; i < p.leaders.get_length(); ++i) {
            const PLAYER_LEAGUE_LEADER* e = p.leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
            if (e && e->category == 8 && e->place >= 1 && e->place <= 9 && e->year >= year - 3) {
                c.add(true, "slugging %p ", {{"%p", position_text(p)}});
                break;
            }
        }
    }
}

} // namespace

bool is_prospect(const PLAYER& p, const CALENDAR_DATE& date, bool force) {
    if (p.deleted || p.retired || p.hidden) return false;
    if (force) return true;
    const WORLD* w = world();
    const bool everyone = w && w->settings.top_prospects_dynamic;
    if (!everyone && p.prospect_rank <= 0) return false;
    return p.get_age_in_year(date.year, false) < 26 && p.mlb_service_days < 45;
}

bool get_description_phrase(PLAYER& p, int32_t kind, DESCRIPTION_PHRASE& out) {
    candidates().clear();
    // The one-in-four gate: trunc(r / 32767 x 4) must be 0.
    if (int32_t(draw_fraction() * 4) != 0) return false;
    COLLECTOR c{kind};
    const LEAGUE* l = league(p.league_id);
    if (!l) l = league(p.last_league_id);
    const WORLD* w = world();
    if (l && l->parent_league_id == 0) {
        const bool awards_ahead = l->league_state == LEAGUE_STATE_OFFSEASON && w &&
                                  w->has_event_ahead(EVENT_TYPE_AWARDS, l->league_id, 0);
        const int32_t Y = l->league_state <= LEAGUE_STATE_REGULAR_SEASON || awards_ahead ? l->season_year - 1
                                                                                         : l->season_year;
        award_phrases(p, *l, Y, c);
        leader_phrases(p, *l, c);
        if (!p.retired && l->league_state == LEAGUE_STATE_REGULAR_SEASON) on_pace_phrases(p, *l, c);
    }
    const bool go_on = candidates().empty() || draw_fraction() * 100 < 50;
    if (go_on && p.team_id != 0) {
        acquisition_phrases(p, c);
        if (p.prospect_rank >= 1 && p.prospect_rank <= 99) prospect_phrases(p, c);
    }
    if (go_on) front_phrases(p, l, c);
    const int32_t n = int32_t(candidates().size());
    if (n == 0) return false;
    const int32_t k = std::min(int32_t(draw_fraction() * n) + 1, n);
    out = candidates()[size_t(k - 1)];
    candidates().clear();
    return true;
}
