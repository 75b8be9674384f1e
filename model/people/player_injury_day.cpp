// One day of an injured player's recovery: the disabled-list countdown, the delayed diagnosis,
// the doctor's help, setbacks, and the after-effects once he is healed.
#include "player.h"

#include <algorithm>

#include "association.h"
#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "injury_catalogue.h"
#include "league.h"
#include "number_text.h"
#include "random.h"
#include "standin_injury_mail.h"
#include "team.h"
#include "world.h"

namespace {

// The doctor's skill for a body part (1 arm, 2 leg, 3 back, else other); 100 is neutral.
int32_t doctor_skill(const PLAYER& player, int32_t body_part) {
    const DATABASE* database = game_database();
    if (!database || !database->world || !database->world->settings.use_coaches) return 100;
    const TEAM* organisation = database_find_team(player.organization_id);
    const COACH* doctor = organisation ? database->get_coach(organisation->doctor) : nullptr;
    if (!doctor) return 100;
    switch (body_part) {
    case 1:
        return doctor->heal_arms;
    case 2:
        return doctor->heal_legs;
    case 3:
        return doctor->heal_back;
    default:
        return doctor->heal_other;
    }
}

const INJURY* injury_of(int32_t id) {
    const DATABASE* database = game_database();
    return database ? database->get_injury(id) : nullptr;
}

int32_t rust_after(int32_t length) {
    if (length < 5) return 5;
    if (length < 30) return 10;
    if (length < 60) return 15;
    return length < 90 ? 25 : 40;
}

int32_t proneness_base(int32_t length) {
    constexpr int32_t upper[6] = {7, 15, 30, 60, 90, 120};
    constexpr int32_t base[7] = {0, 15, 25, 30, 40, 60, 80};
    int32_t i = 0;
    while (i < 6 && length >= upper[i])
        ++i;
    return base[i];
}

uint8_t grown(uint8_t value, int32_t add) {
    return uint8_t(std::min(200, value + add));
}

} // namespace

void PLAYER::count_down_disabled_list() {
    const DATABASE* database = game_database();
    const LEAGUE* league = database_find_league(league_id);
    if (!database || !database->world || !league) {
        injury_dl_left = 0;
        injury_dl_playoff_round = 0;
        return;
    }
    if (!injury_dl_left && !injury_is_injured) return;
    bool eligible = false;
    if (league->league_state == LEAGUE_STATE_OFFSEASON) {
        injury_dl_left = 0;
        injury_dl_playoff_round = 0;
    } else if (injury_dl_left) {
        if (league->league_state == LEAGUE_STATE_PLAYOFFS && !is_on_dl60) {
            // In the playoffs the list time is served in rounds, not days.
            int32_t round = league->round;
            const ASSOCIATION* association = database->get_association(league->association_id);
            if (association && !association->playoffs_disabled) round = association->round + 100;
            if (injury_dl_playoff_round <= round)
                injury_dl_left = 0;
            else
                injury_dl_left = uint8_t(std::max(1, injury_dl_left - 1));
        } else {
            --injury_dl_left;
        }
    }
    eligible = injury_dl_left == 0 && is_on_dl &&
               (!injury_is_injured || league->league_state == LEAGUE_STATE_OFFSEASON);
    (void)eligible; // the human manager's notice of it is sent by the mail code
}

void PLAYER::advance_injury_day() {
    count_down_disabled_list();
    if (!injury_is_injured) {
        dtd_injury_effect = 0;
        return;
    }
    if (injury_career_ending) return;

    if (injury_left != INJURY_AWAITING_DIAGNOSIS) {
        --injury_left;
    } else {
        const DATABASE* database = game_database();
        const int32_t d =
            database && database->world ? database->world->current_date.days_since(injury_date) : 1;
        const bool made =
            d < 0 || (d > 0 && (random_1_to_n(5) <= d || (injury_detail_flag && random_1_to_n(3) <= d)));
        if (!made) return;
        make_diagnosis();
    }

    const INJURY* injury = injury_of(injury_id);
    const int32_t skill = doctor_skill(*this, injury ? injury->body_part : 4);
    if (injury_left > 0) {
        if (random_1_to_n(600) < skill - 100)
            --injury_left;
        else if (random_1_to_n(600) < 100 - skill)
            ++injury_left;
    }

    const int32_t length = injury_length;
    if (length >= 7 && injury_left <= length / 2 && random_1_to_n(length * 20 + skill) <= 5 && !retired) {
        const int32_t extra = std::max(3, round_to_int((random_1_to_n(80) + 20) * injury_left / 100.0));
        injury_left = uint16_t(injury_left + extra);
        ++injury_setbacks;
        if (length >= 90 && ((injury_setbacks >= 2 && random_1_to_n(skill) <= 40) ||
                             (injury_setbacks == 1 && random_1_to_n(skill) <= 20))) {
            injury_career_ending = 1;
            add_history_entry(3, "Injury setbacks result in end of career.");
        }
        announce_setback();
    }

    if (injury_left == 0) recover_from_injury(skill, injury ? injury->body_part : 4);
}

void PLAYER::make_diagnosis() {
    injury_left = injury_detail_days;
    injury_length = injury_detail_days;
    injury_id = injury_detail_id;
    injury_career_ending = injury_detail_kind;
    injury_dtd_injury = injury_detail_flag;
    dtd_injury_effect = injury_detail_value;
    injury_detail_days = 0;
    injury_detail_id = 0;
    injury_detail_kind = 0;
    injury_detail_flag = 0;
    injury_detail_value = 0;

    const INJURY* injury = injury_of(injury_id);
    QELM_STRING text;
    if (injury_career_ending)
        text = "Injured on %d, diagnosed with %i, in this case a career-ending injury.";
    else if (injury_dtd_injury)
        text = "Injured on %d, diagnosed with %i, is day-to-day.";
    else
        text = "Injured on %d, diagnosed with %i, will miss %t.";
    text.replace_text("%d", injury_date.get_date_text(2));
    if (injury) text.replace_text("%i", injury->name.c_str());
    text.replace_text("%t", get_days_duration_string(injury_left, true));
    add_history_entry(3, text.c_str());

    TEAM* team = database_find_team(team_id);
    if (!team) return;
    QELM_STRING news(get_link());
    if (injury_dtd_injury)
        news.append(" diagnosed with %i, is day-to-day for %t.");
    else if (injury_career_ending)
        news.append(" diagnosed with %i, it's a career-ending injury.");
    else
        news.append(" diagnosed with %i, will miss %t.");
    if (injury) news.replace_text("%i", injury->name.c_str());
    news.replace_text("%t", get_days_duration_string(injury_left, true));
    team->add_team_injury_line(news.c_str());
    // Only a long or a star's injury is worth a mail to the league.
    const int32_t level = get_ability_level();
    if (!injury_dtd_injury && (injury_career_ending || injury_left >= 120 ||
                               (level >= 6 && injury_left >= 21) || (level == 7 && injury_left >= 7)))
        send_injury_diagnosis_mail(*this, false);
    if (team->human_team) send_injury_diagnosis_mail(*this, true);
}

void PLAYER::announce_setback() {
    TEAM* team = database_find_team(team_id);
    if (!team) return;
    QELM_STRING news(get_link());
    if (injury_career_ending) {
        news.append(
            " has suffered a setback in his recovery from injury. He has elected to retire rather than "
            "continue his rehabilitation. This is a CAREER ENDING injury!");
    } else {
        news.append(" has suffered a setback in his recovery. He is not expected to recover for another %t.");
        news.replace_text("%t", get_days_duration_string(injury_left, true));
    }
    team->add_team_injury_line(news.c_str());
    if (!injury_career_ending) {
        QELM_STRING history("Suffered setback in recovery from injury, will miss another %t.");
        history.replace_text("%t", get_days_duration_string(injury_left, true));
        add_history_entry(3, history.c_str());
    }
    if (injury_career_ending || get_ability_level() >= 4) send_injury_setback_mail(*this, false);
    if (team->human_team) send_injury_setback_mail(*this, true);
}

void PLAYER::recover_from_injury(int32_t skill, int32_t body_part) {
    const int32_t length = injury_length;
    rust = uint16_t(rust_after(length));
    injury_diagnosis = "";
    injury_is_injured = 0;
    dtd_injury_effect = 0;
    injury_setbacks = 0;
    injury_dtd_injury = 0;
    injury_date.clear();
    const int32_t add = round_to_int(round_to_int((1 - skill / 400.0) * proneness_base(length)) * 0.5);
    if (body_part == 1) prone_arm = grown(prone_arm, add);
    if (body_part == 2) prone_leg = grown(prone_leg, add);
    if (body_part == 3) prone_back = grown(prone_back, add);
    prone_overall = grown(prone_overall, add);
}
