// The owner's review of one goal: its progress, status line and his comment, in the mid-season
// manner (screens and the mid-season review) or the full manner (the season-end judgement).
// Kinds 1 to 13 take the comment from the text catalogue; the long-term goal (kind 14) is a
// letter written here.
#include <algorithm>

#include "coach.h"
#include "database.h"
#include "enum_text.h"
#include "league.h"
#include "number_text.h"
#include "owner_goal_rules.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "text_category_registry.h"
#include "text_engine.h"
#include "world.h"
#include "world_template.h"

namespace {

std::string year_text(double n, int32_t issue_year) {
    return n <= 1 ? "last year. " : "in " + std::to_string(issue_year) + ". ";
}

std::string contender_closing(int32_t left, int32_t deadline_year) {
    if (left <= 1)
        return "You don't have a lot of time left to complete the challenge I gave you, so I hope you have a "
               "trick "
               "up your sleeve for this off-season!";
    return std::string(left <= 3 ? "There's still a few years left to build the contender I asked for, "
                                 : "You don't have to rush things, I did not expect this team to turn into a "
                                   "champion overnight, ") +
           "but I do hope that we can at least get back to the playoffs next year en route to an eventual "
           "championship in " +
           std::to_string(deadline_year) + "!";
}

struct LETTER_INPUT {
    double g = 0, n = 0;
    int32_t time_share = 0, rounds_won = 0, rounds = 0;
};

// Kind 14 in the full manner: the owner's letter on the direction he set.
void write_letter(OWNER_GOAL& goal, TEAM& team, const LEAGUE& league, const LETTER_INPUT& in) {
    const std::string name = team.get_name(false).c_str();
    const std::string full_name = team.get_name(true).c_str();
    const int32_t left = int32_t(goal.seasons - in.n);
    const std::string seasons = std::to_string(goal.seasons), issued = std::to_string(goal.issue_year);
    const std::string deadline = std::to_string(goal.deadline_year());
    const std::string final_round = league.get_final_round_name().c_str();
    std::string c;
    int32_t p = 255;
    switch (goal.extra) {
    case 0:
        c = "Keep up the good work!";
        break;
    case 1:
        p = owner_goal_playoff_progress(in.g, in.time_share);
        if (in.g >= 4) {
            c = "Congratulations on making the playoffs! ";
            if (in.time_share == 100)
                c += "You just barely made it under my deadline. It's been a slow road, but I'm glad that "
                     "you finally "
                     "got this team to that level. ";
            if (in.g == 5) c += "And bringing a championship to " + name + " is just icing on the cake! ";
            c += "I'm very happy that you completed this challenge. I hope we continue to have a long and "
                 "fruitful "
                 "relationship.";
        } else if (in.time_share == 100) {
            c = "I am sorely disappointed in your performance. ";
            if (in.g > 3)
                c += "I know you came close to a playoff spot, but as they say, \"Close only counts in "
                     "horseshoes and "
                     "hand grenades.\" ";
            c += "When I gave you the goal of making the playoffs in the next " + seasons +
                 " seasons back in " + issued + ", I had faith that you wouldn't fail me. ";
            c += random_coin_flip()
                     ? "I trusted you to steer the ship home, and it didn't make it. "
                     : "It wasn't necessarily an easy task, but I couldn't think of a better person I "
                       "wanted working towards this goal. Now I have to think if that's still the case. ";
        } else {
            c = "I gave you a goal in " + issued +
                " of making the playoffs in a few seasons. My deadline is not up";
            c += in.n <= 1   ? ", I only gave you the task last year and didn't expect immediate results. "
                 : left <= 1 ? ", but it's very close. "
                             : ", it's still a few years away. ";
            if (p == 1)
                c += " However, I'm not sure I feel too confident right now. I won't jump to conclusions, "
                     "but I hope to "
                     "see some progress towards this next year. ";
            else if (p < in.time_share)
                c += " It's a tough road, I know. And I think I can make out some movement towards that "
                     "playoff spot. "
                     "Hopefully next year we can do better. ";
            else
                c += " I do see good things from this team. I still believe that the " +
                     std::string(team.get_link_markup(false, true).c_str()) +
                     " can reach the postseason by " + deadline + ". ";
        }
        break;
    case 2:
        if ((in.rounds_won >= in.rounds - 1 && in.rounds > 1) || in.g == 5) {
            p = 100;
            c = "Congratulations! " +
                std::string(
                    in.g == 5
                        ? "I gave you a goal of being a contender, and you went ahead and skipped a step, "
                          "didn't you? "
                        : "I believed that you could make this team competitive, and given how far you "
                          "made it, I have a hard time arguing that you didn't complete the goal. ") +
                "Of course, your role with this team certainly isn't over. " +
                (in.g == 5 ? "Take your time in celebrating, and hope to see another championship in the "
                             "city next year "
                             "as well!"
                           : "The next step is obviously to figure out how you can win that last series, "
                             "what we can "
                             "do to help bring glory back to " +
                                 name + ".");
        } else if (in.g >= 4) {
            p = int32_t(double(in.rounds_won + 1) / (in.rounds + 1) * 100);
            c = "I can't be too upset at a playoff team, however I still am hoping for more out of these " +
                full_name + ". " + (in.n <= 1 ? "Last year, " : "In " + issued + ", ") +
                "I gave you the task of eventually building this team into a solid contender for the "
                "championships. " +
                (random_coin_flip()
                     ? "I know anything can happen in the playoffs, "
                     : "The playoffs are a completely different beast than the regular season, ") +
                "I would encourage you in the " + (left <= 1 ? "next season " : "next few seasons ") +
                "to truly dig through the team, and figure out what that missing piece is that can get this "
                "team to "
                "the finals and maybe even win a championship. ";
        } else {
            c = "I gave you the task of building me a contender " + year_text(in.n, goal.issue_year) +
                "I understand there will be bumps along the way. " +
                (random_coin_flip()
                     ? "I hope that you can learn from what happened this year, and don't let it repeat "
                       "itself. "
                     : "This year was certainly a setback. ") +
                contender_closing(left, goal.deadline_year());
        }
        break;
    case 3:
        if (in.g == 5) {
            p = 100;
            c = "I gave you " + seasons + " years to bring a trophy to the city when I set out my vision " +
                (in.n <= 1 ? "last year. " : std::to_string(int32_t(in.n)) + " years ago. ") +
                "And I certainly can't complain now.  Well done! ";
        } else if (in.g >= 4) {
            p = int32_t(double(in.rounds_won + 1) / (in.rounds + 2) * 100);
            c = "You made the playoffs. " +
                (in.time_share > 99
                     ? "I am a little sad that you couldn't make that last step to bring a championship "
                       "to " +
                           name + " in the time I asked of you. "
                     : "I had set out a longer vision to bring a championship to " + name + " by " +
                           deadline + ", and that time isn't up yet. ");
            const int32_t titles = int32_t(std::count_if(team.history.begin(), team.history.end(),
                                                         [](const auto& e) { return e->won_playoffs != 0; }));
            if (titles == 0) {
                c += name + " has never seen a winner. We're way past due. ";
            } else {
                int32_t k = 0;
                for (auto it = team.history.rbegin(); it != team.history.rend() && !(*it)->won_playoffs; ++it)
                    ++k;
                c += k > 0 ? "You do know it's been " + std::to_string(k + 1) +
                                 " years since this franchise has won? "
                           : "I know you won it all last year, and I do hope we can bring another "
                             "championship in the "
                             "next few years, but back-to-back wins would have been nice. ";
                c +=
                    k > league.count_teams(-1)
                        ? "It's brutal the run of failure from this team. I know it's not all "
                          "your fault, but I think this city deserves a winner. "
                    : k < 6
                        ? "Just make sure we don't go too long before the next championship. "
                        : "That may not be as bad as some teams, but I think the fans are starting to wonder "
                          "when the next one will come. ";
            }
        } else {
            c = "I gave you the task of building me a winner " + year_text(in.n, goal.issue_year) +
                "I understand there will be bumps along the way. " +
                (random_coin_flip()
                     ? "I hope that you can learn from what happened this year, and don't let it repeat "
                       "itself. "
                     : "This year was certainly a set back. ") +
                contender_closing(left, goal.deadline_year());
        }
        break;
    case 4: {
        const int32_t n = int32_t(in.n);
        const int32_t titles = team.count_playoff_seasons(n, true);
        const int32_t playoffs = team.count_playoff_seasons(n, false);
        int32_t run_seasons = 0, run_titles = 0;
        team.count_dynasty_seasons(run_seasons, run_titles, n);
        const std::string s_text = std::to_string(run_seasons), c_text = std::to_string(run_titles);
        if (in.time_share == 100) {
            if (titles >= 2) {
                p = 100;
                c = "I don't think there's any debate. I think this is the best team ever assembled. " +
                    std::to_string(titles) + " wins since I gave out this goal, " +
                    (run_titles > titles
                         ? "and " + c_text + " championships in the last " + s_text +
                               " overall, I'm stunned at the success that this team has achieved."
                         : "I'm very impressed with what you've done.") +
                    "If there ever was a game made where managers were ranked relative to history, your name "
                    "would be "
                    "the highest ranking!";
            } else if (titles == 1) {
                p = owner_goal_dynasty_one_title_progress(playoffs, goal.seasons, run_seasons, run_titles);
                c = "Since I gave you the goal to build a dynasty through the ages, you have at least sipped "
                    "glory and "
                    "come home with a " +
                    final_round + " ring. ";
                if (playoffs == goal.seasons)
                    c += "And you've at least maintained a playoff caliber team every season, which is no "
                         "easy task. ";
                if (run_seasons < 2 * run_titles)
                    c += "This team has had a fairly successful run recently. " + c_text +
                         " wins over the last " + s_text + " years is certainly nothing to be ashamed of. ";
                c += "If you keep making sure this team at least makes the playoffs, I'm sure you can bring "
                     "a few more "
                     "championships to " +
                     name + ".";
            } else if (playoffs + 1 < goal.seasons) {
                p = 1;
                c = "When the goal to build a dynasty was given in " + issued +
                    ", I thought the team was on an up-swing. I at least hoped that you maintain a "
                    "consistently "
                    "playoff-caliber team, which I don't think you can really say about the last " +
                    seasons + ".";
            } else {
                p = 35;
                c = "Making the playoffs is a great accomplishment. However, when I think of a dynasty, I "
                    "think that "
                    "the team actually has to come home with a trophy. " +
                    std::string(playoffs == goal.seasons
                                    ? "You haven't missed the playoffs since I issued this goal, "
                                      "and that's certainly very nice to see. "
                                    : "You've hard a lot of playoff appearances, but I was "
                                      "hoping for the championship.");
            }
        } else if (titles >= 2) {
            p = 100;
            c = "I'm thrilled with what this team has become. " + c_text + " " + final_round +
                " wins in the last " + s_text +
                " I think will solidify this team as truly one of the greats of all time. When discussing "
                "the " +
                std::to_string(league.season_year - run_seasons + 1) + "-" +
                std::to_string(league.season_year) + " " + team.get_link_markup(true, false).c_str() +
                ", the only question to answer is: Great team, or the greatest team?";
        } else if (titles == 1) {
            p = in.time_share;
            c = "I think team is well on its way to becoming all that I had imagined it to be. If you can "
                "bring home "
                "another " +
                final_round +
                " trophy in the near future, that would go further to solidifying your legacy. ";
        } else {
            c = "There's still time to bring this team to the point that I believe it can be. If you can "
                "bring home a "
                "championship or 2 in the next couple years, that would help people's view of the team when "
                "they look "
                "back on it.";
        }
        break;
    }
    default:
        break;
    }
    goal.progress = uint8_t(p);
    goal.comment_text = QELM_STRING(c.c_str());
}

// A catalogue comment on the goal and its team; the engine fills the goal's tokens.
QELM_STRING catalogue_comment(int32_t category, OWNER_GOAL& goal, TEAM& team, const void* s3 = nullptr,
                              int32_t k3 = SUBJECT_NONE) {
    return get_text_engine().get_category_text(category, &goal, SUBJECT_OWNER_GOAL, &team, SUBJECT_TEAM, s3,
                                               k3);
}

} // namespace

void OWNER_GOAL::evaluate(bool mid_season, TEAM& team, const LEAGUE& league) {
    status_text = QELM_STRING();
    comment_text = QELM_STRING();
    progress = 255;
    const double n = owner_goal_elapsed(league.season_year, effective_issue_year(), seasons, mid_season);
    const int32_t t = owner_goal_time_share(n, seasons);
    const bool offseason = league.league_state == LEAGUE_STATE_OFFSEASON;
    DATABASE* db = game_database();
    int32_t p = 255;
    const bool money = league.rules_financials != 0;
    switch (kind) {
    case 1: {
        const double g = team.get_playoff_success();
        // The winning percentage without its leading zero (".512").
        std::string pct = format_decimal_string(team.record.pct, 3).c_str();
        if (pct.size() > 1 && pct[0] == '0') pct.erase(0, 1);
        std::string status = std::to_string(team.record.w) + "-" + std::to_string(team.record.l) + ", " + pct;
        if (league.league_state >= LEAGUE_STATE_PLAYOFFS)
            status += g >= 5 ? ", Won Championship!" : g >= 4 ? ", Made Playoffs" : "";
        if (mid_season && offseason) break;
        status_text = QELM_STRING(status.c_str());
        p = owner_goal_record_progress(g, extra, mid_season);
        QELM_STRING expectation(get_owner_expectation_string(extra));
        comment_text = catalogue_comment(mid_season ? TEXT_OWNER_RECORD_MID : TEXT_OWNER_RECORD_END, *this,
                                         team, &expectation, SUBJECT_TEXT);
        if (mid_season && p >= 100) p = 99;
        break;
    }
    case 6: {
        if (!money) break;
        const int32_t games = team.record.g;
        int32_t average = games > 0 ? team.finances.attendance / games : 0;
        if (average == 0 && !team.history.empty() && league.rules_schedule_games_per_team > 0)
            average = team.finances_other.attendance / league.rules_schedule_games_per_team;
        if (games > 0)
            status_text = QELM_STRING(
                ("Current " + std::to_string(team.finances.attendance / games) + "/game").c_str());
        if (league.league_state < LEAGUE_STATE_REGULAR_SEASON || games < 15) break;
        p = average <= base_value ? 1
            : average >= extra    ? 100
                                  : int32_t(double(average - base_value) * 100 / double(extra - base_value));
        comment_text = catalogue_comment(mid_season ? TEXT_OWNER_ATTENDANCE_MID : TEXT_OWNER_ATTENDANCE_END,
                                         *this, team);
        break;
    }
    case 9: {
        PLAYER* player = db ? db->get_player(extra) : nullptr;
        if (!player || player->retired) {
            status_text = QELM_STRING("Retired");
            break;
        }
        const bool kept = player->organization_id == team.team_id || player->team_id == team.team_id;
        if (!kept) status_text = QELM_STRING("Left team");
        p = kept ? 1 : 100;
        comment_text = catalogue_comment(mid_season ? TEXT_OWNER_DUMP_MID : TEXT_OWNER_DUMP_END, *this, team,
                                         player, SUBJECT_PLAYER);
        break;
    }
    case 7: {
        if (!money) break;
        const int32_t payroll = team.get_payroll(true, false);
        status_text = QELM_STRING(
            ("Current " + std::string(db ? db->format_money(payroll, false).c_str() : "")).c_str());
        p = owner_goal_payroll_progress(payroll, base_value, extra);
        QELM_STRING cut(
            db ? db->format_money(round_up_to_amount_step(std::max(0, base_value - payroll), false), false)
                     .c_str()
               : "");
        comment_text = catalogue_comment(mid_season ? TEXT_OWNER_PAYROLL_MID : TEXT_OWNER_PAYROLL_END, *this,
                                         team, &cut, SUBJECT_TEXT);
        break;
    }
    case 8: {
        if (!money) break;
        int32_t balance = team.get_financial_balance();
        if (mid_season) {
            TEAM_FINANCES projection;
            team.get_finance_projection(projection, 0, 0);
            balance = int32_t(std::clamp<int64_t>(projection.financial_balance(), INT32_MIN, INT32_MAX));
        }
        status_text = QELM_STRING(
            ("Projected balance " + std::string(db ? db->format_money(balance, false).c_str() : "")).c_str());
        p = balance <= base_value ? 1
            : balance >= extra
                ? 100
                : std::min(90, int32_t(double(balance - base_value) * 100 / double(extra - base_value)));
        comment_text =
            catalogue_comment(mid_season ? TEXT_OWNER_PROFIT_MID : TEXT_OWNER_PROFIT_END, *this, team);
        if (mid_season && p >= 100) p = 99;
        break;
    }
    case 10: {
        const COACH* old = db ? db->get_coach(extra) : nullptr;
        if (!old) return;
        const COACH* manager = db->get_coach(team.manager);
        if (!manager) {
            status_text = QELM_STRING("Vacant");
            comment_text =
                QELM_STRING((std::string("I mentioned in the past that I wanted a manager who is better "
                                         "known than ") +
                             old->get_link_tag() +
                             ".  I see the current role is vacant.  Please ensure that your top candidates "
                             "for the job are respected around the league.")
                                .c_str());
            break;
        }
        status_text = QELM_STRING(
            (std::string("Current reputation ") + get_experience_string(manager->reputation)).c_str());
        p = owner_goal_manager_progress(manager->reputation, base_value);
        QELM_STRING words(get_experience_string(base_value + 100));
        comment_text = get_text_engine().get_category_text(
            manager->id == old->id ? TEXT_OWNER_SAME_MANAGER : TEXT_OWNER_NEW_MANAGER, this,
            SUBJECT_OWNER_GOAL, &team, SUBJECT_TEAM, old, SUBJECT_COACH, manager, SUBJECT_COACH, &words,
            SUBJECT_TEXT);
        break;
    }
    case 14: {
        if (mid_season) break;
        LETTER_INPUT in;
        in.g = team.get_playoff_success();
        in.n = n;
        in.time_share = t;
        in.rounds_won = team.get_playoff_rounds_reached();
        in.rounds = league.max_round;
        write_letter(*this, team, league, in);
        p = progress;
        break;
    }
    default:
        // Kinds 2 to 5 and 11 to 13 need position, category, prospect, farm and draft measures
        // and player searches that are not kept yet: not judged.
        break;
    }
    p = owner_goal_final_progress(p, n);
    if (p == 255 && n < 0) comment_text = QELM_STRING();
    progress = uint8_t(p);

    if (developer_tools_enabled && db) {
        OWNER_GOAL_TRACE trace;
        trace.team_id = team.team_id;
        trace.team_name = team.get_name(false).c_str();
        trace.world_year = world_current_year();
        trace.mid_season = mid_season;
        trace.kind = kind;
        trace.extra = extra;
        trace.base_value = base_value;
        trace.effective_issue_year = effective_issue_year();
        trace.seasons = seasons;
        trace.progress = progress;
        trace.time_share = t;
        trace.comment = comment_text.c_str();
        append_owner_goal_trace(db->game_folder ? std::string(db->game_folder->file_path()) : std::string(),
                                owner_goal_trace_line(trace));
    }
}
