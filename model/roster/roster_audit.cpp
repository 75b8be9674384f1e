#include "roster_audit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "database.h"
#include "date_helpers.h"
#include "league.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace {

constexpr size_t FIRST_FAILURES = 8;
constexpr int32_t TOP_GROUP = 10;
constexpr int32_t BELOW_TOP_AT_MOST = 2;

const char* const sentence_heads[] = {"Optioned", "Recalled",    "Purchased the contract of",
                                      "Placed",   "Transferred", "Activated",
                                      "Sent",     "Designated",  "Released"};

std::string head_of(const char* line) {
    for (const char* head : sentence_heads)
        if (std::strncmp(line, head, std::strlen(head)) == 0) return head;
    if (std::strstr(line, " was designated for assignment")) return "Designated";
    return "other";
}

struct LEVEL_SIZES {
    int32_t min[4] = {1 << 30, 1 << 30, 1 << 30, 1 << 30}, max[4] = {};
    int64_t sum[4] = {};
    int32_t clubs = 0;
    int64_t value_sum = 0, value_count = 0;
};

int32_t filled(const int32_t* list) {
    return int32_t(std::count_if(list, list + TEAM_ID_SLOTS, [](int32_t id) { return id > 0; }));
}

std::map<int32_t, LEVEL_SIZES> sizes_by_league(DATABASE& database) {
    std::map<int32_t, LEVEL_SIZES> out;
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (!team || team->deleted) continue;
        LEVEL_SIZES& s = out[team->league_id];
        const int32_t counts[4] = {filled(team->active_roster), filled(team->secondary_roster),
                                   team->count_reserve(), filled(team->disabled_list)};
        for (int32_t k = 0; k < 4; ++k) {
            s.min[k] = std::min(s.min[k], counts[k]);
            s.max[k] = std::max(s.max[k], counts[k]);
            s.sum[k] += counts[k];
        }
        ++s.clubs;
        for (int32_t id : team->active_roster)
            if (const PLAYER* p = id > 0 ? database.get_player(id) : nullptr) {
                s.value_sum += p->values.overall_value;
                ++s.value_count;
            }
    }
    return out;
}

double mean_active_value(DATABASE& database, const TEAM& team) {
    int64_t sum = 0, count = 0;
    for (int32_t id : team.active_roster)
        if (const PLAYER* p = id > 0 ? database.get_player(id) : nullptr) {
            sum += p->values.overall_value;
            ++count;
        }
    return count ? double(sum) / double(count) : 0;
}

} // namespace

void ROSTER_AUDIT::fail(int64_t& counter, std::vector<std::string>& first, const std::string& text) {
    ++counter;
    if (first.size() < FIRST_FAILURES) first.push_back(text);
}

void ROSTER_AUDIT::after_day(DATABASE& database) {
    const std::string date = format_calendar_date(database.world->current_date, 2).c_str();
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (!team) continue;
        const char* text = team->pending_team_transactions.c_str();
        for (const char* line = text; line && *line;) {
            ++heads[head_of(line)];
            const char* end = std::strchr(line, '\n');
            line = end ? end + 1 : nullptr;
        }
        for (QELM_STRING* buffer :
             {&team->pending_team_transactions, &team->pending_team_all_transactions,
              &team->pending_league_transactions, &team->pending_league_all_transactions})
            buffer->assign("");
        QELM_STRING message;
        if (!team->deleted && team->check_roster(message))
            fail(check_failures, first_check_failures,
                 date + " " + team->abbr.c_str() + ": " + message.c_str());
    }
    for (int32_t i = 0; i < database.world->leagues.get_length(); ++i) {
        const LEAGUE* league = database.world->leagues.get_as<LEAGUE>(i);
        size_t& seen = transactions_seen_[league->league_id];
        for (; seen < league->transactions.size(); ++seen)
            ++kinds[league->transactions[seen]->kind];
    }
    check_invariants(database);
}

void ROSTER_AUDIT::check_invariants(DATABASE& database) {
    const std::string date = format_calendar_date(database.world->current_date, 2).c_str();
    std::map<int32_t, int32_t> organisation_of_player;
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (!team || team->deleted) continue;
        const std::string name = team->abbr.c_str();
        const int32_t organisation = team->parent_team_id ? team->parent_team_id : team->team_id;
        TEAM& top = team->parent_team_id ? *database.get_team(team->parent_team_id) : *team;
        for (const int32_t* list : {team->roster, team->active_roster, team->secondary_roster,
                                    team->disabled_list, team->playoff_roster}) {
            std::set<int32_t> once;
            for (int32_t k = 0; k < TEAM_ID_SLOTS; ++k)
                if (list[k] > 0 && !once.insert(list[k]).second)
                    fail(invariant_failures, first_invariant_failures,
                         date + " " + name + ": id " + std::to_string(list[k]) + " twice");
        }
        for (const int32_t* list : {team->active_roster, team->disabled_list, team->secondary_roster})
            for (int32_t k = 0; k < TEAM_ID_SLOTS; ++k)
                if (list[k] > 0 && !top.is_in_organization(list[k]))
                    fail(invariant_failures, first_invariant_failures,
                         date + " " + name + ": id " + std::to_string(list[k]) +
                             " listed off the organisation");
        for (int32_t id : team->roster) {
            const PLAYER* p = id > 0 ? database.get_player(id) : nullptr;
            if (!p) continue;
            auto [slot, fresh] = organisation_of_player.emplace(id, organisation);
            if (!fresh && slot->second != organisation)
                fail(invariant_failures, first_invariant_failures,
                     date + " id " + std::to_string(id) + " in two organisations");
            if (p->team_id != team->team_id || p->league_id != team->league_id ||
                p->organization_id != organisation)
                fail(invariant_failures, first_invariant_failures,
                     date + " " + name + ": id " + std::to_string(id) + " names another club");
        }
        const LEAGUE* league = database.get_league(team->league_id);
        int32_t limit = 0;
        // With playoff rosters the playoff list carries the limit and the active list stays expanded.
        const bool playoff_lists =
            league && league->league_state == LEAGUE_STATE_PLAYOFFS && league->postseason_roster_rules;
        if (playoff_lists && league->rules_active_roster_limit > 0 &&
            filled(team->playoff_roster) > league->rules_active_roster_limit)
            fail(invariant_failures, first_invariant_failures,
                 date + " " + name + ": playoff list over its limit");
        if (team->parent_team_id == 0)
            limit = playoff_lists && league->rosters_expanded ? league->rules_expanded_roster_limit
                                                              : team->get_active_roster_limit();
        else if (league && league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            limit = league->rules_active_roster_limit;
        if (limit > 0 && filled(team->active_roster) > limit)
            fail(invariant_failures, first_invariant_failures,
                 date + " " + name + ": active list over its limit");
        if (league && league->rules_secondary_roster_limit > 0 &&
            filled(team->secondary_roster) > league->rules_secondary_roster_limit)
            fail(invariant_failures, first_invariant_failures,
                 date + " " + name + ": 40-man list over its limit");
        if (team->parent_team_id == 0 && league && league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            for (int32_t id : team->active_roster)
                if (const PLAYER* p = id > 0 ? database.get_player(id) : nullptr;
                    p && p->injury_is_injured && !p->injury_dtd_injury &&
                    p->injury_left > (league->disabled_list_days ? league->disabled_list_days : 15) / 2)
                    ++hurt_left_active;
    }
}

std::string ROSTER_AUDIT::report(DATABASE& database, const char* title) {
    ++reports;
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, "== %s %s\n", title,
                  format_calendar_date(database.world->current_date, 2).c_str());
    out += line;
    static const char* const names[4] = {"active", "40-man", "reserve", "disabled"};
    for (const auto& [league_id, s] : sizes_by_league(database)) {
        const LEAGUE* league = database.get_league(league_id);
        std::snprintf(line, sizeof line, "level %d (state %d):", league ? league->league_level : 0,
                      league ? league->league_state : -1);
        out += line;
        for (int32_t k = 0; k < 4; ++k) {
            std::snprintf(line, sizeof line, " %s %d/%.1f/%d", names[k], s.min[k], double(s.sum[k]) / s.clubs,
                          s.max[k]);
            out += line;
        }
        std::snprintf(line, sizeof line, " value %.1f\n",
                      s.value_count ? double(s.value_sum) / double(s.value_count) : 0.0);
        out += line;
    }
    // The organisations: strength falling level by level, and the best healthy players up top.
    int32_t organisations = 0, falling = 0, top_heavy = 0, full_top = 0, composed = 0;
    std::string misses;
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        TEAM* top = database.teams.get_as<TEAM>(i);
        if (!top || top->deleted || top->parent_team_id != 0 || !top->has_affiliates()) continue;
        ++organisations;
        PTRARRAY affiliates;
        top->get_affiliates(affiliates, false);
        bool falls = true;
        double previous = mean_active_value(database, *top);
        for (int32_t a = 0; a < affiliates.get_length(); ++a) {
            const double value = mean_active_value(database, *affiliates.get_as<TEAM>(a));
            if (value >= previous) falls = false;
            previous = value;
        }
        falling += falls;
        PTRARRAY players;
        top->build_organization_player_list(players, false);
        std::vector<const PLAYER*> healthy;
        for (int32_t k = 0; k < players.get_length(); ++k)
            if (const PLAYER* p = players.get_as<PLAYER>(k); p && !p->injury_is_injured) healthy.push_back(p);
        std::stable_sort(healthy.begin(), healthy.end(), [](const PLAYER* a, const PLAYER* b) {
            return a->values.overall_value != b->values.overall_value
                       ? a->values.overall_value > b->values.overall_value
                       : a->id > b->id;
        });
        int32_t below = 0;
        for (size_t k = 0; k < healthy.size() && k < size_t(TOP_GROUP); ++k)
            below += healthy[k]->team_id != top->team_id;
        top_heavy += below > BELOW_TOP_AT_MOST;
        full_top += filled(top->active_roster) == 25;
        int32_t catchers = 0, pitchers = 0;
        for (int32_t id : top->active_roster)
            if (const PLAYER* p = id > 0 ? database.get_player(id) : nullptr) {
                catchers += p->position == 2;
                pitchers += p->position == 1;
            }
        const LEAGUE* league = database.get_league(top->league_id);
        const bool fits = league && catchers >= 2 && pitchers == league->rotation_size + league->relievers_dh;
        composed += fits;
        if (!fits && misses.size() < 160) {
            std::snprintf(line, sizeof line, " %s %dP/%dC", top->abbr.c_str(), pitchers, catchers);
            misses += line;
        }
    }
    std::snprintf(
        line, sizeof line,
        "organisations %d: value falling by level %d, more than %d of the top %d healthy below the top "
        "club %d, top clubs with 25 active %d, with the composition's pitchers and 2+ catchers %d\n",
        organisations, falling, BELOW_TOP_AT_MOST, TOP_GROUP, top_heavy, full_top, composed);
    out += line;
    if (!misses.empty()) out += "  top clubs off the composition:" + misses + "\n";
    std::snprintf(line, sizeof line,
                  "check failures %lld, invariant failures %lld, hurt players left active %lld\n",
                  (long long)check_failures, (long long)invariant_failures, (long long)hurt_left_active);
    out += line;
    for (const auto* first : {&first_check_failures, &first_invariant_failures})
        for (const std::string& failure : *first)
            out += "  " + failure + "\n";
    out += "moves:";
    for (const auto& [head, count] : heads) {
        std::snprintf(line, sizeof line, " %s %lld;", head.c_str(), (long long)count);
        out += line;
    }
    out += "\ntransactions by kind:";
    for (const auto& [kind, count] : kinds) {
        std::snprintf(line, sizeof line, " %d:%lld", kind, (long long)count);
        out += line;
    }
    std::snprintf(line, sizeof line, "\nreports %d\n", reports);
    out += line;
    return out;
}

std::vector<std::string> ROSTER_AUDIT::csv_lines(DATABASE& database) const {
    std::vector<std::string> lines;
    const std::string date = format_calendar_date(database.world->current_date, 2).c_str();
    for (const auto& [league_id, s] : sizes_by_league(database)) {
        const LEAGUE* league = database.get_league(league_id);
        char line[256];
        std::snprintf(line, sizeof line, "%s,%d,%d,%.2f,%.2f,%.2f,%.2f,%.2f", date.c_str(),
                      league ? league->league_level : 0, league ? league->league_state : -1,
                      double(s.sum[0]) / s.clubs, double(s.sum[1]) / s.clubs, double(s.sum[2]) / s.clubs,
                      double(s.sum[3]) / s.clubs,
                      s.value_count ? double(s.value_sum) / double(s.value_count) : 0.0);
        lines.push_back(line);
    }
    return lines;
}
