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

bool parse_button_name(const std::string& word, int32_t& bit) {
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

bool is_modifier_key(int32_t key) {
    int32_t common = message_key_code(key);
    return common == VK_SHIFT || common == VK_CONTROL || common == VK_MENU;
}

// "SHIFT+left": modifier keys, then the button.
bool parse_button(const std::string& word, SCRIPT_COMMAND& command) {
    size_t start = 0;
    size_t plus;
    while ((plus = word.find('+', start)) != std::string::npos) {
        int32_t key = virtual_key_from_name(word.substr(start, plus - start).c_str());
        if (key < 0 || !is_modifier_key(key)) return false;
        command.modifiers.push_back(key);
        start = plus + 1;
    }
    return parse_button_name(word.substr(start), command.x);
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
        if (!is_modifier_key(key)) {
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
        if (!parse_button(next_word(rest), command)) {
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

// ---- SCRIPT_PLAYER ----

void SCRIPT_PLAYER::load(std::vector<SCRIPT_COMMAND> script) {
    release_all();
    commands = std::move(script);
    next_command = 0;
    text_position = 0;
    wait_frames = 0;
}

void SCRIPT_PLAYER::release_all() {
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        input_key(*it, false);
    held.clear();
    release_pending = false;
    buttons_with_mods = 0;
}

void SCRIPT_PLAYER::hold(const std::vector<int32_t>& modifiers) {
    for (int32_t modifier : modifiers) {
        bool already = false;
        for (int32_t key : held)
            already = already || key == modifier;
        if (already) continue;
        input_key(modifier, true);
        held.push_back(modifier);
    }
}

void SCRIPT_PLAYER::run_frame() {
    // The previous frame has read the combination: its modifiers go up now, unless a button
    // pressed with them is still down.
    if (release_pending && buttons_with_mods == 0) release_all();
    if (wait_frames > 0) {
        --wait_frames;
        return;
    }
    while (next_command < commands.size()) {
        const SCRIPT_COMMAND& command = commands[next_command];
        switch (command.kind) {
        case SCRIPT_SNAP:
            if (on_snap) on_snap(command);
            ++next_command;
            continue;
        case SCRIPT_WAIT:
            ++next_command;
            wait_frames = command.x;
            if (wait_frames == 0) continue;
            --wait_frames;
            return;
        case SCRIPT_QUIT:
            ++next_command;
            if (on_quit) on_quit();
            return;
        case SCRIPT_TEXT: {
            // One character a frame: readers take at most one per frame and the queue is short.
            const std::string& text = command.text;
            size_t start = text_position;
            size_t length = 1;
            unsigned char lead = static_cast<unsigned char>(text[start]);
            if (lead >= 0xC0) length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : 2);
            if (start + length > text.size()) length = text.size() - start;
            input_text_utf8(text.substr(start, length).c_str());
            text_position += length;
            if (text_position >= text.size()) {
                text_position = 0;
                ++next_command;
            }
            return;
        }
        default:
            apply(command);
            ++next_command;
            return;
        }
    }
}

void SCRIPT_PLAYER::apply(const SCRIPT_COMMAND& command) {
    switch (command.kind) {
    case SCRIPT_MOVE:
        input_mouse_move(command.x, command.y);
        break;
    case SCRIPT_DOWN:
        hold(command.modifiers);
        if (!command.modifiers.empty()) buttons_with_mods |= uint32_t(command.x);
        input_mouse_button(uint32_t(command.x), true);
        break;
    case SCRIPT_UP:
        hold(command.modifiers);
        input_mouse_button(uint32_t(command.x), false);
        buttons_with_mods &= ~uint32_t(command.x);
        if (!held.empty()) release_pending = true;
        break;
    case SCRIPT_KEY:
        hold(command.modifiers);
        input_key(command.x, true);
        input_key(command.x, false);
        if (!held.empty()) release_pending = true;
        break;
    case SCRIPT_WHEEL:
        input_mouse_wheel(command.x);
        break;
    default:
        break;
    }
}
