#pragma once
// The condition table of the text engine, shared by its parts: the subjects a check reads, what a
// missing subject gives, and one row per code with its test. The rows of the person codes and of
// the game and club codes live in files of their own; text_conditions.cpp walks them.
#include <cstdint>

class COACH;
class HUMAN_MANAGER;
class LEAGUE;
class PERSON;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;
struct GAME_TEXT_CONTEXT;
struct OWNER_GOAL;

// The subjects a check reads, looked up once per check.
struct CONDITION_SUBJECTS {
    const PERSON* person = nullptr;
    const PLAYER* player = nullptr;
    const GAME_TEXT_CONTEXT* game = nullptr;
    const TEAM* team = nullptr;
    const TEAM* second_team = nullptr;
    const LEAGUE* league = nullptr;
    const PLAYER_CONTRACT* contract = nullptr;
    const OWNER_GOAL* goal = nullptr;
    const COACH* coach = nullptr;
    const HUMAN_MANAGER* human = nullptr;
    const COACH* scout = nullptr; // the coach subject, else the first scout (kind 13)
};

enum MISSING : uint8_t { MISSING_FAILS = 0, MISSING_HOLDS = 1 };
enum SUBJECT_GROUP : uint8_t {
    GROUP_ANY,
    GROUP_COACH,
    GROUP_PERSON,
    GROUP_PLAYER,
    GROUP_GAME,
    GROUP_TEAM,
    GROUP_LEAGUE,
    GROUP_CONTRACT,
    GROUP_GOAL,
    GROUP_HUMAN,
    GROUP_SCOUTED // the player and the scout who sees him
};

struct CONDITION_ROW {
    int32_t code;
    SUBJECT_GROUP group;
    MISSING missing;
    bool (*test)(const CONDITION_SUBJECTS& s, double v);
};

// The value's whole part, held within 32 bits: a catalogue may give any number.
int32_t condition_truncated(double v);
// The flag forms: 1/0 on the value's lowest byte, exact 1 or 0, and non-zero.
bool condition_flag(bool test, double v);
bool condition_flag_exact(bool test, double v);
bool condition_flag_nonzero(bool test, double v);

// The person, player, coach and human-manager codes; the game, club, league, contract and goal codes.
const CONDITION_ROW* person_condition_rows(int32_t& count);
const CONDITION_ROW* game_condition_rows(int32_t& count);

// The rows' tests as lambdas over the subject the row's group promises to be there.
#define PERSON_TEST(body)                                                                                    \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const PERSON& p = *s.person;                                                                         \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define PLAYER_TEST(body)                                                                                    \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const PLAYER& p = *s.player;                                                                         \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define GAME_TEST(body)                                                                                      \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const GAME_TEXT_CONTEXT& g = *s.game;                                                                \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define TEAM_TEST(body)                                                                                      \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const TEAM& t = *s.team;                                                                             \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define CONTRACT_TEST(body)                                                                                  \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const PLAYER_CONTRACT& c = *s.contract;                                                              \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define COACH_TEST(body)                                                                                     \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const COACH& c = *s.coach;                                                                           \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
#define HUMAN_TEST(body)                                                                                     \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const HUMAN_MANAGER& h = *s.human;                                                                   \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
// The scout's view is written into the player's displayed ratings before they are read, as the
// scouting screens do; the player object is the database's own, passed as a subject.
#define SCOUT_TEST(body)                                                                                     \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        PLAYER& p = const_cast<PLAYER&>(*s.player);                                                          \
        apply_scouted_ratings(p, s.scout);                                                                   \
        return scout_grade(body) == v;                                                                       \
    }
#define GOAL_TEST(body)                                                                                      \
    [](const CONDITION_SUBJECTS& s, double v) -> bool {                                                      \
        const OWNER_GOAL& o = *s.goal;                                                                       \
        (void)v;                                                                                             \
        body                                                                                                 \
    }
