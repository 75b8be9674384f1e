#include "headless_script.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <strings.h>

#include "input_state.h"
#include "key_codes.h"

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits off the next blank-separated word; `rest` points after it and its blanks.
std::string next_word(const char*& rest) {
    while (*rest && is_blank(*rest))
        ++rest;
    const char* start = rest;
    while (*rest && !is_blank(*rest))
        ++rest;
    std::string word(start, size_t(rest - start));
    while (*rest && is_blank(*rest))
        ++rest;
    return word;
}

bool parse_number(const std::string& word, int32_t low, int32_t high, int32_t& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long parsed = strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != 0 || parsed < low || parsed > high) return false;
    value = int32_t(parsed);
    return true;
}

bool parse_button(const std::string& word, int32_t& bit) {
    if (strcasecmp(word.c_str(), "left") == 0)
        bit = MOUSE_LEFT;
    else if (strcasecmp(word.c_str(), "right") == 0)
        bit = MOUSE_RIGHT;
    else if (strcasecmp(word.c_str(), "middle") == 0)
        bit = MOUSE_MIDDLE;
    else
        return false;
    return true;
}

// "CTRL+SHIFT+F1": every part but the last must be a modifier key.
bool parse_key(const std::string& word, SCRIPT_COMMAND& command, std::string& error) {
    size_t start = 0;
    while (true) {
        size_t plus = word.find('+', start);
        std::string part = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        int32_t key = virtual_key_from_name(part.c_str());
        if (key < 0) {
            error = "unknown key '" + part + "'";
            return false;
        }
        if (plus == std::string::npos) {
            command.x = key;
            return true;
        }
        int32_t common = message_key_code(key);
        if (common != VK_SHIFT && common != VK_CONTROL && common != VK_MENU) {
            error = "'" + part + "' is not a modifier key";
            return false;
        }
        command.modifiers.push_back(key);
        start = plus + 1;
    }
}

} // namespace

bool parse_script_line(const char* line, SCRIPT_COMMAND& command, std::string& error) {
    command = SCRIPT_COMMAND();
    error.clear();
    const char* rest = line ? line : "";
    std::string name = next_word(rest);
    if (name.empty() || name[0] == '#') return true;
    const char* name_c = name.c_str();

    auto expect_end = [&](const char* usage) {
        if (*rest == 0) return true;
        error = std::string("extra text after ") + usage;
        return false;
    };

    if (strcasecmp(name_c, "move") == 0) {
        command.kind = SCRIPT_MOVE;
        if (!parse_number(next_word(rest), -1, 32767, command.x) ||
            !parse_number(next_word(rest), -1, 32767, command.y)) {
            error = "move needs X Y";
            return false;
        }
        return expect_end("move X Y");
    }
    if (strcasecmp(name_c, "down") == 0 || strcasecmp(name_c, "up") == 0) {
        command.kind = strcasecmp(name_c, "down") == 0 ? SCRIPT_DOWN : SCRIPT_UP;
        if (!parse_button(next_word(rest), command.x)) {
            error = name + " needs left, right or middle";
            return false;
        }
        return expect_end("the button");
    }
    if (strcasecmp(name_c, "key") == 0) {
        command.kind = SCRIPT_KEY;
        std::string key = next_word(rest);
        if (key.empty()) {
            error = "key needs a key name";
            return false;
        }
        if (!parse_key(key, command, error)) return false;
        return expect_end("the key name");
    }
    if (strcasecmp(name_c, "text") == 0) {
        command.kind = SCRIPT_TEXT;
        command.text = rest;
        while (!command.text.empty() && is_blank(command.text.back()))
            command.text.pop_back();
        if (command.text.empty()) {
            error = "text needs words";
            return false;
        }
        return true;
    }
    if (strcasecmp(name_c, "wheel") == 0) {
        command.kind = SCRIPT_WHEEL;
        if (!parse_number(next_word(rest), -32768, 32767, command.x)) {
            error = "wheel needs a number of notches";
            return false;
        }
        return expect_end("wheel N");
    }
    if (strcasecmp(name_c, "wait") == 0) {
        command.kind = SCRIPT_WAIT;
        if (!parse_number(next_word(rest), 0, 1000000, command.x)) {
            error = "wait needs a number of frames";
            return false;
        }
        return expect_end("wait FRAMES");
    }
    if (strcasecmp(name_c, "snap") == 0) {
        command.kind = SCRIPT_SNAP;
        command.text = next_word(rest);
        if (command.text.empty()) {
            error = "snap needs a file name";
            return false;
        }
        return expect_end("snap FILE");
    }
    if (strcasecmp(name_c, "quit") == 0) {
        command.kind = SCRIPT_QUIT;
        return expect_end("quit");
    }
    error = "unknown command '" + name + "'";
    return false;
}

bool load_script_file(const char* path, std::vector<SCRIPT_COMMAND>& commands, std::string& error) {
    commands.clear();
    std::ifstream in(path ? path : "");
    if (!in) {
        error = std::string(path ? path : "") + ": cannot read the script";
        return false;
    }
    std::string line;
    for (int32_t number = 1; std::getline(in, line); ++number) {
        SCRIPT_COMMAND command;
        std::string message;
        if (!parse_script_line(line.c_str(), command, message)) {
            error = std::string(path) + ":" + std::to_string(number) + ": " + message;
            commands.clear(); // half a script is no script
            return false;
        }
        if (command.kind == SCRIPT_NONE) continue;
        command.line = number;
        commands.push_back(std::move(command));
    }
    return true;
}
