// Injuries during the game: after every plate appearance the pitcher is checked, and the play
// code checks the players of risky moments. A check draws whether the player is hurt, how long
// and with which kind of injury, writes it onto him and tells the game's texts.
#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "engine_tallies.h"
#include "game.h"
#include "injury_catalogue.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "roster_texts.h"
#include "scheduled_game.h"
#include "standin_team_staff.h"
#include "team.h"
#include "team_staff_roles.h"
#include "world.h"

namespace {

struct INJURY_SITUATION {
    int32_t situation;
    const char* sentence;
    const char* activity;
    int32_t category;
    // Cut points of the length draw (1..1160) for the bands 1-7, 8-15, 16-30, 32-45 and 46-140;
    // a cut equal to the one before leaves its band out.
    int32_t cuts[5];
    int32_t long_range; // the long band draws 120 + d(long_range)
};

constexpr INJURY_SITUATION injury_situations[] = {
    {0,
     " was injured while pitching. ",
     "throwing a pitch",
     INJURY_KIND_ARM,
     {600, 750, 850, 850, 1050},
     300},
    {1,
     " was injured while running the bases. ",
     "running the bases",
     INJURY_KIND_LEG,
     {650, 800, 950, 1100, 1130},
     180},
    {2,
     " was injured while stealing a base. ",
     "stealing a base",
     INJURY_KIND_LEG,
     {650, 800, 950, 1100, 1130},
     180},
    {4,
     " was injured on a defensive play. ",
     "making a defensive play",
     INJURY_KIND_BACK,
     {300, 450, 900, 1030, 1130},
     180},
    {5,
     " was injured in a collision at a base. ",
     "colliding with a player at a base",
     INJURY_KIND_BACK,
     {300, 450, 900, 1030, 1130},
     180},
    {6,
     " was injured in a collision at home plate. ",
     "colliding with a player at home plate",
     INJURY_KIND_BACK,
     {300, 450, 900, 1030, 1130},
     180},
    {7,
     " was injured while throwing the ball. ",
     "throwing the ball",
     INJURY_KIND_ARM,
     {650, 800, 950, 1130, 1150},
     300},
    {8,
     " was injured being hit by a pitch. ",
     "being hit by a pitch",
     INJURY_KIND_OTHER,
     {700, 850, 1000, 1150, 1156},
     60},
};

const INJURY_SITUATION* find_situation(int32_t situation) {
    for (const INJURY_SITUATION& row : injury_situations)
        if (row.situation == situation) return &row;
    return nullptr;
}

int32_t round_half_away(double value) {
    return int32_t(std::lround(value));
}

// The age step of the pitcher's check (situation 0), of a throw (7), of running (1, 2) and of a
// defensive play (4..6): added to the chance.
int32_t age_step(int32_t situation, int32_t age) {
    struct STEP {
        int32_t up_to, add;
    };
    static constexpr STEP pitching[] = {{18, 150}, {20, 100}, {25, 50},  {30, 0},    {32, 50},
                                        {34, 75},  {36, 100}, {38, 125}, {1000, 175}};
    static constexpr STEP throwing[] = {{18, 150}, {20, 100}, {22, 75},  {25, 50},   {30, 0},
                                        {32, 50},  {36, 75},  {38, 125}, {1000, 150}};
    static constexpr STEP running[] = {{30, 0}, {32, 20}, {36, 50}, {38, 75}, {1000, 200}};
    static constexpr STEP defence[] = {{30, 0}, {32, 50}, {36, 100}, {38, 150}, {1000, 300}};
    const auto look = [age](const auto& table) {
        for (const STEP& step : table)
            if (age <= step.up_to) return step.add;
        return 0;
    };
    if (situation == 0) return look(pitching);
    if (situation == 7) return look(throwing);
    if (situation == 1 || situation == 2) return look(running);
    return look(defence);
}

// The proneness rule: the least prone players are hardly ever hurt.
int32_t apply_proneness(int32_t c, const PLAYER& player) {
    if (player.prone_overall <= 1) return 10;
    if (player.prone_overall <= 10) return c / 4;
    return c;
}

// The length in days of a new injury; `career_ending` set for the top band of the defensive
// plays (its length is then 1).
int32_t draw_injury_length(const INJURY_SITUATION& row, bool& career_ending) {
    career_ending = false;
    const int32_t L = random_1_to_n(1160);
    const bool defence = row.category == INJURY_KIND_BACK;
    if (L < row.cuts[0]) return defence ? random_1_to_n(15) : random_1_to_n(7);
    if (L < row.cuts[1]) return 7 + random_1_to_n(8);
    if (L < row.cuts[2]) return 15 + random_1_to_n(15);
    if (L < row.cuts[3]) return 31 + random_1_to_n(14);
    if (L < row.cuts[4]) return 45 + random_1_to_n(95);
    if (defence && L > 1154) {
        career_ending = true;
        return 1;
    }
    return 120 + random_1_to_n(row.long_range);
}

const COACH* team_trainer(TEAM* team) {
    if (!team || !current_database) return nullptr;
    const int32_t id = team_get_staff_id(*team, STAFF_ROLE_TEAM_TRAINER);
    return id ? current_database->get_coach(id) : nullptr;
}

int32_t trainer_prevention(const COACH* trainer, int32_t category) {
    if (!trainer) return -50;
    switch (category) {
    case INJURY_KIND_ARM:
        return trainer->prevent_arms;
    case INJURY_KIND_LEG:
        return trainer->prevent_legs;
    case INJURY_KIND_BACK:
        return trainer->prevent_back;
    default:
        return trainer->prevent_other;
    }
}

// The history kind whose lines carry the injury tag.
constexpr int32_t INJURY_HISTORY_KIND = 3;

const WORLD_SETTINGS* settings_of_world() {
    return current_database && current_database->world ? &current_database->world->settings : nullptr;
}

} // namespace

int32_t GAME::injury_chance(int32_t situation, const PLAYER& player, int32_t& draw_range) const {
    const bool spring = scheduled_game && scheduled_game->game_type == GT_SPRING;
    const bool hurt = player.injury_is_injured != 0;
    const bool tired = player.has_game_state() && const_cast<PLAYER&>(player).game_state().tired;
    const int32_t age = player.age;
    int32_t c = 0;
    draw_range = 0;
    if (situation == 0 || situation == 7) {
        c = std::min((player.prone_overall + player.prone_back + player.prone_arm) / 5 + 100, 200);
        if (spring) c = round_half_away(c * 1.1);
        if (situation == 0 && player.has_game_state()) {
            PLAYER_GAME_STATE& state = const_cast<PLAYER&>(player).game_state();
            if (state.game_pitching_line && state.game_pitching_line->gs) c /= 2;
            const int32_t over = state.pitches_thrown - state.pitch_limit;
            const int32_t allowance = (rules.pitch_count_allowance + 3) * 5;
            if (over > allowance) c = round_half_away(c * double((over - allowance) / 6 + 1));
        }
        if (hurt) c *= 3;
        c += age_step(situation, age);
        if (situation == 0) {
            if (pitchers_in_roster[fielding_side] <= 6) c = 30;
        } else if (player.game_position < 7) {
            c /= 10;
        }
        c = std::min(apply_proneness(c, player), 10000);
        draw_range = situation == 0 ? 105000 : 15000;
    } else if (situation == 1 || situation == 2) {
        c = std::min((player.prone_overall + 2 * player.prone_leg) / 8 + 100, 200);
        if (spring) c = round_half_away(c * 1.1);
        if (hurt) c *= 3;
        if (tired) c *= 3;
        c = std::min(c + age_step(situation, age), 10000);
        if (situation == 2) c = round_half_away(double(c) / (player.running_ratings.speed / 5 + 1));
        c = apply_proneness(c, player);
        draw_range = 10000;
    } else if (situation >= 4 && situation <= 6) {
        c = std::min((player.prone_overall + player.prone_leg + 2 * player.prone_back) / 8 + 100, 200);
        if (spring) c = round_half_away(c * 1.1);
        if (hurt) c *= 3;
        if (tired) c *= 3;
        c = std::min(c + age_step(situation, age), 10000);
        if (situation == 6) c = 1000;
        c = apply_proneness(c, player);
        draw_range = 12000;
    } else if (situation == 8) {
        c = spring ? 132 : 120;
        if (hurt) c *= 3;
        if (tired) c *= 2;
        c = apply_proneness(std::min(c, 1000), player);
        draw_range = 4000;
    }
    return c;
}

bool GAME::check_injury(int32_t situation, PLAYER& player) {
    const WORLD_SETTINGS* settings = settings_of_world();
    if (player.no_history || !settings || !settings->injuries) return false;
    if (scheduled_game &&
        (scheduled_game->game_type == GT_EXHIBITION || scheduled_game->game_type == GT_ALLSTAR))
        return false;
    const INJURY_SITUATION* row = find_situation(situation);
    if (!row) return false;
    int32_t N = 0;
    const int32_t c = injury_chance(situation, player, N);
    const int32_t m = round_half_away(100 * injury_factor);
    if (situation == 0 && force_pitcher_injury) {
        force_pitcher_injury = 0;
    } else {
        if (c <= 0 || random_1_to_n(N) > round_half_away(c * m / 100.0)) return false;
    }

    bool career_ending = false;
    int32_t length = draw_injury_length(*row, career_ending);
    INJURY* kind =
        current_database && current_database->injury_catalogue
            ? current_database->injury_catalogue->pick_random_injury(row->category, length, career_ending)
            : nullptr;
    if (!kind) return false;
    if (situation == 7 && length > 60) length = 60 + (length - 60) / 2;

    // The trainer prevents some injuries and lets others last longer.
    const int32_t side =
        player.has_game_state() && teams[1] && player.game_state().own_team_id == teams[1]->team_id ? 1 : 0;
    const int32_t t = trainer_prevention(team_trainer(teams[side]), row->category) - 100;
    if (t > 0 && random_1_to_n(750) <= t) return false;

    if (player.injury_left == INJURY_AWAITING_DIAGNOSIS) return false;
    if (career_ending && !rules.career_ending_injuries) return false;

    player.injury_is_injured = 1;
    if (current_database && current_database->world)
        player.injury_date = current_database->world->current_date;
    player.injury_id = kind->id;
    player.game_state().hurt_in_game = 1;
    player.injury_dtd_injury = 0;
    if (length < player.injury_left) length += player.injury_left;
    if (t < 0) length += round_half_away(length * ((-t) / 5) / 100.0);
    if (career_ending) {
        player.injury_career_ending = 1;
        length = 500;
        player.dtd_injury_effect = 0;
    } else if (kind->effect > 0 && length < 15 && (length <= 7 || random_coin_flip())) {
        player.injury_dtd_injury = 1;
        if (player.dtd_injury_effect < kind->effect)
            player.dtd_injury_effect = uint16_t(kind->effect + random_1_to_n(5));
    }
    player.injury_left = uint16_t(length);
    player.injury_length = uint16_t(length);

    if (settings->delayed_diagnosis) {
        const bool withheld = (random_1_to_n(5) == 1 && row->category <= INJURY_KIND_BACK) ||
                              (length > 14 && random_1_to_n(3) == 1) ||
                              (length > 30 && random_1_to_n(3) == 1) ||
                              (length > 60 && random_1_to_n(2) == 1) || length > 90;
        if (withheld) {
            player.injury_detail_days = uint16_t(length);
            player.injury_detail_id = player.injury_id;
            player.injury_detail_kind = player.injury_career_ending;
            player.injury_detail_flag = player.injury_dtd_injury;
            player.injury_detail_value = player.dtd_injury_effect;
            player.injury_left = INJURY_AWAITING_DIAGNOSIS;
            player.injury_id = 0;
            player.injury_dtd_injury = 0;
            player.dtd_injury_effect = 0;
            player.injury_career_ending = 0;
        }
    }

    report_injury(situation, player);
    const int32_t days =
        player.injury_left == INJURY_AWAITING_DIAGNOSIS ? player.injury_detail_days : player.injury_left;
    if (career_ending) engine_tallies.injuries_career_ending++;
    engine_tallies.injuries_by_length[days <= 14 ? 0 : days <= 30 ? 1 : 2]++;
    engine_tallies.injuries_by_situation[situation]++;
    engine_tallies.injuries_by_category[row->category]++;
    // Lasting damage to his ratings belongs to player development, which keeps them as they are.
    if (player.game_position == 10) dh_vacated = 1;
    if (!auto_play) {
        std::string live = "It looks like ";
        live += player.get_name();
        live += " was injured on the play...";
        add_pbp_text(live);
        add_pbp_text("and they have to take him out of the ballgame...");
    }
    stop_step = 1;
    return true;
}

void GAME::report_injury(int32_t situation, PLAYER& player) {
    const INJURY_SITUATION* row = find_situation(situation);
    if (!row) return;
    std::string text = roster_position_abbreviation(player);
    text += " ";
    text += player.get_name();
    text += row->sentence;
    if (player.injury_left == INJURY_AWAITING_DIAGNOSIS) {
        text += " The diagnosis is not yet known. ";
    } else {
        const INJURY* kind = current_database && current_database->injury_catalogue
                                 ? current_database->injury_catalogue->get_injury(player.injury_id)
                                 : nullptr;
        text += " The Diagnosis: ";
        if (kind) text += kind->name.c_str();
        const char* length = get_days_duration_string(player.injury_left, true);
        std::string transaction = std::string("Injured (") + (kind ? kind->name.c_str() : "") + "), ";
        if (player.injury_dtd_injury) {
            text += std::string(". This is a day-to-day injury expected to last ") + length + ".";
            transaction += std::string("day-to-day for ") + length + ". ";
        } else if (player.injury_career_ending) {
            text += ". This is a CAREER ENDING injury! ";
            transaction += "career-ending injury!";
        } else {
            text += std::string(". He's expected to miss about ") + length + ".";
            transaction += std::string("out for ") + length + ". ";
        }
        // The player's history keeps the transaction line under the injury tag.
        player.add_history_entry(INJURY_HISTORY_KIND, transaction.c_str());
    }
    injury_text += text;
    injury_activity = row->activity;
    const bool visitors =
        !(teams[1] && player.has_game_state() && player.game_state().own_team_id == teams[1]->team_id);
    post_ticker_note(visitors ? 0 : 1, std::string(player.get_name()) + " leaves game with an injury. ");
}

bool GAME::check_injury_and_replace(int32_t situation, PLAYER* player) {
    if (!player || !check_injury(situation, *player)) return false;
    // A hurt fielder belongs to the fielding side, a hurt runner or batter to the batting side.
    const bool home =
        teams[1] && player->has_game_state() && player->game_state().own_team_id == teams[1]->team_id;
    replace_removed_player(home ? 1 : 0, *player);
    return true;
}

bool GAME::check_pitcher_injury() {
    return pitcher && check_injury(0, *pitcher);
}
