// Carrying out an accepted trade: the players change organisations, picks and cash change hands,
// both rosters are rebuilt, and the trade is written wherever the game keeps it (the players'
// histories, the league's and clubs' transaction texts, the history entry). Nothing moves unless
// every player can be received: a club with full lists would otherwise lose a player to nowhere.
#include "trade_completion.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "draft.h"
#include "enum_text.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "roster_texts.h"
#include "team.h"
#include "trace_log.h"
#include "trade.h"
#include "trade_log.h"
#include "txt_file_cache.h"
#include "world.h"

void apply_trade_and_rule(std::string& items) {
    for (size_t i = items.size(); i-- > 0;) {
        if (items[i] != ',') continue;
        if (i > 0 && items[i - 1] >= '0' && items[i - 1] <= '9') continue;
        items.replace(i, 1, " and");
        return;
    }
}

namespace {

constexpr int32_t EVENT_TRADED_TO_WORSE = 18, EVENT_TRADED_TO_BETTER = 19;

std::string position_name(const PLAYER& player) {
    return get_position_plural_string(player.position == 1 ? player.role : player.position, false, false);
}

bool minor_level(const TEAM* team) {
    return team && team->level >= 2 && team->level <= 6;
}

std::string pick_item(int32_t round, const char* tail) {
    return std::string("a ") + get_ordinal_text(round).c_str() + tail;
}

int32_t free_slots(const int32_t (&list)[TEAM_ID_SLOTS]) {
    int32_t free = 0;
    for (int32_t id : list)
        free += id == 0;
    return free;
}

// The receiving club has a free place in every list a newcomer may be put on, for each of them.
bool can_receive(const TEAM& club, int32_t count) {
    return free_slots(club.roster) >= count && free_slots(club.active_roster) >= count &&
           free_slots(club.secondary_roster) >= count && free_slots(club.international_complex) >= count;
}

void write_line(int32_t kind, int32_t owner_id, const std::string& text) {
    if (!txt_file_cache || text.empty()) return;
    const CALENDAR_DATE today = world_current_date();
    txt_file_cache->add_line_to_txt_file(kind, owner_id, &today, text.c_str());
}

int32_t season_salary(const PLAYER& player) {
    return player.contract.is_major ? player.current_salary() : 0;
}

struct SIDE_TEXTS {
    std::string items, summary;
    bool listed = false;
    void add(const std::string& item, const std::string& summary_item) {
        items += item;
        summary += summary_item;
        listed = true;
    }
    void separate() {
        items += ", ";
        summary += ", ";
    }
    void finish() {
        if (!listed) items = summary = "nothing";
        apply_trade_and_rule(items);
        apply_trade_and_rule(summary);
    }
};

} // namespace

QELM_STRING TRADE::build_history_text(int32_t player_id, int32_t side) const {
    DATABASE* db = game_database();
    const int32_t other = 1 - side;
    TEAM* giver = db ? db->get_team(team_ids[side]) : nullptr;
    TEAM* taker = db ? db->get_team(team_ids[other]) : nullptr;
    std::string text = "Was traded by the ";
    text += giver ? giver->get_html_link(true).c_str() : "";
    text += " to the ";
    text += taker ? taker->get_html_link(true).c_str() : "";
    auto player_item = [db](int32_t id) -> std::string {
        const PLAYER* p = id && db ? db->get_player(id) : nullptr;
        return p ? std::string(roster_position_abbreviation(*p)) + " " + p->get_html_link() : std::string();
    };
    std::vector<std::string> besides;
    for (int32_t id : player_ids[side])
        if (id != 0 && id != player_id)
            if (std::string item = player_item(id); !item.empty()) besides.push_back(item);
    for (int32_t round : draft_rounds[side])
        if (round > 0) besides.push_back(pick_item(round, " draft pick"));
    if (cash[side] > 0 && db) besides.push_back(db->format_money(cash[side], false).c_str());
    for (size_t i = 0; i < besides.size(); ++i)
        text += (i == 0 ? ", along with " : ", ") + besides[i];
    if (!besides.empty()) text += ", ";
    text += " in exchange for ";
    std::vector<std::string> received;
    for (int32_t id : player_ids[other])
        if (std::string item = player_item(id); !item.empty()) received.push_back(item);
    for (int32_t round : draft_rounds[other])
        if (round > 0) received.push_back(pick_item(round, " draft pick"));
    if (cash[other] > 0 && db) received.push_back(db->format_money(cash[other], false).c_str());
    for (size_t i = 0; i < received.size(); ++i)
        text += (i == 0 ? "" : ", ") + received[i];
    text += ".";
    QELM_STRING result;
    result.assign(text.c_str());
    return result;
}

bool TRADE::complete() {
    DATABASE* db = game_database();
    if (!db || (team_ids[0] == 0 && team_ids[1] == 0) || !has_items()) return false;
    TEAM* clubs[2] = {db->get_team(team_ids[0]), db->get_team(team_ids[1])};
    for (int32_t side = 0; side < 2; ++side) {
        int32_t incoming = 0;
        for (int32_t id : player_ids[1 - side])
            if (const PLAYER* p = id ? db->get_player(id) : nullptr; p && p->team_id != 0) ++incoming;
        if (incoming > 0 && (!clubs[side] || !can_receive(*clubs[side], incoming))) {
            trace_log("Trade not completed: a club has no room for the players it receives",
                      "TRADE::complete");
            return false;
        }
    }
    SIDE_TEXTS texts[2];
    bool moved = false;
    auto log = std::make_unique<TRADE_LOG>();
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* giver = clubs[side];
        TEAM* taker = clubs[1 - side];
        bool earlier = false;
        for (int32_t id : player_ids[side]) {
            if (id == 0) continue;
            if (earlier) texts[side].separate();
            earlier = true;
            PLAYER* p = db->get_player(id);
            if (!p) continue;
            if (p->team_id == 0) {
                if (giver) giver->detach_player(*p, true, false);
                continue;
            }
            const std::string age = std::to_string(p->age) + "-year-old ";
            TEAM* current = db->get_team(p->team_id);
            texts[side].add(age + (minor_level(current) ? "minor league " : "") + position_name(*p) + " " +
                                p->get_link(),
                            age + (minor_level(db->get_team(p->last_team_id)) ? " minor league " : "") +
                                position_name(*p) + " " + p->get_link_tag());
            if (!giver || !taker) continue;
            const bool secondary =
                std::find(std::begin(giver->secondary_roster), std::end(giver->secondary_roster), id) !=
                std::end(giver->secondary_roster);
            const bool complex =
                std::find(std::begin(giver->international_complex), std::end(giver->international_complex),
                          id) != std::end(giver->international_complex);
            uint8_t rule5 = p->must_be_active;
            if (p->last_organization_id == taker->team_id) rule5 = 0;
            const int32_t before = p->get_team_appeal(p->team_id, false);
            const int32_t after = p->get_team_appeal(taker->team_id, false);
            if (current) add_mail_line(current->players_lost_text, "Lost ", *p, " (Trade).");
            giver->detach_player(*p, false, true);
            p->must_be_active = rule5;
            p->international_amateur_free_agent = complex;
            if (!taker->receive_signed_free_agent(*p, nullptr, 0, false, false, rule5 != 0, false)) {
                // The room was checked first; should a list still refuse him he goes back.
                trace_log("Trade: a player could not be received and stays", "TRADE::complete");
                giver->receive_signed_free_agent(*p, nullptr, 0, false, false, true, false);
                continue;
            }
            moved = true;
            if (before < after) p->add_event(EVENT_TRADED_TO_BETTER);
            if (before > after) p->add_event(EVENT_TRADED_TO_WORSE);
            p->must_be_active = rule5;
            if (p->contract.is_major && secondary) p->draft_protected = 1;
            p->was_traded = 1;
            p->add_history_entry(0, build_history_text(id, side).c_str());
            if (LEAGUE* league = database_find_league(taker->league_id))
                league->add_transaction(id, taker->team_id, 1, giver->team_id, "");
        }
        const LEAGUE* league = giver ? database_find_league(giver->league_id) : nullptr;
        if (clubs[0] && clubs[1] && clubs[0]->league_id == clubs[1]->league_id && league &&
            league->rules_amateur_draft) {
            for (int32_t round : draft_rounds[side]) {
                if (round == 0) continue;
                if (texts[side].listed) texts[side].separate();
                const std::string item = pick_item(round, " round draft pick");
                texts[side].add(item, item);
                if (league->amateur_draft)
                    league->amateur_draft->pick_transfers.push_back(
                        {giver->team_id, clubs[1 - side]->team_id, int16_t(round), 1, 0});
            }
        }
        if (cash[side] > 0 && league && league->rules_financials && clubs[1 - side]) {
            if (texts[side].listed) texts[side].separate();
            const std::string item = std::string(db->format_money(cash[side], false).c_str()) + " in cash";
            texts[side].add(item, item);
            giver->finances.cash -= cash[side];
            giver->finances.cash_trades -= cash[side];
            clubs[1 - side]->finances.cash += cash[side];
            clubs[1 - side]->finances.cash_trades += cash[side];
        }
        texts[side].finish();
    }
    log->message_id = 0; // the trade news mail comes with the mail code
    if (moved)
        for (TEAM* club : clubs)
            if (club) club->manage_roster(club->human_team, false, false);
    if (clubs[0] && clubs[1]) {
        const std::string league_line = std::string("The ") + clubs[0]->get_html_link(true).c_str() +
                                        " traded " + texts[0].items + " to the " +
                                        clubs[1]->get_html_link(true).c_str() + ", getting " +
                                        texts[1].items + " in return.";
        for (int32_t kind : {4, 5}) {
            write_line(kind, clubs[0]->league_id, league_line);
            if (clubs[1]->league_id != clubs[0]->league_id)
                write_line(kind, clubs[1]->league_id, league_line);
        }
        for (int32_t side = 0; side < 2; ++side) {
            const std::string line = "Traded " + texts[side].items + " to the " +
                                     clubs[1 - side]->get_html_link(true).c_str() + ", getting " +
                                     texts[1 - side].items + " in return.";
            clubs[side]->add_team_log_line(line.c_str(), true, false);
        }
        log->summary.assign((std::string("The ") + clubs[0]->get_link_markup(true, false).c_str() +
                             " trade " + texts[0].summary + " to the " +
                             clubs[1]->get_link_markup(true, false).c_str() + " for " + texts[1].summary +
                             ".")
                                .c_str());
    }
    for (int32_t side = 0; side < 2; ++side) {
        log->team_ids[side] = team_ids[side];
        log->cash[side] = cash[side];
        std::copy(std::begin(player_ids[side]), std::end(player_ids[side]), log->player_ids[side]);
        std::copy(std::begin(draft_rounds[side]), std::end(draft_rounds[side]), log->draft_rounds[side]);
        if (clubs[side]) {
            log->club_records[side] = clubs[side]->record;
            log->club_modes[side] = clubs[side]->mode;
        }
        for (int32_t slot = 0; slot < 5; ++slot) {
            PLAYER* p = player_ids[side][slot] ? db->get_player(player_ids[side][slot]) : nullptr;
            if (!p) continue;
            log->salaries[side][slot] = season_salary(*p);
            log->service_days[side][slot] = int16_t(p->mlb_service_days);
            log->prospect_ranks[side][slot] = p->prospect_rank;
            log->ages[side][slot] = int16_t(p->age);
            if (p->position == 1) {
                p->get_current_pitching_stats(p->league_id, 0, 0, 0, -1);
                log->pitching_snapshots[side][slot] = p->work_pitching();
            } else {
                p->get_current_batting_stats(p->league_id, 0, 0, 0, -1);
                log->batting_snapshots[side][slot] = p->work_batting();
            }
        }
    }
    log->date = world_current_date();
    db->trade_logs.add(log.release());
    completed = 1;
    return true;
}

bool TRADE::execute() {
    DATABASE* db = game_database();
    if (!db) return false;
    db->close_trades_sharing_players(this);
    if (!needs_waivers()) return complete();
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* club = db->get_team(team_ids[side]);
        for (int32_t id : player_ids[side]) {
            PLAYER* p = id && club ? db->get_player(id) : nullptr;
            if (p && !p->is_on_waivers && p->is_on_secondary) club->place_on_waivers(*p, false);
        }
    }
    waiver_trade = 1;
    return true;
}
