#pragma once
// Nicknames for fictional and expansion clubs from "team_nick_names.txt": the pool of lines no
// club of the league bears yet, one drawn for a proposal, or one given to every club of a
// league with no two clubs sharing one. The database gathers the league's clubs and calls these.
#include <cstdint>

#include "ptrarray.h"
#include "qelm_string.h"

class FOLDER;

// Clubs whose identity pair is this keep their own nickname (the real-world leagues).
constexpr int32_t TEAM_IDENTITY_KEEP_FIRST = 100;
constexpr int32_t TEAM_IDENTITY_KEEP_SECOND = 0;

// What the nickname draw needs of one club: its nickname, the saved nickname it falls back to,
// and its identity pair (two values).
struct TEAM_NICKNAME_SLOT {
    QELM_STRING* nickname = nullptr;
    QELM_STRING* saved_nickname = nullptr;
    int32_t* identity = nullptr;
};

class TEAM_NICKNAME_POOL {
public:
    PTRARRAY candidates; // owning QELM_STRING

    TEAM_NICKNAME_POOL();
    ~TEAM_NICKNAME_POOL();
    TEAM_NICKNAME_POOL(const TEAM_NICKNAME_POOL&) = delete;
    TEAM_NICKNAME_POOL& operator=(const TEAM_NICKNAME_POOL&) = delete;

    // Reads the file (the custom database folder first, then the user's or the installation's
    // "database" folder) and keeps every line that no text of `used` equals; empty lines are no
    // nicknames. False, with an empty pool, when there is no file.
    bool load(const FOLDER* custom_database_folder, const char* const* used, int32_t used_count);
    // Adds one candidate (for callers that have the lines already).
    void add(const char* nickname);
    int32_t count() const { return candidates.length; }

    // One candidate, uniformly; false (and `nickname` unchanged) when the pool is empty.
    bool draw(QELM_STRING& nickname) const;
    // Draws one and takes it out of the pool, so it is given once.
    bool take(QELM_STRING& nickname);
};

// Gives every club a nickname from the pool, none twice. A club with the identity pair (100, 0)
// keeps its nickname and its pair becomes (0, 0); any other club saves its nickname (when its
// saved nickname is empty) and takes a drawn one. When the pool runs out, the remaining clubs
// keep the nicknames they have. Returns the number of clubs renamed.
int32_t give_teams_nicknames(TEAM_NICKNAME_SLOT* slots, int32_t count, TEAM_NICKNAME_POOL& pool);

// The abbreviation of a club named after a city: the initials of the first two words of a name
// with a blank, else the first three characters; names of two characters or fewer unchanged;
// upper-cased ("Santa Rosa" SR, "Boston" BOS).
void make_team_abbreviation(const QELM_STRING& name, QELM_STRING& out);
