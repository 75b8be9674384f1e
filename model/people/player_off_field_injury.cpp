// Illnesses and injuries away from the field: the daily roll of a player on a team, and the
// announcement of an injury (news, history line, injury logs, the human manager's notice, mail).
#include "off_field_injury.h"

#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "human_manager.h"
#include "injury_catalogue.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "processing_status.h"
#include "random.h"
#include "standin_injury_losses.h"
#include "standin_injury_mail.h"
#include "team.h"
#include "world.h"

int32_t off_field_illness_chance(int32_t injury_frequency) {
    return 2 * injury_frequency + 6;
}

int32_t draw_illness_length() {
    if (random_1_to_n(30) == 1) return random_1_to_n(4) + 10;
    if (random_1_to_n(15) == 1) return random_1_to_n(6) + 4;
    return random_1_to_n(4);
}

int32_t draw_off_field_injury_length() {
    const int32_t s = random_1_to_n(317);
    if (s >= 120 && random_1_to_n(10) >= 7) {
        if (s < 207) return random_1_to_n(15) + 15;
        if (s < 254) return random_1_to_n(30) + 30;
        if (s < 280) return random_1_to_n(30) + 60;
        return random_1_to_n(240) + 120;
    }
    return random_1_to_n(13) + 2;
}

int32_t lengthen_past_leftover(int32_t length, int32_t injury_left) {
    return length < injury_left ? injury_left + 10 : length;
}

bool draw_day_to_day(int32_t effect_base, int32_t length) {
    if (effect_base <= 0 || length >= 15) return false;
    return length <= 7 || !random_coin_flip();
}

int32_t injury_damage_age_base(int32_t age) {
    if (age <= 18) return 300;
    if (age <= 20) return 350;
    if (age <= 22) return 400;
    if (age <= 25) return 450;
    if (age <= 32) return 500;
    if (age <= 36) return 450;
    if (age <= 38) return 425;
    return 400;
}

namespace {

// The player's league, or its parent when it has one.
const LEAGUE* top_league_of(const PLAYER& player) {
    const LEAGUE* league = database_find_league(player.league_id);
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = database_find_league(league->parent_league_id)) return parent;
    return league;
}

// The rating damage of step 6: a long injury may cost ratings, a leg injury running speed.
void apply_rating_damage(PLAYER& player, const INJURY& injury, int32_t length, DATABASE& database) {
    const int32_t b = injury_damage_age_base(player.age);
    if (length > 30 && random_1_to_n(2 * b) <= length + 15) {
        develop_injury_rating_loss(player);
        ++database.rating_loss_injury_count;
    }
    if (injury.body_part == INJURY_KIND_LEG && random_1_to_n(b / 3) < length) {
        const int32_t steps = player.injury_dtd_injury ? 1 : 3;
        for (int32_t i = 0; i < steps; ++i)
            develop_speed_loss(player);
    }
}

} // namespace

void PLAYER::roll_off_field_injury() {
    DATABASE* database = game_database();
    if (!database || !database->world || !database_find_team(team_id)) return;
    const LEAGUE* league = top_league_of(*this);
    if (injury_is_injured) return;
    const WORLD_SETTINGS& settings = database->world->settings;

    // The chances are counted before the draws, so that a run can set what happened against
    // what the rates promise over the player-days actually rolled.
    const int32_t illness_chance = off_field_illness_chance(settings.injury_frequency);
    const double p_illness = double(illness_chance) / OFF_FIELD_ILLNESS_DRAW;
    ++database->off_field_days_rolled;
    database->off_field_expected_illnesses += p_illness;
    database->off_field_expected_injuries +=
        (1 - p_illness) * double(OFF_FIELD_INJURY_CHANCE) / OFF_FIELD_INJURY_DRAW;

    // Two-draw numbers: one 15-bit draw cannot make chances of a few in 25,000 or 100,000.
    const bool illness = random_1_to_n_wide(OFF_FIELD_ILLNESS_DRAW) <= illness_chance;
    int32_t length = 0;
    const INJURY* injury = nullptr;
    QELM_STRING how;
    if (illness) {
        length = lengthen_past_leftover(draw_illness_length(), injury_left);
        injury = database->injury_catalogue
                     ? database->injury_catalogue->pick_random_injury(INJURY_KIND_ILLNESS, length, false)
                     : nullptr;
    } else {
        if (random_1_to_n_wide(OFF_FIELD_INJURY_DRAW) > OFF_FIELD_INJURY_CHANCE) return;
        length = lengthen_past_leftover(draw_off_field_injury_length(), injury_left);
        const OFF_FIELD_INJURY* story = database->injury_catalogue
                                            ? database->injury_catalogue->pick_random_off_field_injury(
                                                  length <= 7, database->world->current_date.year)
                                            : nullptr;
        if (!story) return;
        if (story->type == OFF_FIELD_UNDISCLOSED)
            injury = database->injury_catalogue->find_injury_by_name("undisclosed injury");
        else
            injury = database->injury_catalogue->pick_random_injury(story->type, length, false);
        how = story->text;
    }
    if (!injury) return;

    injury_date = database->world->current_date;
    injury_is_injured = 1;
    injury_id = injury->id;
    injury_dtd_injury = 0;
    if (draw_day_to_day(injury->effect, length)) {
        injury_dtd_injury = 1;
        dtd_injury_effect = uint16_t(random_1_to_n(5) + injury->effect);
    }
    injury_left = uint16_t(length);
    injury_length = uint16_t(length);
    injury_setbacks = 0;
    if (illness)
        ++database->illness_count;
    else
        ++database->off_field_injury_count;

    if (!settings.development_off) apply_rating_damage(*this, *injury, length, *database);

    // Illnesses of the preseason and the offseason pass unannounced.
    if (illness && (!league || league->league_state == LEAGUE_STATE_PRESEASON ||
                    league->league_state == LEAGUE_STATE_OFFSEASON))
        return;
    announce_injury(illness, how.c_str());
}

namespace {

// The notice that stops the human manager's auto-play, or "" when his settings let it pass.
QELM_STRING auto_play_notice(const PLAYER& player, const TEAM& team, const char* days) {
    const DATABASE* database = game_database();
    const HUMAN_MANAGER* manager = database ? database->current_human_manager : nullptr;
    if (!manager || manager->away) return "";
    if (team.human_id != manager->id && manager->team_id != team.team_id) return "";
    QELM_STRING text = QELM_STRING(player.get_name()) + " (" + team.full_name() + ")";
    if (!player.injury_dtd_injury) {
        if (!manager->exit_on_injury || player.injury_left == INJURY_AWAITING_DIAGNOSIS) return "";
        if (player.injury_left < manager->injury_days_threshold && !player.injury_career_ending) return "";
        text.append(" suffered an injury.");
        if (player.injury_career_ending) return text + " It's a career-ending injury!";
        return text + " He is out for at least " + days + ".";
    }
    if (!manager->exit_on_day_to_day_injury || player.dtd_injury_effect < manager->day_to_day_drop_threshold)
        return "";
    text.append(" suffered a day-to-day injury with an effect of ");
    text.append_int(player.dtd_injury_effect);
    return text + "%. Recovery is expected to take " + days + ".";
}

} // namespace

void PLAYER::announce_injury(bool illness, const char* how) {
    DATABASE* database = game_database();
    const QELM_STRING told(how ? how : "");
    const INJURY* injury = database ? database->get_injury(injury_id) : nullptr;
    QELM_STRING name = injury ? injury->name : injury_diagnosis;
    if (name.length() == 0) name = " ";
    const QELM_STRING days(get_days_duration_string(injury_left, true));
    const char* position_text =
        get_position_abbreviation(position == 1 && role >= 11 ? int32_t(role) : int32_t(position));

    QELM_STRING news = QELM_STRING(position_text) + " " + get_link();
    if (illness)
        news.append(" is ill.");
    else if (told.length() == 0 || told == " ") // an untold story reads as a plain injury
        news.append(" was injured.");
    else
        news = news + " was injured " + told + ".";
    news = news + " The Diagnosis: " + name;
    if (injury_dtd_injury)
        news = news + ". This is a day-to-day injury expected to last " + days + ".";
    else if (injury_career_ending)
        news.append(". This is a CAREER ENDING injury!");
    else
        news = news + ". He's expected to miss about " + days + ".";

    QELM_STRING history = QELM_STRING("Injured (") + name + "), ";
    if (injury_dtd_injury)
        history = history + "day-to-day for " + days + ".";
    else if (injury_career_ending)
        history.append("career-ending injury!");
    else
        history = history + "out for " + days + ".";
    add_history_entry(3, history.c_str());

    TEAM* team = database_find_team(team_id);
    if (!team) return;
    team->add_team_injury_line(news.c_str());

    // The team keeps no list of players exempt from the notice, so every player may raise it.
    bool interrupting = false;
    const QELM_STRING notice = auto_play_notice(*this, *team, days.c_str());
    if (notice.length() > 0) {
        set_processing_status(true, 3, notice.c_str(), team->team_id);
        interrupting = true;
    }
    bool important = interrupting || injury_career_ending;
    if (!important) {
        const int32_t level = get_ability_level();
        important = (!injury_dtd_injury && level >= 4) || (injury_left >= 7 && level >= 6);
    }
    if (important && told.length() > 0) send_off_field_injury_mail(*this, *team, news.c_str(), told.c_str());
}
