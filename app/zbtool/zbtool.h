#pragma once
// zbtool: the developer's and tester's command-line tool over the libraries. Each subcommand
// lives in its own file and registers itself with ZBTOOL_COMMAND.
#include <vector>

struct ZBTOOL_COMMAND_ENTRY {
    const char* name;
    const char* usage;
    int (*run)(int argc, char** argv); // argv[0] is the subcommand's name
};

bool zbtool_register(const ZBTOOL_COMMAND_ENTRY& entry);
const std::vector<ZBTOOL_COMMAND_ENTRY>& zbtool_commands();

// Reads "--name value" from a subcommand's arguments; null when absent.
const char* zbtool_option(int argc, char** argv, const char* name);

// While a subcommand works on a game: the program's message boxes (the recovery questions of an
// opening) are answered with their defaults and shown on standard error under the command's
// name, and the program's saved-games list exists, as it does from the program's start-up on.
class ZBTOOL_GAME_SESSION {
public:
    explicit ZBTOOL_GAME_SESSION(const char* command, bool with_saved_games = true);
    ~ZBTOOL_GAME_SESSION();
    ZBTOOL_GAME_SESSION(const ZBTOOL_GAME_SESSION&) = delete;
    ZBTOOL_GAME_SESSION& operator=(const ZBTOOL_GAME_SESSION&) = delete;

private:
    bool with_saved_games;
};

#define ZBTOOL_COMMAND(ident, usage_text)                                                                    \
    static int zbtool_run_##ident(int argc, char** argv);                                                    \
    static const bool zbtool_registered_##ident = zbtool_register({#ident, usage_text, zbtool_run_##ident}); \
    static int zbtool_run_##ident(int argc, char** argv)
