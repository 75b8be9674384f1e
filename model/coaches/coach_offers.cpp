// A coach's day with the offers he holds: he answers those that have waited long enough, tells
// the teams where they stand, signs an extension, or picks the job he takes.
#include <string>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "random.h"
#include "standin_coach_mail.h"
#include "standin_team_staff.h"
#include "team.h"
#include "team_staff_roles.h"
#include "team_tasks.h"
#include "world.h"

namespace {

bool in_season(const LEAGUE* league) {
    return league && (league->league_state == LEAGUE_STATE_SPRING_TRAINING ||
                      league->league_state == LEAGUE_STATE_REGULAR_SEASON);
}

bool opening_day_within(int32_t league_id, int32_t days) {
    const WORLD* world = game_world();
    return world && world->has_event_ahead(EVENT_OPENING_DAY, league_id, days);
}

// The coach's answer to an offering team, unless the team is a human's who leaves the staff of
// an affiliate's job to the computer.
void answer_team(const COACH_CONTRACT& offer, COACH& coach, int32_t kind) {
    TEAM* team = database_find_team(offer.team_id);
    if (!team) return;
    if (offer.team_id != offer.job_team_id && team->human_team &&
        team->is_task_computer_controlled(TEAM_TASK_PERSONNEL, false))
        return;
    compose_coach_offer_mail(team, &coach, kind, offer.job_team_id);
}

// The league whose calendar times his decision: his own, else his last, else the main league.
const LEAGUE* timing_league(const COACH& coach) {
    if (const LEAGUE* league = database_contract_league(coach.league_id)) return league;
    if (const LEAGUE* league = database_contract_league(coach.last_league_id)) return league;
    DATABASE* db = game_database();
    return db ? db->get_main_league() : nullptr;
}

CALENDAR_DATE today() {
    return world_current_date();
}

} // namespace

void COACH::process_contract_offers() {
    if (contract_offers.empty()) return;
    const COACH_CONTRACT* favourite_before = get_best_offer(false);
    bool hold = false;

    // Answers to the offers that have waited long enough.
    std::vector<COACH_CONTRACT*> acceptable;
    for (const auto& held : contract_offers) {
        COACH_CONTRACT& offer = *held;
        if (offer.answered) continue;
        TEAM* team = database_find_team(offer.team_id);
        const TEAM* job_team = database_find_team(offer.job_team_id);
        if (!team || (offer.days_pending <= 4 && !in_season(database_find_league(team->league_id)) &&
                      !random_coin_flip() && !opening_day_within(job_team ? job_team->league_id : 0, 14))) {
            ++offer.days_pending;
            continue;
        }
        const COACH_DEMAND demand =
            compute_contract_demand(offer.job_team_id, offer.role, offer.is_extension);
        const int32_t required = round_to_int((1 + (demand.years - offer.years) * 0.1) * demand.salary);
        ++offer.answer_count;
        offer.answered = 1;
        offer.days_pending = 0;
        if (offer.salary < required) {
            offer.reaction = -1;
            answer_team(offer, *this, COACH_MAIL_MORE_MONEY);
            if (team->human_team) hold = true;
        } else {
            acceptable.push_back(&offer);
        }
    }

    const COACH_CONTRACT* favourite = get_best_offer(false);
    CALENDAR_DATE first_day = favourite ? favourite->offer_date : today();
    if (favourite) first_day.add_days(1);
    CALENDAR_DATE last_day = favourite ? favourite->offer_date : today();
    const WORLD* world = game_world();
    last_day.add_days(3 + personality_greed / (world && world->online_league_mode ? 50 : 20));

    for (COACH_CONTRACT* offer : acceptable) {
        if (offer == favourite && offer->is_extension) {
            answer_team(*offer, *this, COACH_MAIL_SIGNED_WITH_YOU);
            contract_extension_salary = offer->salary;
            contract_extension_years = offer->years;
            if (TEAM* own = database_find_team(team_id)) {
                std::string line = "Signed ";
                line += team_get_job_title(*own, occupation);
                line += " ";
                line += get_html_link();
                line += " to a " + std::to_string(offer->years) + "-year contract extension.";
                own->add_team_log_line(line.c_str(), true, false);
            }
            // Every offer is gone with the signing, the favourite of the morning included.
            clear_contracts();
            return;
        }
        if (offer == favourite) {
            answer_team(*offer, *this, COACH_MAIL_FAVOURITE_FOR_NOW);
            continue;
        }
        answer_team(*offer, *this, COACH_MAIL_BETTER_OFFER);
        const TEAM* team = database_find_team(offer->team_id);
        if ((team && team->human_team) || random_1_to_n(5) != 4) hold = true;
    }
    for (const auto& offer : contract_offers) {
        const TEAM* team = offer->answered ? nullptr : database_find_team(offer->team_id);
        if (team && team->human_team) hold = true;
    }

    // The final choice.
    const LEAGUE* timing = timing_league(*this);
    if (!timing) return;
    COACH_CONTRACT* best = get_best_offer(in_season(timing));
    const TEAM* best_team = best ? database_find_team(best->team_id) : nullptr;
    const LEAGUE* best_league = best_team ? database_find_league(best_team->league_id) : nullptr;
    bool decides = best && !hold && !best->is_extension && best_league;
    if (decides) {
        const CALENDAR_DATE now = today();
        if (!now.is_after(first_day) && !opening_day_within(best_league->league_id, 30)) {
            decides = false;
        } else {
            decides = (random_1_to_n(20) == 1 && best_league->league_state != LEAGUE_STATE_OFFSEASON) ||
                      now.is_after(last_day) || (!now.is_before(first_day) && in_season(best_league));
        }
    }
    if (!decides) {
        if (best && favourite_before && favourite_before != best) {
            COACH_CONTRACT lost = *favourite_before;
            lost.job_team_id = best->job_team_id;
            answer_team(lost, *this, COACH_MAIL_FAVOURITE_LOST);
        }
        return;
    }

    const COACH_CONTRACT taken = *best;
    answer_team(taken, *this, COACH_MAIL_SIGNED_WITH_YOU);
    for (const auto& offer : contract_offers)
        if (offer->team_id != taken.team_id) answer_team(*offer, *this, COACH_MAIL_SIGNED_ELSEWHERE);
    if (DATABASE* db = game_database()) {
        // The job is filled: every other free agent's offer for it is withdrawn.
        for (int32_t i = 0; i < db->coaches.get_length(); ++i) {
            auto* other = static_cast<COACH*>(db->coaches.get(i));
            if (!other || other == this || !other->free_agent) continue;
            for (const auto& offer : other->contract_offers)
                if (offer->team_id == taken.team_id && offer->role == taken.role &&
                    offer->job_team_id == taken.job_team_id) {
                    offer->answered = 1;
                    offer->reaction = -1;
                }
        }
    }
    updated = 1;
    TEAM* job_team = database_find_team(taken.job_team_id);
    if (!job_team) return;
    team_hire_staff(*job_team, *this, taken.role, taken.salary, taken.years);

    // A scouting director the user's own team takes on becomes the scout whose reports he sees.
    DATABASE* db = game_database();
    const HUMAN_MANAGER* local = db ? db->current_human_manager : nullptr;
    if (!local || local->team_id == 0 || local->team_id != team_id || !world || !world->use_scouts ||
        occupation != STAFF_ROLE_SCOUTING_DIRECTOR)
        return;
    const TEAM* own = database_find_team(team_id);
    const TEAM* organisation = own && own->parent_team_id ? database_find_team(own->parent_team_id) : own;
    if (organisation && organisation->head_scout != 0)
        current_scouting_director_id = organisation->head_scout;
}
