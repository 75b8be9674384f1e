// Token fields of injuries, owner goals and every token that starts with no kind word: the
// batter's position, a pitcher's role, velocity, award names, the ballpark, the caller's free
// texts, contract figures and the month.
#include <cctype>
#include <cstdio>

#include "coach_records.h"
#include "database.h"
#include "database_lookups.h"
#include "date_helpers.h"
#include "enum_text.h"
#include "game_text_context.h"
#include "geography.h"
#include "league.h"
#include "number_text.h"
#include "park.h"
#include "player.h"
#include "player_contract.h"
#include "qelm_string.h"
#include "team.h"
#include "text_category.h"
#include "text_fields.h"
#include "world.h"

namespace {

const PLAYER* player_of(const void* s) {
    return person_as_player(s);
}

// Every character after a blank, and the first, upper case by the program's rule.
std::string capitalise_words(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != 0 && text[i - 1] != ' ') continue;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        text[i] = c >= 0xE0 ? char(c - 32) : char(std::toupper(c));
    }
    return text;
}

std::string injury_name(const PLAYER* p) {
    DATABASE* db = game_database();
    return db ? db->get_player_injury_name(p).c_str() : "";
}
// The catalogue entry's description of his injury, else his own diagnosis text.
std::string injury_description(const PLAYER* p) {
    return get_player_injury_text(p).c_str();
}

void injury_event(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    if (const void* game = category.get_subject(SUBJECT_GAME, 1))
        out = static_cast<const GAME_TEXT_CONTEXT*>(game)->injury_event;
}
void injury(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    if (const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1)))
        out = lower_text(injury_name(p).c_str());
}
void injury_capital(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    if (const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1)))
        out = capitalise_words(injury_name(p));
}
void injury_description_lower(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&,
                              std::string& out) {
    if (const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1)))
        out = lower_text(injury_description(p).c_str());
}
void injury_description_capital(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&,
                                std::string& out) {
    if (const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1)))
        out = capitalise_words(injury_description(p));
}
void injury_date(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1));
    if (!p || !p->injury_date.is_valid()) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", p->injury_date.get_month(), p->injury_date.get_day(),
                  p->injury_date.get_year());
    out = text;
}
void injury_time(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD& field, std::string& out) {
    if (const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1)))
        out = get_days_duration_string(p->injury_left, field.row == 1);
}

// Injury fields take their person themselves: "injuryevent" reads only the game.
const TEXT_FIELD injury_fields[] = {
    {"injuryevent", injury_event, SUBJECT_GAME},
    {"injury", injury, SUBJECT_PERSON},
    {"injurydate", injury_date, SUBJECT_PERSON},
    {"injury capital", injury_capital, SUBJECT_PERSON},
    {"injurydescription", injury_description_lower, SUBJECT_PERSON},
    {"injurydescription capital", injury_description_capital, SUBJECT_PERSON},
    {"injurytime", injury_time, SUBJECT_PERSON, 0},
    {"injurytime capital", injury_time, SUBJECT_PERSON, 1},
};

const OWNER_GOAL* as_goal(const void* s) {
    return static_cast<const OWNER_GOAL*>(s);
}
void goal_position(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = get_position_string(as_goal(s)->extra, true);
}
void goal_full_position(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = position_word(as_goal(s)->extra);
}
void goal_issue_year(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_goal(s)->issue_year - (as_goal(s)->issued_in_season ? 1 : 0));
}
void goal_extra(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_goal(s)->extra);
}

const TEXT_FIELD ownergoal_fields[] = {
    {"ownergoal position", goal_position, 0},
    {"ownergoal fullposition", goal_full_position, 0},
    {"ownergoal issueyear", goal_issue_year, 0},
    {"ownergoal extra", goal_extra, 0},
};

void batter_position(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    game_batter_position_text(category.get_subject(SUBJECT_GAME, 1), out);
}
void pitcher_role(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1));
    if (!p) return;
    const int32_t role_class = p->get_pitcher_role_class(0, true);
    if (role_class >= 4) {
        out = "starter";
    } else if (role_class == 3) {
        out = "borderline starter";
    } else if (role_class == 2) {
        out = "reliever / emergency starter";
    } else {
        // Without the league value figures the closer's mark is not known here.
        out = "middle reliever";
    }
}
void velocity(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    if (const PLAYER* p = player_of(category.get_subject(SUBJECT_PERSON, 1)))
        out = get_velocity_range_string(p->true_pitching_ratings_misc.velocity);
}

const LEAGUE* league_of(const TEXT_CATEGORY& category) {
    return static_cast<const LEAGUE*>(category.get_subject(SUBJECT_LEAGUE, 1));
}
template <int32_t AWARD>
void award(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    static const char* const defaults[] = {"MVP Award",
                                           "Silver Slugger Award",
                                           "Reliever of the Year Award",
                                           "Manager of the Year Award",
                                           "Cy Young Award",
                                           "Rookie of the Year Award",
                                           "Gold Glove Award"};
    const LEAGUE* league = league_of(category);
    if (!league || AWARD == 3) {
        out = defaults[AWARD];
        return;
    }
    const QELM_STRING* names[] = {
        &league->mvp_award_name,     &league->offense_award_name, &league->reliever_award_name, nullptr,
        &league->pitcher_award_name, &league->rookie_award_name,  &league->defense_award_name};
    out = names[AWARD]->c_str();
}
void ballpark(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD&, std::string& out) {
    if (const void* game = category.get_subject(SUBJECT_GAME, 1)) {
        out = static_cast<const GAME_TEXT_CONTEXT*>(game)->park_name;
        return;
    }
    const TEAM* team = static_cast<const TEAM*>(category.get_subject(SUBJECT_TEAM, 1));
    DATABASE* db = game_database();
    const PARK* park = team && db && team->park_id > 0 ? db->get_park(team->park_id) : nullptr;
    if (park) out = park->name.c_str();
}
void string_field(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD& field, std::string& out) {
    if (const void* text = category.get_subject(SUBJECT_TEXT, field.row))
        out = static_cast<const QELM_STRING*>(text)->c_str();
}
const PLAYER_CONTRACT* contract_of(const TEXT_CATEGORY& category) {
    return static_cast<const PLAYER_CONTRACT*>(category.get_subject(SUBJECT_CONTRACT, 1));
}
void contract_years(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD& field, std::string& out) {
    const PLAYER_CONTRACT* c = contract_of(category);
    if (!c) return;
    out = std::to_string(c->years);
    if (field.row == 1) out += c->years == 1 ? " year" : " years";
}
void contract_salary(const TEXT_CATEGORY& category, const void*, const TEXT_FIELD& field, std::string& out) {
    const PLAYER_CONTRACT* c = contract_of(category);
    DATABASE* db = game_database();
    if (!c || !db) return;
    if (field.row == 0) {
        if (c->years > 0) out = db->format_money(c->get_total_value() / c->years, false).c_str();
    } else {
        out = db->format_money(c->get_total_value(), false).c_str();
    }
}
void month(const TEXT_CATEGORY&, const void*, const TEXT_FIELD& field, std::string& out) {
    int32_t m = world_current_date().get_month();
    if (field.row == 1) m = m == 1 ? 12 : m - 1;
    out = get_month_string(m, true).c_str();
}

const TEXT_FIELD other_fields[] = {
    {"batter position", batter_position, SUBJECT_GAME},
    {"pitcher role", pitcher_role, SUBJECT_PERSON},
    {"velocity", velocity, SUBJECT_PERSON},
    {"batteraward", award<0>, 0},
    {"silversluggeraward", award<1>, 0},
    {"relieveraward", award<2>, 0},
    {"manageraward", award<3>, 0},
    {"pitcheraward", award<4>, 0},
    {"rookieaward", award<5>, 0},
    {"defenseaward", award<6>, 0},
    {"ballpark", ballpark, 0},
    {"string", string_field, SUBJECT_TEXT, 1},
    {"string#1", string_field, SUBJECT_TEXT, 1},
    {"string1", string_field, SUBJECT_TEXT, 1},
    {"string#2", string_field, SUBJECT_TEXT, 2},
    {"string2", string_field, SUBJECT_TEXT, 2},
    {"string#3", string_field, SUBJECT_TEXT, 3},
    {"string3", string_field, SUBJECT_TEXT, 3},
    {"string#4", string_field, SUBJECT_TEXT, 4},
    {"string4", string_field, SUBJECT_TEXT, 4},
    {"string#5", string_field, SUBJECT_TEXT, 5},
    {"string5", string_field, SUBJECT_TEXT, 5},
    {"contract years", contract_years, SUBJECT_CONTRACT, 0},
    {"contract years word", contract_years, SUBJECT_CONTRACT, 1},
    {"contract salary average", contract_salary, SUBJECT_CONTRACT, 0},
    {"contract salary total", contract_salary, SUBJECT_CONTRACT, 1},
    {"month", month, 0, 0},
    {"month previous", month, 0, 1},
};

} // namespace

// Injury fields choose their subject per field, so the resolver selects none.
const TEXT_RESOLVER injury_resolver{"injury",           0, 0, injury_fields, count_of(injury_fields),
                                    UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER help_resolver{"help", 0, 0, nullptr, 0, UNKNOWN_GIVES_NOTHING};
const TEXT_RESOLVER ownergoal_resolver{"ownergoal",      SUBJECT_OWNER_GOAL,         0,
                                       ownergoal_fields, count_of(ownergoal_fields), UNKNOWN_GIVES_NOTHING};
const TEXT_RESOLVER other_resolver{"", 0, 0, other_fields, count_of(other_fields), UNKNOWN_GIVES_TOKEN};
