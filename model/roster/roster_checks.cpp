// The league's roster rules checked against a club's lists: the first broken rule with its
// text for the manager's office, and the two narrower questions the roster moves ask.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "team.h"
#include "world.h"

namespace {

// The rule's text with the first "%n" and "%l" filled.
bool broken(QELM_STRING& message, const char* text, int32_t count, int32_t limit) {
    QELM_STRING filled;
    filled.assign(text);
    int32_t offset = 0;
    filled.replace_next("%n", std::to_string(count).c_str(), offset);
    offset = 0;
    filled.replace_next("%l", std::to_string(limit).c_str(), offset);
    message.assign(filled.c_str());
    return true;
}

} // namespace

bool TEAM::check_roster(QELM_STRING& message) const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return false;
    const int32_t state = league->league_state;
    if (state != LEAGUE_STATE_REGULAR_SEASON && state != LEAGUE_STATE_PLAYOFFS) return false;
    const bool playoffs = state == LEAGUE_STATE_PLAYOFFS;
    const bool in_series = is_in_playoffs(false);
    const int32_t active = count_active();
    const int32_t playoff = league->postseason_roster_rules ? count_playoff_roster() : active;

    const LEAGUE* parent =
        league->parent_league_id > 0 ? database_find_league(league->parent_league_id) : nullptr;
    if (!(parent && parent->allow_ghost_players)) {
        if (playoffs && playoff < 10) return broken(message, "Too few players on playoff roster.", 0, 0);
        if (!playoffs && active < 10) return broken(message, "Too few players on active roster.", 0, 0);
    }

    const WORLD* world = game_world();
    const bool reserve_ruled =
        league->reserve_roster_size > 0 && !(world && league->has_active_child_league(*world));
    if (!playoffs || (!league->postseason_roster_rules && in_series)) {
        const int32_t limit = league->rules_active_roster_limit;
        const int32_t in_force =
            league->rosters_expanded && !playoffs ? int32_t(league->rules_expanded_roster_limit) : limit;
        if (in_force == limit && active < in_force)
            return broken(message, "Active roster is not complete (%n/%l).", active, in_force);
        if (in_force > 0 && active > in_force)
            return broken(message, "Too many players on active roster (%n/%l).", active, in_force);
        if (reserve_ruled && count_reserve() > league->reserve_roster_size)
            return broken(message, "Too many players on reserve roster (%n/%l).", count_reserve(),
                          league->reserve_roster_size);
        if (league->international_complex_size > 0 &&
            count_international_complex() > league->international_complex_size)
            return broken(message, "Too many players in international complex (%n/%l).",
                          count_international_complex(), league->international_complex_size);
        const int32_t fh = count_foreign_active_hitters(), fp = count_foreign_active_pitchers();
        if ((league->rules_foreigner_limit > 0 && fh + fp > league->rules_foreigner_limit) ||
            (league->rules_foreigner_limit == -1 && fh + fp > 0))
            return broken(message, "Too many foreigners on active roster (%n).", fh + fp,
                          league->rules_foreigner_limit);
        if (league->rules_foreigner_pitcher_limit > 0 && fp > league->rules_foreigner_pitcher_limit)
            return broken(message, "Too many foreign pitchers on active roster (%n/%l).", fp,
                          league->rules_foreigner_pitcher_limit);
        if (league->rules_foreigner_hitter_limit > 0 && fh > league->rules_foreigner_hitter_limit)
            return broken(message, "Too many foreign hitters on active roster (%n/%l).", fh,
                          league->rules_foreigner_hitter_limit);
    }

    if (playoffs && league->postseason_roster_rules && in_series) {
        if (league->rules_active_roster_limit > 0 && playoff > league->rules_active_roster_limit)
            return broken(message, "Too many players on playoff roster (%n/%l).", playoff,
                          league->rules_active_roster_limit);
        if (reserve_ruled && count_reserve() > league->reserve_roster_size)
            return broken(message, "Too many players on reserve roster (%n/%l).", count_reserve(),
                          league->reserve_roster_size);
        const int32_t fh = count_foreign_playoff_hitters(), fp = count_foreign_playoff_pitchers();
        if ((league->rules_foreigner_limit > 0 && fh + fp > league->rules_foreigner_limit) ||
            (league->rules_foreigner_limit == -1 && fh + fp > 0))
            return broken(message, "Too many foreigners on playoff roster (%n).", fh + fp,
                          league->rules_foreigner_limit);
        if (league->rules_foreigner_pitcher_limit > 0 && fp > league->rules_foreigner_pitcher_limit)
            return broken(message, "Too many foreign pitchers on playoff roster (%n/%l).", fp,
                          league->rules_foreigner_pitcher_limit);
        if (league->rules_foreigner_hitter_limit > 0 && fh > league->rules_foreigner_hitter_limit)
            return broken(message, "Too many foreign hitters on playoff roster (%n/%l).", fh,
                          league->rules_foreigner_hitter_limit);
    }

    if (league->parent_league_id == 0 && league->rules_secondary_roster_limit > 0 &&
        (!playoffs || in_series) && count_secondary_roster() > league->rules_secondary_roster_limit)
        return broken(message, "Too many players on 40-man roster (%n/%l).", count_secondary_roster(),
                      league->rules_secondary_roster_limit);
    return false;
}

bool TEAM::is_active_roster_over_limit() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return false;
    if (const LEAGUE* parent =
            league->parent_league_id > 0 ? database_find_league(league->parent_league_id) : nullptr)
        league = parent;
    int32_t limit = league->rules_active_roster_limit;
    if (league->league_state == LEAGUE_STATE_SPRING_TRAINING && league->spring_training_roster_size != 0)
        limit = league->spring_training_roster_size;
    else if (league->rosters_expanded &&
             !(league->league_state == LEAGUE_STATE_PLAYOFFS && is_in_playoffs(true)))
        limit = league->rules_expanded_roster_limit;
    return limit > 0 && count_active() > limit;
}

bool TEAM::is_secondary_roster_full() const {
    const LEAGUE* league = database_find_league(league_id);
    return league && league->rules_secondary_roster_limit != 0 &&
           count_secondary_roster() >= league->rules_secondary_roster_limit;
}
