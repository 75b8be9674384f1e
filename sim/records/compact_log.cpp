// The compact play-by-play log: one short line per play event, written as the game goes and
// kept for the game's log file (or shown live on the game screen). The line texts are the
// program's own and stay exactly as they are.
#include <string>

#include "enum_text.h"
#include "game.h"
#include "game_pbp.h"
#include "location_codes.h"
#include "number_text.h"
#include "play_events.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

enum LOG_LINE_TYPE : int32_t { LINE_TITLE = 1, LINE_PEOPLE = 2, LINE_PLAY = 3, LINE_SUMMARY = 4 };

std::string name_of(const PLAYER* player) {
    return player ? player->get_link() : "";
}

std::string team_name(TEAM* team, bool with_nickname) {
    return team ? std::string(team->get_name(with_nickname).c_str()) : std::string();
}

std::string ordinal(int32_t value) {
    return get_ordinal_text(value).c_str();
}

std::string hand_letter(int32_t code) {
    return code == 1 ? "R" : code == 2 ? "L" : code == 3 ? "S" : "-";
}

} // namespace

void GAME::write_count_prefix(std::string& text) const {
    text += std::to_string(balls) + "-" + std::to_string(strikes) + (live_text_mode ? " Pitch: " : ": ");
}

void GAME::add_pbp_text(const std::string& text) {
    // Lines are kept only for a game someone sees or whose replay is recorded; each takes the
    // sound cues waiting for it.
    if (auto_play && !record_details) return;
    auto line = std::make_unique<GAME_PBP>();
    line->text = text.c_str();
    line->sounds = std::move(pending_sounds);
    pending_sounds.clear();
    step_pbp.push_back(std::move(line));
}

int32_t GAME::dispatch_play_event(int32_t code, int32_t kind, int32_t more1, int32_t more2, int32_t more3,
                                  int32_t more4) {
    if (code == PBP_HALF_INNING_END)
        half_inning_runs = int16_t(half_inning_runs + int32_t(runs_on_play.size()));
    int32_t result = 0;
    if (keep_game_log && (code < PBP_BATTER_UP || code > PBP_GAME_START))
        result = log_play_event(code, kind, more1, more2, more3, more4);
    // The broadcast commentary has no sentences yet; a live screen gets the compact line.
    if (live_text_mode && !keep_game_log && (code < PBP_BATTER_UP || code > PBP_HALF_INNING_START))
        result = log_play_event(code, kind, more1, more2, more3, more4);
    return result;
}

int32_t GAME::log_play_event(int32_t code, int32_t kind, int32_t more1, int32_t more2, int32_t more3,
                             int32_t more4) {
    (void)more4;
    std::string text;
    int32_t type = LINE_PLAY;
    int32_t animation = -1;
    const auto count_goes_to = [&](int32_t b, int32_t s) {
        if (live_text_mode) text += ", count goes to " + std::to_string(b) + "-" + std::to_string(s);
    };
    const auto batted_ball_suffix = [&]() {
        static const char* const kinds[4] = {" (Groundball, ", " (Line Drive, ", " (Flyball, ", " (Popup, "};
        text += batted_ball_type >= 0 && batted_ball_type <= 3 ? kinds[batted_ball_type] : " (";
        const char* location = location_code_text(hit_location);
        text += location ? location : "UNKNOWN";
        text += ")";
    };
    const auto f1 = std::to_string(fielder), f2 = std::to_string(second_fielder),
               f3 = std::to_string(third_fielder);
    switch (code) {
    case PBP_CALLED_STRIKE:
        write_count_prefix(text);
        text += "Called Strike";
        count_goes_to(balls, strikes + 1);
        animation = 1;
        break;
    case PBP_SWINGING_STRIKE:
        write_count_prefix(text);
        text += "Swinging Strike";
        count_goes_to(balls, strikes + 1);
        animation = 2;
        break;
    case PBP_BALL:
        write_count_prefix(text);
        text += "Ball";
        count_goes_to(balls + 1, strikes);
        animation = 1;
        break;
    case PBP_FOUL: {
        write_count_prefix(text);
        const char* location = location_code_text(hit_location);
        text += std::string("Foul Ball, location: ") +
                (location ? location : "UNKNOWN " + std::to_string(hit_location));
        if (strikes < 2) count_goes_to(balls, strikes + 1);
        animation = 3;
        break;
    }
    case PBP_STRIKEOUT: {
        const bool swinging = current_pitch ? current_pitch->result == PITCH_SWINGING_STRIKE
                                            : last_pitch && last_pitch->result == PITCH_SWINGING_STRIKE;
        write_count_prefix(text);
        text += std::string("Strikes out ") + (swinging ? " swinging" : " looking");
        if (kind == 1) text += " <b>wild pitch, reaches first!</b>";
        if (kind == 2) text += " <b>passed ball, reaches first!</b>";
        if (kind == 3) text += ", 2-3 out at first.";
        animation = kind == 1 || kind == 2 ? 5 : kind == 3 ? 6 : swinging ? 2 : 1;
        break;
    }
    case PBP_WALK:
        write_count_prefix(text);
        text += kind == 1 ? "Intentional Walk" : "Base on Balls";
        animation = 1;
        break;
    case PBP_CATCHER_INTERFERENCE:
        write_count_prefix(text);
        text += "Reaches on Catchers interference";
        animation = 1;
        break;
    case PBP_HIT_BY_PITCH:
        write_count_prefix(text);
        text += "Hit by Pitch";
        animation = 1;
        break;
    case PBP_SINGLE:
        write_count_prefix(text);
        text += "<b>SINGLE</b> ";
        batted_ball_suffix();
        if (kind == 1) text += " - OUT at second base trying to stretch hit.";
        if (kind == 2 || kind == 3) text += " - runner OUT being hit by batted ball.";
        if (infield_hit) text += " (infield hit)";
        animation = 3;
        break;
    case PBP_DOUBLE:
        write_count_prefix(text);
        text += "<b>DOUBLE</b> ";
        batted_ball_suffix();
        if (kind == 1) text += " - OUT at third base trying to stretch hit.";
        animation = 3;
        break;
    case PBP_TRIPLE:
        write_count_prefix(text);
        text += "<b>TRIPLE</b> ";
        batted_ball_suffix();
        animation = 3;
        break;
    case PBP_HOME_RUN: {
        static const char* const kinds[4] = {" <b>SOLO HOME RUN</b> ", " <b>2-RUN HOME RUN</b> ",
                                             " <b>3-RUN HOME RUN</b> ", " <b>GRAND SLAM HOME RUN</b> "};
        write_count_prefix(text);
        text += kinds[count_runners()];
        batted_ball_suffix();
        if (kind == 1)
            text += " (Inside the Park)";
        else
            text += ", Distance : " + std::to_string(home_run_distance) + " ft";
        animation = 3;
        break;
    }
    case PBP_GROUND_OUT: {
        write_count_prefix(text);
        const int32_t base = more1;
        if (base <= 1) {
            text += "Ground out ";
        } else {
            text += more2 == 1 ? "Fielders Choice attempt at " : "Fielders Choice at ";
            text += base == 4 ? std::string("home") : ordinal(base);
            text += more2 == 1 ? ", Runner SAFE. " : ", ";
        }
        if (second_fielder > 0) {
            if (kind == 3 || (kind >= 11 && kind <= 13))
                text += "U" + f1;
            else if (kind == 4)
                text += "1-" + f1 + "-" + f2;
            else
                text += f1 + "-" + f2;
        } else {
            text += "U" + f1;
        }
        batted_ball_suffix();
        animation = 3;
        break;
    }
    case PBP_FLY_OUT:
        write_count_prefix(text);
        text += " Fly out, F" + f1 + " ";
        batted_ball_suffix();
        animation = 3;
        break;
    case PBP_GROUNDER_PLAY: {
        if ((kind == 0 || kind == 1) && more2 == 1) return log_play_event(PBP_FLY_OUT, 0, 0, 0, 0, 0);
        write_count_prefix(text);
        const bool single_out = more3 == 1;
        const std::string double_play = "Grounds into double play, " + f1 + "-" + f2 + "-" + f3;
        switch (kind) {
        case 17:
            text += single_out ? "Grounds into fielders choice " + f1 + "-" + f2 : double_play;
            break;
        case 18:
        case 20:
        case 24:
            text += single_out ? "Fielders Choice at 2nd, " + f1 + "-" + f2 : double_play;
            break;
        case 19:
        case 22:
            text += single_out ? "Fielders Choice at " + ordinal(more1) + ", U" + f1
                               : "Grounds into double play, U" + f1 + "-3";
            break;
        case 21:
            text += single_out ? "Grounds out, U" + f1 : "Grounds into double play, U" + f1 + "-6";
            break;
        case 0:
            text += "Lined into DP, U" + f1;
            break;
        case 1:
            text += "Lined into DP, " + f1 + "-" + f2;
            break;
        default:
            break;
        }
        batted_ball_suffix();
        animation = 3;
        break;
    }
    case PBP_MULTIPLE_PLAY:
        write_count_prefix(text);
        if (kind == 23) {
            text += more1 == 1 ? "Grounds into DOUBLE play, " : "Grounds into TRIPLE play, ";
            text += "U" + f1 + "-" + f2;
            if (more1 == 1) text += "-" + f3;
        } else if (kind == 3) {
            text += "Lines into TRIPLE play, U" + f1;
        } else if (kind == 2) {
            text += "Lines into TRIPLE play, " + f1;
            if (second_fielder != fielder) text += "-" + f2;
            text += "-" + f3;
        }
        batted_ball_suffix();
        animation = 3;
        break;
    case PBP_ERROR: {
        const std::string f = std::to_string(more1);
        if (kind == 0 || kind == 1) {
            write_count_prefix(text);
            text += (kind == 0 && batted_ball_type != 0 ? "Reached on Error, E" : "Reached on error, E") + f;
            batted_ball_suffix();
        } else if (kind == 2) {
            text += "Error on foul ball, E" + f;
        } else if (kind == 3) {
            text += "Reached via error on a dropped throw, E" + f;
        } else if (kind == 4) {
            text += "Single, Error in OF, E" + f + ", batter to second base";
        } else if (kind == 5) {
            text += "Throwing error, E" + f;
        } else if (kind == 6) {
            text += "Throwing error on steal attempt, E" + f;
        }
        if (kind >= 0 && kind < 5) animation = 3;
        break;
    }
    case PBP_RUNNER_ADVANCE: {
        PLAYER* runners[3] = {runner_on_first, runner_on_second, runner_on_third};
        if (kind < 0 || kind > 2 || !runners[kind]) return code - 1000;
        const std::string name = name_of(runners[kind]);
        if (kind == 2 || (kind == 1 && more1 == 2) || (kind == 0 && more1 == 3))
            text += "<b>" + name + " scores</b>";
        else if ((kind == 0 && more1 == 2) || (kind == 1 && more1 == 1))
            text += name + " to third";
        else if (kind == 0 && more1 == 1)
            text += name + " to second";
        break;
    }
    case PBP_TAG_UP:
        text = tag_up_text(kind, more1, more2, more3, more4);
        break;
    case PBP_STEAL: {
        if (kind == 1 && runner_on_first)
            text += name_of(runner_on_first) + (more1 ? " is caught stealing 2nd base" : " steals 2nd base");
        else if (kind == 2 && runner_on_second)
            text += name_of(runner_on_second) + (more1 ? " is caught stealing 3rd base" : " steals 3rd base");
        else if (kind == 3 && (more1 == 0 || more1 == 1)) {
            text += bunt_play ? "Squeeze bunt is on, " : "<b>Steal of home, ";
            text += name_of(runner_on_third) + (more1 ? " is out" : " is safe</b>");
        } else {
            return code - 1000;
        }
        if (more3 == 1) {
            add_log_line(text, LINE_PLAY);
            text = "Batter strikes out.";
        }
        break;
    }
    case PBP_BALK:
        text = "Balk!";
        break;
    case PBP_WILD_PITCH:
        text = "Wild Pitch!";
        animation = 4;
        break;
    case PBP_PASSED_BALL:
        text = "Passed Ball!";
        animation = 4;
        break;
    case PBP_PICKOFF: {
        static const char* const bases[3] = {"First", "Second", "Third"};
        PLAYER* runners[3] = {runner_on_first, runner_on_second, runner_on_third};
        if (kind < 0 || kind > 2 || !runners[kind]) return code - 1000;
        if (more1 == 0 && auto_play) return code - 1000;
        text = std::string("Pickoff Throw to ") + bases[kind] +
               (more1 == 1   ? " - Out!"
                : more1 == 2 ? " - Error! E1"
                             : " - No movement.");
        animation = kind + 9;
        break;
    }
    case PBP_CATCHER_PICKOFF:
        if (kind != 0 || !runner_on_first || (more1 != 1 && more1 != 2)) return code - 1000;
        text = more1 == 1 ? "Pickoff Throw by Catcher to First - Out!"
                          : "Pickoff Throw by Catcher to First - Error! E2";
        animation = 6;
        break;
    case PBP_BUNT:
        write_count_prefix(text);
        text += bunt_text(kind, more1, more2);
        animation = 3;
        break;
    case PBP_BATTER_UP:
        type = LINE_PEOPLE;
        if (kind >= 1 && kind <= 3) {
            PLAYER* runners[3] = {runner_on_first, runner_on_second, runner_on_third};
            text = "Pinch Runner at " + ordinal(kind) + " " + name_of(runners[kind - 1]) + ": ";
        } else if (batter) {
            const BASIC_BATTING_STATS* line =
                batter->has_game_state() ? batter->game_state().game_batting_line : nullptr;
            text = batter->game_position == 11 && (!line || line->pa == 0) ? "Pinch Hitting: " : "Batting: ";
        }
        if (batter) text += hand_letter(batter->bats) + "HB " + name_of(batter);
        break;
    case PBP_PITCHER_UP:
        if (!keep_game_log || !pitcher) return code - 1000;
        type = LINE_PEOPLE;
        text = "Pitching: " +
               std::string(pitcher->throws == 2   ? "L"
                           : pitcher->throws == 1 ? "R"
                                                  : "-") +
               "HP " + name_of(pitcher);
        break;
    case PBP_DEFENSIVE_CHANGE: {
        static const char* const positions[10] = {
            "",           "Pitcher",   "Catcher",    "First Base",   "Second Base",
            "Third Base", "Shortstop", "Left Field", "Center Field", "Right Field"};
        PLAYER* player = kind >= 1 && kind <= 9 && teams[fielding_side]
                             ? teams[fielding_side]->game.game_fielders[kind]
                             : nullptr;
        if (!player) return code - 1000;
        type = LINE_PEOPLE;
        text = std::string("Now ") + (kind <= 6 ? "at " : "in ") + positions[kind] + ": " + name_of(player);
        break;
    }
    case PBP_GAME_OVER: {
        type = LINE_TITLE;
        const bool home_wins = runs(1) > runs(0);
        TEAM* winner = teams[home_wins ? 1 : 0];
        TEAM* loser = teams[home_wins ? 0 : 1];
        text = "Game Over ... " + team_name(winner, false) + " defeats " + team_name(loser, false) + ", " +
               std::to_string(runs(home_wins ? 1 : 0)) + " to " + std::to_string(runs(home_wins ? 0 : 1));
        break;
    }
    case PBP_HALF_INNING_END: {
        type = LINE_SUMMARY;
        const int32_t pending = int32_t(runs_on_play.size());
        const int32_t visitors = runs(0) + (half == 0 ? pending : 0),
                      home = runs(1) + (half == 1 ? pending : 0);
        text = std::string(half == 0 ? "Top of the " : "Bottom of the ") + ordinal(get_inning()) +
               " over -  " + std::to_string(half_inning_runs) + " run(s), " +
               std::to_string(half_inning_hits) + " hit(s), " + std::to_string(half_inning_errors) +
               " error(s), " + std::to_string(half_inning_left_on_base) + " left on base; " +
               team_name(teams[0], false) + " " + std::to_string(visitors) + " - " +
               team_name(teams[1], false) + " " + std::to_string(home);
        break;
    }
    case PBP_HALF_INNING_START:
        type = LINE_TITLE;
        text = std::string(half == 0 ? "Top of the " : "Bottom of the ") + ordinal(get_inning()) + " -  " +
               team_name(teams[half], true) + " batting - Pitching for " +
               team_name(teams[fielding_side], true) + " : " +
               std::string(pitcher && pitcher->throws == 2   ? "L"
                           : pitcher && pitcher->throws == 1 ? "R"
                                                             : "-") +
               "HP " + name_of(pitcher);
        break;
    case PBP_SPECIAL_PLAY:
        if (kind == 0)
            text = "Hidden ball trick at third base, runner out!";
        else if (kind == 1)
            text = "SINGLE, but batter called out on appeal for missing first base!";
        else if (kind == 2)
            text = more1 == 1 ? "SINGLE, thrown out at second!" : "SINGLE.";
        else if (kind == 3)
            text = more1 == 1 ? "Runner from 2nd tries for 3rd, OUT after rundown."
                              : "Runner from 2nd tries for 3rd, SAFE after rundown.";
        else
            return code - 1000;
        if (kind == 1 || kind == 2) animation = 3;
        break;
    default:
        return code - 1000;
    }
    if (live_text_mode && animation >= 0) play_animation = animation;
    if (text.empty() && code != PBP_ERROR) return code - 1000;
    add_log_line(text, type);
    return 0;
}
