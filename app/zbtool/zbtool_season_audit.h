#pragma once
// The audit blocks of zbtool season: checks of a simulated world that its --audit LIST prints
// after the standings, in the order the list names them. Each work that wants its own check of
// a season adds one file that registers a block with ZBTOOL_SEASON_AUDIT, and nothing else.
#include <string>
#include <vector>

class DATABASE;

struct ZBTOOL_SEASON_AUDIT_ENTRY {
    const char* name;
    const char* about;                       // one line for the usage
    void (*print)(const DATABASE& database); // prints the block on standard output
};

bool zbtool_register_season_audit(const ZBTOOL_SEASON_AUDIT_ENTRY& entry);
const std::vector<ZBTOOL_SEASON_AUDIT_ENTRY>& zbtool_season_audits();

// The blocks a comma-separated list names, in its order; false, with the first name no block
// has in `unknown`, when one is not known or the list names nothing.
bool zbtool_season_audit_list(const char* list, std::vector<const ZBTOOL_SEASON_AUDIT_ENTRY*>& out,
                              std::string& unknown);

#define ZBTOOL_SEASON_AUDIT(ident, about_text)                                                               \
    static void zbtool_audit_##ident(const DATABASE& database);                                              \
    static const bool zbtool_audit_registered_##ident =                                                      \
        zbtool_register_season_audit({#ident, about_text, zbtool_audit_##ident});                            \
    static void zbtool_audit_##ident(const DATABASE& database)
