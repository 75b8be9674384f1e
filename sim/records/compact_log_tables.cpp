// The fixed texts of the tag-up and bunt lines of the compact log, chosen by the play's
// arguments.
#include <string>

#include "game.h"
#include "player.h"

std::string GAME::tag_up_text(int32_t base, int32_t out, int32_t tag_up, int32_t throw_kind,
                              int32_t trailing) const {
    if (base == 1) {
        if (!runner_on_first) return "";
        return out == 0 ? "Runner from 1st tags up, SAFE at 2nd" : "Runner from 1st tags up, OUT at 2nd";
    }
    if (base == 2) {
        if (!runner_on_second) return "";
        if (tag_up == 1) {
            if (out != 0) return "Runner from 2nd tags up, OUT at 3rd";
            return throw_kind == 1 ? "Runner from 2nd tags up, SAFE at 3rd, no throw"
                                   : "Runner from 2nd tags up, SAFE at 3rd with throw";
        }
        if (out == 1) return "Runner from 2nd tries for 3rd, OUT!";
        switch (throw_kind) {
        case 0:
            return "Runner from 2nd tries for 3rd, SAFE, no throw or cutoff";
        case 1:
            return "Runner from 2nd tries for 3rd, SAFE, throw made to third";
        case 2:
            return "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, SAFE!";
        case 3:
            return "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, OUT!";
        default:
            return "";
        }
    }
    if (base != 3) return "";
    if (tag_up == 1) {
        if (out != 0) return "Runner from 3rd tags up, OUT at HOME";
        if (throw_kind == 0) return "<b>Runner from 3rd tags up, SCORES, no throw</b>";
        if (throw_kind == 1) return "<b>Runner from 3rd tags up, SCORES, throw made</b>";
        return "";
    }
    if (out == 1) {
        switch (throw_kind) {
        case 1:
            return "Runner from 2nd tries for 3rd, throw and SAFE!";
        case 2:
            return "Runner from 2nd tries for 3rd, throw and OUT! Double Play!";
        case 3:
            return "<b>Runner from 2nd tries for 3rd, throw and ERROR! Runner scores!</b>";
        default:
            return "Runner from 3rd tries for Home, throw and OUT!";
        }
    }
    if (trailing != 0 && trailing != 1) return "";
    switch (throw_kind) {
    case 0:
        return "<b>Runner from 3rd tries for Home, SAFE, no throw or cutoff</b>";
    case 1:
        return "<b>Runner from 3rd tries for Home, SAFE, throw made home</b>";
    case 2:
        return trailing == 0 ? "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE "
                               "at second!</b>"
                             : "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE "
                               "at third!</b>";
    case 3:
        return trailing == 0 ? "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT "
                               "at second!</b>"
                             : "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT "
                               "at third!</b>";
    default:
        return "";
    }
}

std::string GAME::bunt_text(int32_t kind, int32_t play, int32_t result) const {
    const std::string notation =
        " " + (fielder == second_fielder ? "U" + std::to_string(fielder)
                                         : std::to_string(fielder) + "-" + std::to_string(second_fielder));
    if (kind == 0) return "Ball";
    if (kind == 1) return play == 0 ? "Bunt missed!" : "Bunt missed, Strikeout!";
    if (kind == 2) return play == 1 ? "Bunted foul, Strikeout!" : "Bunted foul";
    if (kind != 3) return "";
    switch (play) {
    case 0:
        if (result == 0) return "Bunt for hit - play at first, batter safe!";
        if (result == 1) return "Bunt for hit - play at first, batter OUT!" + notation;
        return "";
    case 1:
        if (result == 0) return "Sac Bunt - play at first, batter safe!";
        if (result == 1) return "Sac Bunt - play at first, batter OUT!" + notation;
        return "";
    case 2:
    case 3: {
        const std::string at = play == 2 ? "second" : "third";
        if (result == 0) return "Sac Bunt - play at " + at + ", runner safe!";
        if (result == 1) return "Sac Bunt - play at " + at + ", runner OUT!" + notation;
        if (result == 2) return "Sac Bunt - play at " + at + ", runner OUT -> throw to first, DP!";
        return "";
    }
    case 4:
        if (result == 0) return "Squeeze Bunt - play at first, runner scores, batter safe!";
        if (result == 1) return "Squeeze Bunt - play at first, runner scores, batter OUT!" + notation;
        if (result == 2) return "<b>Squeeze Bunt - play home, runner scores, batter safe!</b>";
        return "Squeeze Bunt - play home, runner OUT, batter safe!" + notation;
    case 5:
        return result == 1 ? "Bunt - Flyout - DP at third!" + notation
                           : "Bunt - Flyout! F" + std::to_string(fielder);
    default:
        return "";
    }
}
