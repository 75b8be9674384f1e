#pragma once
// The online league's connection settings of the commissioner and of the general managers, kept
// outside "world.dat" in two account files of the game's settings folder. Their texts are stored
// scrambled under a key that belongs to the league, so that a participant's copy of the game
// does not show them in plain sight (the scramble is the one every peer reads; it is no cipher).
#include <cstdint>

#include "qelm_string.h"

// One connection: six texts, two numbers and three switches.
struct ACCOUNT_CONNECTION {
    QELM_STRING texts[6];
    int32_t values[2] = {};
    uint8_t switches[3] = {};
};

struct ACCOUNT_EMAIL {
    QELM_STRING texts[5];
    int32_t port = 25;
    uint8_t flag = 0;
};

// The settings the two files carry. The world keeps them once its settings block lands; until
// then the program keeps one set (online_league_accounts).
struct ONLINE_LEAGUE_ACCOUNTS {
    ACCOUNT_CONNECTION commissioner[2];
    ACCOUNT_EMAIL email;
    QELM_STRING further[8];
    ACCOUNT_CONNECTION general_managers[2];
};

ONLINE_LEAGUE_ACCOUNTS& online_league_accounts();
// Whether the current human manager holds the commissioner right; the managers' code answers this
// once it lands.
extern bool current_manager_is_commissioner;

enum ACCOUNT_ROLE : uint8_t { ACCOUNT_ROLE_GENERAL_MANAGERS = 0, ACCOUNT_ROLE_COMMISSIONER = 1 };
constexpr const char* ACCOUNTS_COMMISH_FILE = "accountsdata_commish.dat";
constexpr const char* ACCOUNTS_GMS_FILE = "accountsdata_gms.dat";
constexpr int32_t ACCOUNT_GROUP_END = 1234;
