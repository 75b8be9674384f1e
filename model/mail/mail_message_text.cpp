// A message's ids, the linking of names in its body, its texts without markup or as HTML, and
// its row in the database dump.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "link_markup.h"
#include "mail_message.h"
#include "message_boxes.h"
#include "player.h"
#include "ptrarray.h"
#include "standin_person_photo.h"
#include "standin_sql_table.h"
#include "team.h"

namespace {

void add_id(int32_t* slots, int32_t count, int32_t id) {
    for (int32_t i = 0; i < count; ++i)
        if (slots[i] == id) return;
    for (int32_t i = 0; i < count; ++i)
        if (slots[i] == 0) {
            slots[i] = id;
            return;
        }
}

// Replaces every occurrence of `form` that stands outside a link by `replacement`; true when
// one was replaced. A name that follows "<" or ">" or is followed by ":" is inside a link.
bool link_form(QELM_STRING& text, const std::string& form, const std::string& replacement) {
    if (form.empty()) return false;
    bool linked = false;
    int32_t at = 0;
    while (at < text.length()) {
        const int32_t found = text.find(form.c_str(), at);
        if (found < 0) break;
        const char before = found > 0 ? text.c_str()[found - 1] : 0;
        const char after = text.c_str()[found + int32_t(form.size())];
        if (found == 0 || (before != '<' && before != '>' && after != ':')) {
            int32_t offset = found;
            text.replace_next(form.c_str(), replacement.c_str(), offset);
            linked = true;
        }
        at = found + int32_t(replacement.size()) - 1;
        if (at <= found) at = found + 1;
    }
    return linked;
}

std::string link_of(const std::string& form, const char* kind, const char* folder, int32_t id, bool html) {
    if (!html) return "<" + form + ":" + kind + "#" + std::to_string(id) + ">";
    return "<a href=\"../" + std::string(folder) + "/" + kind + "_" + std::to_string(id) + ".html\">" + form +
           "</a>";
}

std::string text_or_empty(const char* text) {
    return text ? text : "";
}

} // namespace

const char* get_message_type_name(int32_t type) {
    static const char* const names[] = {"General News", "Transactions",     "Contracts",
                                        "VEZ News",     "Game Performance", "Accomplishment",
                                        "Awards",       "Minor Awards",     "Injury News"};
    return type >= 0 && type < MESSAGE_TYPE_COUNT ? names[type] : "";
}

void link_player_names(QELM_STRING& text, const PTRARRAY& players, bool html, MAIL_MESSAGE* message) {
    if (text.is_empty() || players.get_length() == 0) return;
    for (int32_t i = 0; i < players.get_length(); ++i) {
        const PLAYER* player = static_cast<const PLAYER*>(players.get(i));
        if (!player) continue;
        const std::string first = text_or_empty(player->get_first_name());
        const std::string last = text_or_empty(player->get_last_name());
        const std::string nick = text_or_empty(player->get_nick_name());
        const std::string initial = first.empty() ? "" : first.substr(0, 1);
        const std::string full = first + " " + last;
        const std::string forms[] = {
            full,
            nick.empty() ? full : first + " '" + nick + "' " + last,
            initial.empty() ? "" : initial + ". " + last,
            initial.empty() ? "" : initial + "." + last,
            last,
        };
        bool linked = false;
        for (const std::string& form : forms)
            if (link_form(text, form, link_of(form, "player", "players", player->id, html))) linked = true;
        if (linked && message) message->add_player_id(player->id);
    }
}

void link_team_names(QELM_STRING& text, const PTRARRAY& teams, bool html, MAIL_MESSAGE* message) {
    if (text.is_empty() || teams.get_length() == 0) return;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        if (!team || team->allstar_team || team->deleted) continue;
        const std::string name = team->name.c_str();
        const std::string nick = team->nickname.c_str();
        const std::string forms[] = {nick.empty() ? "" : name + " " + nick, name, nick};
        bool linked = false;
        for (const std::string& form : forms)
            if (link_form(text, form, link_of(form, "team", "teams", team->team_id, html))) linked = true;
        if (linked && message) message->add_team_id(team->team_id);
    }
}

void MAIL_MESSAGE::add_player_id(int32_t id) {
    add_id(player_id, 5, id);
}

void MAIL_MESSAGE::add_team_id(int32_t id) {
    add_id(team_id, 5, id);
}

void MAIL_MESSAGE::add_league_id(int32_t id) {
    add_id(league_id, 2, id);
}

void MAIL_MESSAGE::link_players_in_text(const PTRARRAY& players) {
    if (!text) load_text_file();
    link_player_names(*text, players, false, this);
}

void MAIL_MESSAGE::link_teams_in_text(const PTRARRAY& teams) {
    if (!text) load_text_file();
    link_team_names(*text, teams, false, this);
}

bool MAIL_MESSAGE::get_plain_text(int32_t which, QELM_STRING& out) {
    out.assign("");
    if (which != 0 && which != 1) return false;
    out = which == 0 ? get_subject() : get_text();
    for (int32_t open = out.find("<"); open >= 0; open = out.find("<")) {
        out.erase(open, open);
        const int32_t colon = out.find(":", open);
        const int32_t close = colon >= 0 ? out.find(">", colon) : -1;
        if (colon >= 0 && close >= 0) out.erase(colon, close);
    }
    return true;
}

void MAIL_MESSAGE::get_subject_html(QELM_STRING& out) {
    out = get_subject();
    out.trim();
    convert_markup_links_to_html(out);
    convert_value_styles_to_html(out);
}

void MAIL_MESSAGE::get_text_html(QELM_STRING& out) {
    out = get_text();
    out.trim();
    convert_markup_links_to_html(out);
    convert_value_styles_to_html(out);
    strip_page_links(out);
}

void MAIL_MESSAGE::get_report_picture_and_link(QELM_STRING& picture, QELM_STRING& link,
                                               QELM_STRING& caption) {
    picture.assign("");
    link.assign("");
    caption.assign("");
    get_subject();
    get_text();
    DATABASE* db = game_database();
    auto player_picture = [&](const PLAYER& player, bool fall_back_to_logo) {
        const std::string photo = get_person_photo_path(player);
        if (!photo.empty() && photo != "default_player_photo.png") {
            picture = ("../images/person_pictures/" + photo).c_str();
        } else if (!fall_back_to_logo) {
            return;
        } else {
            TEAM* team = db && player.team_id > 0 ? db->get_team(player.team_id) : nullptr;
            picture = team
                          ? ("../images/team_logos/" + std::string(team->logo_file_name.c_str()) + "_110.png")
                                .c_str()
                          : "../images/person_pictures/default_player_photo.png";
        }
        link = ("../players/player_" + std::to_string(player.id) + ".html").c_str();
        caption = player.get_name(true);
    };
    const PLAYER* player = db && player_id[0] > 0 ? db->get_player(player_id[0]) : nullptr;
    TEAM* team = db && team_id[0] > 0 ? db->get_team(team_id[0]) : nullptr;
    if (player) {
        player_picture(*player, true);
    } else if (team) {
        picture = ("../images/team_logos/" + std::string(team->logo_file_name.c_str()) + "_110.png").c_str();
        link = ("../teams/team_" + std::to_string(team->team_id) + ".html").c_str();
        caption = team->get_name(true);
    } else {
        const int32_t mark = text->find(":manager#");
        const HUMAN_MANAGER* manager =
            mark >= 0 && db ? db->get_human_manager(std::atoi(text->tail(mark + 9))) : nullptr;
        const std::string photo = manager ? get_person_photo_path(*manager) : "";
        const LEAGUE* league = league_id[0] > 0 ? database_find_league(league_id[0]) : nullptr;
        if (!photo.empty()) {
            picture = ("../images/person_pictures/" + photo).c_str();
            link = ("../coaches/coach_" + std::to_string(manager->id) + ".html").c_str();
            caption = manager->get_name(true);
        } else if (league) {
            picture = ("../images/league_logos/" + std::string(league->logo_file_name.c_str()) + "_110.png")
                          .c_str();
            link = ("../leagues/league_" + std::to_string(league->league_id) + "_home.html").c_str();
            caption = league->name;
        }
    }
    if (picture.is_empty()) {
        picture.assign("../images/pixel.gif");
        link.assign("");
        caption.assign("");
    }
}

bool MAIL_MESSAGE::sqldb_copy_values_into_table_object(SQL_TABLE* table) {
    if (!table) {
        error_msgbox("MAIL_MESSAGE::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    auto number = [&](const char* column, int32_t value) {
        table->set_value(column, std::to_string(value).c_str());
    };
    char column[32];
    number("message_id", message_id);
    table->set_text_value("subject", get_subject().c_str());
    for (int32_t i = 0; i < 5; ++i) {
        std::snprintf(column, sizeof column, "player_id_%d", int(i));
        number(column, player_id[i]);
    }
    for (int32_t i = 0; i < 5; ++i) {
        std::snprintf(column, sizeof column, "team_id_%d", int(i));
        number(column, team_id[i]);
    }
    for (int32_t i = 0; i < 2; ++i) {
        std::snprintf(column, sizeof column, "league_id_%d", int(i));
        number(column, league_id[i]);
    }
    number("importance", importance);
    number("message_type", message_type);
    number("hype", hype);
    number("sender_type", sender_type);
    number("sender_id", sender_id);
    number("recipient_id", recipient_id);
    number("trade_id", trade_id);
    if (date.is_valid()) {
        char day[32];
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", int(date.get_year()), int(date.get_month()),
                      int(date.get_day()));
        table->set_text_value("date", day);
    } else {
        table->set_value("date", "NULL");
    }
    number("deleted", deleted);
    number("notify", notify);
    number("ongoing_story_id", ongoing_story_id);
    number("text_is_modified", text_is_modified);
    return true;
}
