// A player's memory of what happened to him: tagged lines in his history file, the awards he
// won with their announcements in his team's and league's news, and the link that those texts
// embed.
#include "database.h"
#include "database_lookups.h"
#include "database_records.h"
#include "enum_text.h"
#include "league.h"
#include "names_database.h"
#include "number_text.h"
#include "player.h"
#include "player_records.h"
#include "team.h"
#include "text_ring.h"
#include "txt_file_cache.h"
#include "world.h"

namespace {

// The tag of a history line: the reader files lines by it.
const char* history_tag(int32_t kind) {
    switch (kind) {
    case 1:
        return "[A"; // achievements
    case 2:
        return "[W"; // awards
    case 3:
        return "[I"; // injuries
    case 4:
        return "[S"; // scouting
    default:
        return "[G"; // everything else
    }
}

void add_cache_line(int32_t kind, int32_t id, const char* text) {
    if (!txt_file_cache || !text || !text[0]) return;
    const CALENDAR_DATE today = world_current_date();
    txt_file_cache->add_line_to_txt_file(kind, id, &today, text);
}

// "LEA" or "LEA SUB" for a sub-league with an abbreviation.
QELM_STRING league_label(const LEAGUE& league, int32_t sub_league_index) {
    QELM_STRING label(league.abbr.c_str());
    if (sub_league_index < int32_t(league.sub_leagues.size()) &&
        !league.sub_leagues[size_t(sub_league_index)].abbr.is_empty()) {
        label.append(" ");
        label.append(league.sub_leagues[size_t(sub_league_index)].abbr.c_str());
    }
    return label;
}

// The round `detail` rounds before the last (0 the last round), the first when out of range.
const char* round_name(const LEAGUE& league, int32_t detail) {
    int32_t rounds = league.max_round;
    if (rounds > LEAGUE_PLAYOFF_ROUNDS) rounds = LEAGUE_PLAYOFF_ROUNDS;
    int32_t index = rounds - detail - 1;
    if (index < 0 || index >= LEAGUE_PLAYOFF_ROUNDS) index = 0;
    return league.round_names[index].c_str();
}

struct AWARD_TEXT {
    QELM_STRING text;
    int32_t event = 0; // 0: none
};

// The voted awards: the winner "Wins the ...", the others "Finished Nth in ... voting."
AWARD_TEXT voting_text(const QELM_STRING& year, const QELM_STRING& label, const QELM_STRING& name,
                       int32_t place, int32_t won_event) {
    AWARD_TEXT out;
    if (place == 1) {
        out.text = QELM_STRING("Wins the ") + year + " " + label + " " + name + ".";
        out.event = won_event;
    } else {
        out.text = QELM_STRING("Finished ") + get_ordinal_text(place) + " in " + year + " " + label + " " +
                   name + " voting.";
    }
    return out;
}

AWARD_TEXT award_text(const PLAYER& player, const LEAGUE& league, int32_t sub_league_index, int32_t kind,
                      int32_t detail, int32_t place) {
    const QELM_STRING label = league_label(league, sub_league_index);
    QELM_STRING year;
    year.append_int(league.season_year);
    auto positional = [&](const QELM_STRING& name) {
        return AWARD_TEXT{QELM_STRING("Wins the ") + year + " " + label + " " + name + " at " +
                              get_position_abbreviation(detail) + ".",
                          32};
    };
    switch (kind) {
    case 0:
        return {QELM_STRING("Wins the ") + label + " Player of the Week Award.", 29};
    case 1:
        return {QELM_STRING("Wins the ") + label + " Pitcher of the Month Award.", 30};
    case 2:
        return {QELM_STRING("Wins the ") + label + " Batter of the Month Award.", 30};
    case 3:
        return {QELM_STRING("Wins the ") + label + " Rookie of the Month Award.", 30};
    case 4:
        return voting_text(year, label, league.pitcher_award_name, place, 31);
    case 5:
        return voting_text(year, label, league.mvp_award_name, place, 31);
    case 6:
        return voting_text(year, label, league.rookie_award_name, place, 31);
    case 7:
        return positional(league.defense_award_name);
    case 9:
        return {QELM_STRING("Was selected to the ") + year + " " + league.name + " All-Star Game.", 30};
    case 10:
        return voting_text(year, label, league.custom_award_name, place, 32);
    case 11:
        return positional(league.offense_award_name);
    case 13:
        return voting_text(year, label, league.reliever_award_name, place, 32);
    case 14: {
        QELM_STRING club;
        if (const TEAM* organization = database_find_team(player.organization_id))
            club = organization->full_name();
        return {QELM_STRING("Wins the ") + year + " " + round_name(league, detail) + " with the " + club +
                    ".",
                32};
    }
    case 15: {
        QELM_STRING text = QELM_STRING("Wins the ") + year + " ";
        if (detail != 0) text = text + label + " ";
        return {text + round_name(league, detail) + " MVP Award.", 32};
    }
    default:
        return {}; // kinds no caller gives
    }
}

// His position in the news: the role for a pitcher (SP, RP, CL), else the position.
const char* news_position(const PLAYER& player) {
    return get_position_abbreviation(player.position == 1 && player.role >= 11 ? player.role
                                                                               : player.position);
}

} // namespace

bool PLAYER::add_history_entry(int32_t kind, const char* text, int32_t) {
    if (!text || no_history) return true;
    updated = 1;
    QELM_STRING entry(history_tag(kind));
    entry.append("]");
    entry.append(text);
    add_cache_line(TXT_FILE_PLAYER_HISTORY, id, entry.c_str());
    return true;
}

void PLAYER::add_award(int32_t award_league_id, uint8_t sub_league_index, uint8_t award_kind, uint8_t detail,
                       uint8_t place) {
    const LEAGUE* league = database_find_league(award_league_id);
    const CALENDAR_DATE today = world_current_date();
    auto* award = new PLAYER_AWARD();
    award->league_id = award_league_id;
    award->team_id = get_last_team_in_league(award_league_id, -1);
    award->season = int16_t(league ? league->season_year : get_season_year(award_league_id));
    award->sub_league_id = sub_league_index;
    award->award_id = award_kind;
    award->year = today.year;
    award->day = today.day;
    award->month = today.month;
    award->position = detail;
    award->winner = place;
    awards.add(award);
    updated = 1;
    if (!league) return;

    const AWARD_TEXT announced = award_text(*this, *league, sub_league_index, award_kind, detail, place);
    if (announced.event != 0) add_event(announced.event);
    if (!announced.text.is_empty()) add_history_entry(2, announced.text.c_str());

    TEAM* team = award->team_id > 0 ? database_find_team(award->team_id) : nullptr;
    if (!team || announced.text.is_empty()) return;
    const QELM_STRING honoured =
        QELM_STRING(news_position(*this)) + " " + get_link() + " honored: " + announced.text;
    if (award_kind != 9) add_cache_line(TXT_FILE_TEAM_NEWS, team->team_id, honoured.c_str());
    if (award_kind == 4 || award_kind == 5)
        if (TEAM* parent = team->parent_team_id > 0 ? database_find_team(team->parent_team_id) : nullptr)
            parent->add_team_news_line(honoured.c_str(), true);
    if (award_kind != 9) {
        const QELM_STRING league_line = QELM_STRING(news_position(*this)) + " " + get_link() + " of the " +
                                        team->get_html_link(true) + " honored: " + announced.text;
        add_cache_line(TXT_FILE_LEAGUE_NEWS, award_league_id, league_line.c_str());
    }
}

const char* PLAYER::get_link() const {
    static QELM_STRING_RING<3> ring;
    QELM_STRING text("<a href=\"../players/");
    text.append_printf("player_%d.html\">", int(id));
    if (first_name && last_name) {
        text.append(first_name->get_text());
        text.append(" ");
        text.append(last_name->get_text());
    }
    text.append("</a>");
    return ring.keep(text);
}
