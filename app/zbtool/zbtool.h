#pragma once
// zbtool: the developer's and tester's command-line tool over the libraries. Each subcommand
// lives in its own file and registers itself with ZBTOOL_COMMAND; every one reads its
// arguments through zbtool_parse, so that they are checked the same way everywhere.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

struct ZBTOOL_COMMAND_ENTRY {
    const char* name;
    const char* usage;                 // "ARGS: what the command does"
    int (*run)(int argc, char** argv); // argv[0] is the subcommand's name
};

bool zbtool_register(const ZBTOOL_COMMAND_ENTRY& entry);
const std::vector<ZBTOOL_COMMAND_ENTRY>& zbtool_commands();

// One option a command knows: a switch ("--list") or an option with a value ("--seed S").
struct ZBTOOL_OPTION {
    const char* name;
    bool takes_value;
};

// A command's arguments once read: its words (the paths) in order and the options given.
struct ZBTOOL_ARGUMENTS {
    std::vector<const char*> words;
    std::vector<std::pair<const char*, const char*>> given; // name, value (null for a switch)
    // The value of an option, null when it was not given.
    const char* value(const char* name) const;
    bool has(const char* name) const;
};

// Reads argv (argv[0] the command's name) against the command's options and its count of words.
// An unknown option, an option without its value (the end, or another option, where the value
// should be), an option given twice, a stray word and a missing word are refused the same way
// for every command: one line naming the fault and the command's usage on standard error; the
// command then exits 2.
bool zbtool_parse(int argc, char** argv, std::initializer_list<ZBTOOL_OPTION> options, size_t min_words,
                  size_t max_words, ZBTOOL_ARGUMENTS& out);

// A whole decimal number within low..high and nothing else.
bool zbtool_number(const char* text, long long low, long long high, long long& value);
// An option holding such a number: true when it is not given (the value stays) or holds one;
// false, with a line naming the command and the range on standard error, otherwise.
bool zbtool_number_option(const ZBTOOL_ARGUMENTS& a, const char* command, const char* name, long long low,
                          long long high, long long& value);

class DATABASE;
// Makes the database current with a world dated 1 April 2015 on the installation's geography,
// and loads the installation's name files so that new people get names. False, with a line on
// standard error, when the geography does not load (the world then stays, without places).
bool zbtool_installation_world(DATABASE& database, const char* command);

// Every command that plays games loads "engine.cfg" and the win-probability table as the
// program's start-up does; false, with a line on standard error, when the file cannot be made.
bool zbtool_load_engine_settings(const char* command);

// Prints "usage: zbtool NAME ARGS" for a command to `stream`.
void zbtool_print_command_usage(const ZBTOOL_COMMAND_ENTRY& entry, FILE* stream);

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
