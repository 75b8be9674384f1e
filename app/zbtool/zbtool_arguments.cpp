// The one reading of a subcommand's arguments, and the usage lines it prints on a mistake.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "zbtool.h"

namespace {

const ZBTOOL_COMMAND_ENTRY* find_entry(const char* name) {
    for (const auto& entry : zbtool_commands())
        if (name && std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

bool refuse(const char* command, const std::string& fault) {
    std::fprintf(stderr, "zbtool %s: %s\n", command, fault.c_str());
    if (const ZBTOOL_COMMAND_ENTRY* entry = find_entry(command)) zbtool_print_command_usage(*entry, stderr);
    return false;
}

// "--x" and "-x" are options; "-" alone and "-5" are words and values.
bool looks_like_option(const char* text) {
    return text[0] == '-' && text[1] != 0 && !(text[1] >= '0' && text[1] <= '9');
}

} // namespace

const char* ZBTOOL_ARGUMENTS::value(const char* name) const {
    for (const auto& [given_name, given_value] : given)
        if (std::strcmp(given_name, name) == 0) return given_value;
    return nullptr;
}

bool ZBTOOL_ARGUMENTS::has(const char* name) const {
    for (const auto& option : given)
        if (std::strcmp(option.first, name) == 0) return true;
    return false;
}

bool zbtool_parse(int argc, char** argv, std::initializer_list<ZBTOOL_OPTION> options, size_t min_words,
                  size_t max_words, ZBTOOL_ARGUMENTS& out) {
    out = ZBTOOL_ARGUMENTS();
    const char* command = argc > 0 ? argv[0] : "";
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!looks_like_option(argument)) {
            if (out.words.size() >= max_words)
                return refuse(command, std::string("unexpected word '") + argument + "'");
            out.words.push_back(argument);
            continue;
        }
        const ZBTOOL_OPTION* option = nullptr;
        for (const ZBTOOL_OPTION& candidate : options)
            if (std::strcmp(candidate.name, argument) == 0) option = &candidate;
        if (!option) return refuse(command, std::string("unknown option '") + argument + "'");
        if (out.has(option->name)) return refuse(command, std::string(option->name) + " is given twice");
        const char* value = nullptr;
        if (option->takes_value) {
            if (i + 1 >= argc || looks_like_option(argv[i + 1]))
                return refuse(command, std::string(option->name) + " needs a value");
            value = argv[++i];
        }
        out.given.emplace_back(option->name, value);
    }
    if (out.words.size() < min_words) return refuse(command, "missing arguments");
    return true;
}

bool zbtool_number(const char* text, long long low, long long high, long long& value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end && *end == 0 && value >= low && value <= high;
}

bool zbtool_number_option(const ZBTOOL_ARGUMENTS& a, const char* command, const char* name, long long low,
                          long long high, long long& value) {
    if (!a.has(name)) return true;
    if (zbtool_number(a.value(name), low, high, value)) return true;
    std::fprintf(stderr, "%s: %s must be a whole number from %lld to %lld\n", command, name, low, high);
    return false;
}

void zbtool_print_command_usage(const ZBTOOL_COMMAND_ENTRY& entry, FILE* stream) {
    const char* colon = std::strstr(entry.usage, ": ");
    std::string arguments = colon ? std::string(entry.usage, size_t(colon - entry.usage)) : entry.usage;
    std::fprintf(stream, "usage: zbtool %s%s%s\n", entry.name, arguments.empty() ? "" : " ",
                 arguments.c_str());
}
