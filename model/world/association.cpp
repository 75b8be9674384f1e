#include "association.h"

#include <algorithm>

#include "data_versions.h"
#include "database.h"
#include "field_walk.h"
#include "id_translation.h"
#include "league.h"
#include "ptrarray.h"
#include "world.h"

namespace {

// The stored form grew with the world's data version (and for the playoff field with the
// league's); a field is read from the first version past the one named.
constexpr int32_t rules_after_world_version = 52;
constexpr int32_t playoff_field_after_league_version = 53;
constexpr int32_t disabled_list_after_world_version = 54;
constexpr int32_t champions_after_world_version = 55;
constexpr int32_t reseeding_after_world_version = 56;
constexpr int32_t wild_card_seeding_after_world_version = 58;
// The round names are numbered from 1 in the text; a league asks for association rounds from 100.
constexpr int32_t association_round_base = 100;

WORLD* loaded_world() {
    return game_world();
}

bool walk_series(FIELD_WALK& w, std::vector<PLAYOFF_SERIES>& list) {
    return w.value_list(list, PLAYOFF_SERIES::stored_size,
                        [&](PLAYOFF_SERIES& s) { return s.walk_fields(w); });
}

bool walk_shorts(FIELD_WALK& w, int16_t* values) {
    for (int32_t i = 0; i < LEAGUE_PLAYOFF_ROUNDS; ++i)
        if (!w.i16(values[i])) return false;
    return true;
}

} // namespace

void free_association_record(void* item) {
    delete static_cast<ASSOCIATION*>(item);
}

ASSOCIATION::ASSOCIATION() {
    for (int32_t i = 0; i < LEAGUE_PLAYOFF_ROUNDS; ++i) {
        best_of[i] = i == 0 ? 5 : 7;
        home_away_format[i] = 3;
        round_names[i].printf("Round %d", int(i + 1));
    }
}

bool ASSOCIATION::walk_fields(FIELD_WALK& w) {
    if (!w.i32(association_id) || !w.client(name) || !w.client(abbr) || !w.int_list(member_league_ids))
        return false;
    // Readers of older files leave a field they lack at its default.
    const bool rules = !w.reading || w.version > rules_after_world_version;
    if (rules) {
        if (!w.each_byte(playoffs_disabled, import_draft_rounds) || !w.i16(reserve_roster_size) ||
            !w.each_byte(refuse_assignment_disabled, rules_rule_5, rules_minor_league_options,
                         rules_amateur_draft, rules_fa_compensation) ||
            !w.each_short(rules_active_roster_limit, rules_secondary_roster_limit,
                          rules_expanded_roster_limit, rules_min_service_days, rules_waiver_period_length,
                          rules_dfa_period_length, rules_fa_minimum_years,
                          rules_salary_arbitration_minimum_years, rules_minor_league_fa_minimum_years,
                          rules_amateur_draft_rounds) ||
            !w.u8(foreigner_limit_by_team_nation) ||
            !w.each_short(rules_foreigner_pitcher_limit, rules_foreigner_hitter_limit) ||
            !w.u16(rules_foreigner_limit) || !w.client(amateur_draft_date) || !w.client(rule_5_draft_date))
            return false;
        // Arbitration cannot come after free agency.
        if (w.reading && rules_salary_arbitration_minimum_years > rules_fa_minimum_years)
            rules_salary_arbitration_minimum_years = 0;
        if (!walk_shorts(w, best_of)) return false;
        for (QELM_STRING& round_name : round_names)
            if (!w.client(round_name)) return false;
        if (!w.each_short(max_round, play_off_mode, round, num_wild_cards) || !w.u8(split_season) ||
            !w.each_int(winner, allstar_winner) || !w.u8(allstar_winner_homefield))
            return false;
        if (w.reading) {
            if (winner < 0) winner = 0;
            if (allstar_winner != 0 && allstar_winner != 1) allstar_winner = 0;
        }
        if (!walk_series(w, playoff_series)) return false;
        if (!w.reading || stats_data_versions.league_data > playoff_field_after_league_version) {
            if (!w.u8(playoffs_running) || !w.i32(qualifying_mode) || !walk_shorts(w, home_away_format) ||
                !walk_shorts(w, round_matchup_mode))
                return false;
            if (!w.value_list(playoff_entries, 4 + 2 + 5, [&](ASSOCIATION_PLAYOFF_ENTRY& e) {
                    return w.i32(e.league_id) && w.u16(e.team_slot) &&
                           w.each_byte(e.source_a, e.source_b, e.source_c, e.source_d, e.slot_flag);
                }))
                return false;
        }
    }
    if (!w.each_byte(deleted, draft_pool_reveal_days)) return false;
    if ((!w.reading || w.version > disabled_list_after_world_version) && !w.u8(disabled_list_days))
        return false;
    if ((!w.reading || w.version > champions_after_world_version) && !walk_series(w, champions)) return false;
    if ((!w.reading || w.version > reseeding_after_world_version) && !w.i32(reseed_each_round)) return false;
    return !(!w.reading || w.version > wild_card_seeding_after_world_version) ||
           w.u8(wild_cards_seeded_lowest);
}

bool ASSOCIATION::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true, world_data_version);
    if (walk_fields(walk)) return true;
    device.failure = 1;
    return false;
}

bool ASSOCIATION::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false, CURRENT_WORLD_DATA_VERSION);
    return walk_fields(walk);
}

void ASSOCIATION::get_member_leagues(PTRARRAY& list) const {
    list.clear();
    const WORLD* world = loaded_world();
    if (!world) return;
    for (int32_t league_id : member_league_ids)
        if (LEAGUE* league = world->get_league_by_id(league_id)) list.add(league);
}

LEAGUE* ASSOCIATION::get_first_league() const {
    const WORLD* world = loaded_world();
    if (!world || member_league_ids.empty()) return nullptr;
    return world->get_league_by_id(member_league_ids.front());
}

bool ASSOCIATION::is_member(int32_t league_id) const {
    return std::find(member_league_ids.begin(), member_league_ids.end(), league_id) !=
           member_league_ids.end();
}

void ASSOCIATION::add_member_league(int32_t league_id) {
    const WORLD* world = loaded_world();
    LEAGUE* league = world ? world->get_league_by_id(league_id) : nullptr;
    if (!league) return;
    member_league_ids.push_back(league_id);
    league->association_id = association_id;
}

void ASSOCIATION::remove_member_league(int32_t league_id) {
    const WORLD* world = loaded_world();
    if (LEAGUE* league = world ? world->get_league_by_id(league_id) : nullptr) {
        std::erase(member_league_ids, league_id);
        league->association_id = 0;
    }
    clear_playoff_entries();
    reset_playoffs();
    playoffs_disabled = 1;
}

void ASSOCIATION::get_teams(PTRARRAY& list) const {
    list.clear();
    PTRARRAY members;
    get_member_leagues(members);
    for (int32_t i = 0; i < members.length; ++i)
        members.get_as<LEAGUE>(i)->get_teams(list, false);
}

int32_t ASSOCIATION::count_teams() const {
    PTRARRAY members;
    get_member_leagues(members);
    int32_t count = 0;
    for (int32_t i = 0; i < members.length; ++i)
        count += members.get_as<LEAGUE>(i)->count_teams(-1);
    return count;
}

void ASSOCIATION::clear_playoff_series() {
    playoff_series.clear();
}

void ASSOCIATION::reset_playoffs() {
    clear_playoff_series();
    winner = 0;
}

void ASSOCIATION::clear_playoff_entries() {
    playoff_entries.clear();
    PTRARRAY members;
    get_member_leagues(members);
    for (int32_t i = 0; i < members.length; ++i)
        if (members.get_as<LEAGUE>(i)->playoffs_disabled) {
            std::fill(&qualification_table[0][0][0],
                      &qualification_table[0][0][0] + sizeof qualification_table, uint8_t(0));
            break;
        }
}

bool ASSOCIATION::is_team_in_playoff_series(int32_t team_id) const {
    return std::any_of(playoff_series.begin(), playoff_series.end(),
                       [&](const PLAYOFF_SERIES& series) { return series.involves(team_id); });
}

PLAYOFF_SERIES* ASSOCIATION::find_series_between(int32_t team_a, int32_t team_b) {
    for (PLAYOFF_SERIES& series : playoff_series)
        if (series.is_between(team_a, team_b)) return &series;
    return nullptr;
}

PLAYOFF_SERIES* ASSOCIATION::find_current_series_of_team(int32_t team_id) {
    for (PLAYOFF_SERIES& series : playoff_series)
        if (series.round == round && series.involves(team_id)) return &series;
    return nullptr;
}

QELM_STRING ASSOCIATION::get_round_name(int32_t round_number) const {
    int32_t index =
        round_number >= association_round_base ? round_number - association_round_base : round_number;
    if (index < 0 || index >= max_round || index >= LEAGUE_PLAYOFF_ROUNDS) return QELM_STRING();
    return round_names[index];
}

void ASSOCIATION::remap_ids(const ID_TRANSLATION& translation) {
    for (int32_t& league_id : member_league_ids)
        league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    for (ASSOCIATION_PLAYOFF_ENTRY& entry : playoff_entries)
        entry.league_id = translation.translate_id(entry.league_id, ID_KIND_LEAGUE);
    for (PLAYOFF_SERIES& series : playoff_series)
        for (int32_t* team : {&series.team_id0, &series.team_id1, &series.winner})
            *team = translation.translate_id(*team, ID_KIND_TEAM);
    winner = translation.translate_id(winner, ID_KIND_TEAM);
}

DRAFT* association_pooled_first_year_draft(int32_t association_id) {
    const DATABASE* game = game_database();
    const ASSOCIATION* association = game ? game->get_association(association_id) : nullptr;
    if (!association || !association->rules_amateur_draft) return nullptr;
    const LEAGUE* first = association->get_first_league();
    return first ? first->amateur_draft.get() : nullptr;
}
