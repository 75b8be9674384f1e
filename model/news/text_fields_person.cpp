// Token fields of persons: names in random and fixed forms, link tags, descriptors, the
// player's position, hands and career figures, the coach's experience, the human manager's role
// and the team a person plays for.
#include <cstdio>

#include "coach.h"
#include "database.h"
#include "enum_text.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "nation.h"
#include "number_text.h"
#include "player.h"
#include "player_description_phrases.h"
#include "qelm_string.h"
#include "random.h"
#include "team.h"
#include "text_category.h"
#include "text_fields.h"
#include "world.h"

namespace {

const PERSON* as_person(const void* subject) {
    return static_cast<const PERSON*>(subject);
}

std::string text_or_empty(const char* text) {
    return text ? text : "";
}

std::string full_name(const PERSON* p) {
    return text_or_empty(p->get_first_name()) + " " + text_or_empty(p->get_last_name());
}

// Link tags as the mail's link markup writes them.
std::string link_tag(const PERSON* p, const std::string& name) {
    const char* kind = p->person_type == PERSON_TYPE_COACH     ? ":coach#"
                       : p->person_type == PERSON_TYPE_MANAGER ? ":manager#"
                                                               : ":player#";
    return "<" + name + kind + std::to_string(p->id) + ">";
}

int32_t position_or_role(const PLAYER* p) {
    if (p->position == 1 && p->role >= 11 && p->role <= 13) return p->role;
    return p->position;
}

void person_name(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    random_person_name(as_person(s), out);
}
void person_first(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(as_person(s)->get_first_name());
}
void person_first_last(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = full_name(as_person(s));
}
void person_last(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(as_person(s)->get_last_name());
}
void person_last_first(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(as_person(s)->get_last_name()) + ", " + text_or_empty(as_person(s)->get_first_name());
}
void person_nickname(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(as_person(s)->get_nick_name());
}
void person_age(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_person(s)->age);
}
void person_link_descriptor(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = link_tag(as_person(s), full_name(as_person(s)));
    add_person_descriptor(out, as_person(s), 0);
}
void person_descriptor_leading(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    add_person_descriptor(out, as_person(s), 2);
}
void person_descriptor_trailing(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    add_person_descriptor(out, as_person(s), 1);
}
void person_name_descriptor(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = random_coin_flip() ? full_name(as_person(s)) : text_or_empty(as_person(s)->get_last_name());
    add_person_descriptor(out, as_person(s), 0);
    QELM_STRING trimmed(out.c_str());
    trimmed.trim();
    out = trimmed.c_str();
    capitalise_first(out);
}
void person_link(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = link_tag(as_person(s), full_name(as_person(s)));
}
void person_link_last(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = link_tag(as_person(s), text_or_empty(as_person(s)->get_last_name()));
}
void person_link_first(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = link_tag(as_person(s), text_or_empty(as_person(s)->get_first_name()));
}
void person_height(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(UTILITY_FUNCTIONS::get_player_height_string(as_person(s)->height));
}
void person_weight(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(UTILITY_FUNCTIONS::get_player_weight_string(as_person(s)->weight));
}
void person_hometown(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = text_or_empty(as_person(s)->get_birthplace());
}
void person_nation(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    WORLD* world = game_world();
    NATION* nation =
        world && world->geography ? world->geography->find_nation(as_person(s)->nation_id) : nullptr;
    if (nation) out = nation->name.c_str();
}

const TEXT_FIELD person_fields[] = {
    {"personname", person_name, 0},
    {"personname f", person_first, 0},
    {"personname f l", person_first_last, 0},
    {"personname l", person_last, 0},
    {"personname l, f", person_last_first, 0},
    {"personnickname", person_nickname, 0},
    {"personage", person_age, 0},
    {"personlink descriptor", person_link_descriptor, 0},
    {"person descriptor leading", person_descriptor_leading, 0},
    {"person descriptor trailing", person_descriptor_trailing, 0},
    {"personname descriptor", person_name_descriptor, 0},
    {"personlink", person_link, 0},
    {"personlink f l", person_link, 0},
    {"personlink l", person_link_last, 0},
    {"personlink f", person_link_first, 0},
    {"person height", person_height, 0},
    {"person weight", person_weight, 0},
    {"personhometown", person_hometown, 0},
    {"personnation", person_nation, 0},
};

// Player fields read the person as a player; a coach or manager gives nothing.
#define PLAYER_FIELD(name, body)                                                                             \
    void name(const TEXT_CATEGORY& category, const void* s, const TEXT_FIELD&, std::string& out) {           \
        const PLAYER* p = person_as_player(s);                                                               \
        if (!p) return;                                                                                      \
        (void)category;                                                                                      \
        body                                                                                                 \
    }

PLAYER_FIELD(player_link, { out = link_tag(p, full_name(p)); })
PLAYER_FIELD(player_position, { out = position_word(position_or_role(p)); })
PLAYER_FIELD(player_position_abbr, { out = get_position_string(position_or_role(p), false); })
PLAYER_FIELD(player_position_capital,
             { out = text_or_empty(get_position_plural_string(position_or_role(p), true, false, -1)); })
PLAYER_FIELD(player_bats, {
    out = lower_text(get_bats_string(p->bats, true));
    out += p->bats == 3 ? " hitter" : "-handed hitter";
})
PLAYER_FIELD(player_bats_cap, {
    out = text_or_empty(get_bats_string(p->bats, true));
    out += p->bats == 3 ? " hitter" : "-handed hitter";
})
PLAYER_FIELD(player_throws, { out = lower_text(get_bats_string(p->throws, true)) + "-"; })
PLAYER_FIELD(player_throws_cap, { out = text_or_empty(get_bats_string(p->throws, true)) + "-"; })
PLAYER_FIELD(player_careerteam, {
    // The club he is best known for is his own while the player memory is not built.
    DATABASE* db = game_database();
    TEAM* team = db && p->team_id > 0 ? db->get_team(p->team_id) : nullptr;
    out = team ? team->get_name(true).c_str() : "Unknown";
})
PLAYER_FIELD(player_retireyear, { out = std::to_string(int16_t(p->retirement_year)); })
PLAYER_FIELD(player_retireage, {
    const int32_t year = int16_t(p->retirement_year) < 0 ? 0 : int16_t(p->retirement_year);
    const CALENDAR_DATE end(31, 12, year);
    out = std::to_string(p->date_of_birth.years_until(end));
})
PLAYER_FIELD(player_battingwar, {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", p->work_batting().war);
    out = text;
})
PLAYER_FIELD(player_pitchingwar, {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  category.get_subject(SUBJECT_LEAGUE, 1) ? p->work_pitching().war : 0.0);
    out = text;
})
PLAYER_FIELD(player_leagueseasons, {
    const LEAGUE* league = static_cast<const LEAGUE*>(category.get_subject(SUBJECT_LEAGUE, 1));
    if (!league) {
        out = "0";
        return;
    }
    const int32_t league_id = league->league_id;
    out = std::to_string(p->get_last_stats_year(league_id) + 1 - p->get_first_stats_year(league_id, 0));
})
PLAYER_FIELD(player_yearsonteam, {
    if (p->team_id <= 0) {
        out = "some time";
        return;
    }
    const int32_t n = p->count_seasons_with_team(p->team_id);
    out = n == 1 ? "1 year" : std::to_string(n) + " years";
})

const TEXT_FIELD player_fields[] = {
    {"playerlink", player_link, 0},
    {"playerposition", player_position, 0},
    {"playerposition abbr", player_position_abbr, 0},
    {"playerposition capital", player_position_capital, 0},
    {"player bats", player_bats, 0},
    {"player bats cap", player_bats_cap, 0},
    {"player throws", player_throws, 0},
    {"player throws cap", player_throws_cap, 0},
    {"player careerteam", player_careerteam, 0},
    {"player retireyear", player_retireyear, 0},
    {"player retireage", player_retireage, 0},
    {"player battingwar", player_battingwar, 0},
    {"player pitchingwar", player_pitchingwar, 0},
    {"player leagueseasons", player_leagueseasons, 0},
    {"player yearsonteam", player_yearsonteam, 0},
};

void coach_experience(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const int32_t years = uint8_t(as_person(s)->experience);
    out = std::to_string(years) + (years == 1 ? " year" : " years");
}
void coach_experience_number(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(uint8_t(as_person(s)->experience));
}

const TEXT_FIELD coach_fields[] = {
    {"coach experience", coach_experience, 0},
    {"coach experience noyear", coach_experience_number, 0},
};

const HUMAN_MANAGER* as_manager(const void* s) {
    const PERSON* p = as_person(s);
    return p->person_type == PERSON_TYPE_MANAGER ? static_cast<const HUMAN_MANAGER*>(p) : nullptr;
}
void human_role(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    if (const HUMAN_MANAGER* m = as_manager(s)) out = text_or_empty(m->get_role_text(false));
}
void human_role_capital(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    if (const HUMAN_MANAGER* m = as_manager(s)) out = text_or_empty(m->get_role_text(true));
}

const TEXT_FIELD human_fields[] = {
    {"human role", human_role, 0},
    {"human role capital", human_role_capital, 0},
};

TEAM* team_of(const PERSON* p) {
    DATABASE* db = game_database();
    return db && p->team_id > 0 ? db->get_team(p->team_id) : nullptr;
}
std::string possessive(TEAM& team) {
    const std::string name = team.get_name(true).c_str();
    return !name.empty() && name.back() == 's' ? "'" : "'s";
}
std::string position_of(const PERSON* p) {
    const PLAYER* player = person_as_player(p);
    return player ? position_word(position_or_role(player)) : "";
}
void teamplayer_position_link(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    TEAM* team = team_of(as_person(s));
    out = team ? std::string(team->get_link_markup(true, false).c_str()) + possessive(*team) : "";
    out += " " + position_of(as_person(s));
}
void teamplayer_position(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    TEAM* team = team_of(as_person(s));
    out = team ? std::string(team->get_name(true).c_str()) + possessive(*team) : "";
    out += " " + position_of(as_person(s));
}
void teamplayer_link(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    if (TEAM* team = team_of(as_person(s))) out = team->get_link_markup(true, false).c_str();
}
void teamplayer_name(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    if (TEAM* team = team_of(as_person(s))) out = team->get_name(true).c_str();
}

const TEXT_FIELD teamplayer_fields[] = {
    {"teamplayerpositionlink", teamplayer_position_link, 0},
    {"teamplayerposition", teamplayer_position, 0},
    {"teamplayerposition nolink", teamplayer_position, 0},
    {"teamplayerlink", teamplayer_link, 0},
    {"teamplayer", teamplayer_name, 0},
    {"teamplayer nolink", teamplayer_name, 0},
};

} // namespace

const PLAYER* person_as_player(const void* person) {
    const PERSON* p = static_cast<const PERSON*>(person);
    return p && p->person_type == PERSON_TYPE_PLAYER ? static_cast<const PLAYER*>(p) : nullptr;
}

void random_person_name(const PERSON* person, std::string& out) {
    if (!person) {
        out = " ";
        return;
    }
    const std::string first = text_or_empty(person->get_first_name());
    const std::string last = text_or_empty(person->get_last_name());
    const std::string nick = text_or_empty(person->get_nick_name());
    const int32_t r = int32_t(double(qelm_rand()) / QELM_RAND_MAX * 100);
    if (r < 50) {
        const int32_t s = int32_t(double(qelm_rand()) / QELM_RAND_MAX * -5);
        if (s == 0 && !nick.empty()) {
            if (random_coin_flip())
                out = nick;
            else if (random_coin_flip())
                out = first + " \"" + nick + "\" " + last;
            else
                out = "\"" + nick + "\" " + last;
        } else {
            out = first + " " + last;
        }
    } else {
        out = int32_t(double(qelm_rand()) / QELM_RAND_MAX * 100) < 50 ? first : last;
    }
}

void add_person_descriptor(std::string& out, const PERSON* person, int32_t mode) {
    const PLAYER* player = person_as_player(person);
    if (!player) return;
    // The search totals his statistics into his working records, which no text keeps.
    DESCRIPTION_PHRASE phrase;
    if (!get_description_phrase(const_cast<PLAYER&>(*player), mode, phrase)) return;
    out = phrase.prefix ? phrase.text + out : out + phrase.text;
}

void capitalise_first(std::string& text) {
    if (text.empty()) return;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c >= 0xE0)
        text[0] = char(c - 32);
    else if (c >= 'a' && c <= 'z')
        text[0] = char(c - 32);
}

std::string lower_text(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out)
        c = latin1_to_lower(c);
    return out;
}

std::string position_word(int32_t code) {
    return text_or_empty(get_position_plural_string(code, false, false, -1));
}

const TEXT_RESOLVER person_resolver{"person",      SUBJECT_PERSON,          5,
                                    person_fields, count_of(person_fields), UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER player_resolver{"player",      SUBJECT_PERSON,          5,
                                    player_fields, count_of(player_fields), UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER teamplayer_resolver{
    "teamplayer", SUBJECT_PERSON, 5, teamplayer_fields, count_of(teamplayer_fields), UNKNOWN_GIVES_NOTHING};
const TEXT_RESOLVER coach_resolver{"coach",      SUBJECT_PERSON,         5,
                                   coach_fields, count_of(coach_fields), UNKNOWN_GIVES_WORK_TEXT};
const TEXT_RESOLVER human_resolver{"human",      SUBJECT_HUMAN_MANAGER,  3,
                                   human_fields, count_of(human_fields), UNKNOWN_GIVES_WORK_TEXT};
