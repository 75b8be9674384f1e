#include "player_history_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar_date.h"
#include "folder.h"
#include "text_file.h"
#include "txt_file_cache.h"

namespace {

constexpr int32_t history_line_size = 4096;

struct CATEGORY_WORDS {
    int32_t category;
    const char* words[9];
};

// Key words of untagged lines, tried in this order; the first match decides.
const CATEGORY_WORDS category_words[] = {
    {PLAYER_HISTORY_AWARDS,
     {"award", "voted", "player of the", "pitcher of the", "selected to", "was selected", "won the", " wins ",
      "winner"}},
    {PLAYER_HISTORY_ACCOMPLISHMENTS, {"against", "wins the", " his ", "hitting streak", "triple-crown"}},
    {PLAYER_HISTORY_INJURIES, {"injur", "placed"}},
    {PLAYER_HISTORY_SCOUTING, {"scout"}},
};

int32_t category_of_tag(char letter) {
    switch (letter) {
    case 'G':
        return PLAYER_HISTORY_GENERAL;
    case 'A':
        return PLAYER_HISTORY_ACCOMPLISHMENTS;
    case 'W':
        return PLAYER_HISTORY_AWARDS;
    case 'I':
        return PLAYER_HISTORY_INJURIES;
    case 'S':
        return PLAYER_HISTORY_SCOUTING;
    default:
        return PLAYER_HISTORY_ALL;
    }
}

bool history_file_name(int32_t player_id, char* name, int32_t size) {
    return make_txt_file_name(TXT_FILE_PLAYER_HISTORY, player_id, 0, name, size);
}

int32_t digits_value(const char* text, int32_t count) {
    char part[8] = {};
    std::memcpy(part, text, size_t(count));
    return std::atoi(part);
}

// Where the text of a line starts: after a "[x]" tag when there is one.
bool has_tag(const char* rest) {
    return rest[0] == '[' && rest[1] && rest[2] == ']';
}

} // namespace

int32_t player_history_category(const char* rest) {
    if (!rest) return PLAYER_HISTORY_GENERAL;
    if (has_tag(rest)) return category_of_tag(rest[1]);
    QELM_STRING lower(rest);
    lower.to_lower();
    for (const CATEGORY_WORDS& entry : category_words)
        for (const char* word : entry.words)
            if (word && std::strstr(lower.c_str(), word)) return entry.category;
    return PLAYER_HISTORY_GENERAL;
}

QELM_STRING get_player_history_text(int32_t player_id, int32_t category) {
    QELM_STRING result;
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    char name[128];
    TEXT_FILE* file = nullptr;
    if (folder && history_file_name(player_id, name, sizeof name))
        file = TEXT_FILE::open(folder->file_path(name), TEXT_FILE_READ);
    if (file) {
        file->line_limit = history_line_size;
        char line[history_line_size];
        CALENDAR_DATE previous;
        bool any = false;
        while (file->read_line(line, sizeof line)) {
            if (std::strlen(line) < 10 || (line[8] != '\t' && line[8] != ' ')) continue;
            const char* rest = line + 9;
            int32_t line_category = player_history_category(rest);
            if (category != PLAYER_HISTORY_ALL && line_category != category) continue;
            const char* text = has_tag(rest) ? rest + 3 : rest;
            CALENDAR_DATE date;
            date.set_date(digits_value(line + 6, 2), digits_value(line + 4, 2), digits_value(line, 4));
            QELM_STRING converted(text);
            converted.convert_report_links();
            if (any && date.day == previous.day && date.month == previous.month &&
                date.year == previous.year) {
                result.append(" ... ");
            } else {
                if (any) result.append("\n");
                result.append(date.format(2));
                result.append(": ");
            }
            result.append(converted);
            previous = date;
            any = true;
        }
        close_text_file(file);
    }
    if (result.is_empty()) result.assign("No history data found");
    return result;
}

QELM_STRING load_player_history_file(int32_t player_id) {
    QELM_STRING result;
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    char name[128];
    if (!folder || !history_file_name(player_id, name, sizeof name)) return result;
    TEXT_FILE* file = TEXT_FILE::open(folder->file_path(name), TEXT_FILE_READ);
    if (!file) return result;
    QELM_STRING line;
    while (file->read_line_string(line)) {
        std::string text = line.c_str();
        size_t tab = text.find('\t');
        if (tab != std::string::npos) text[tab] = ' ';
        result.append(text.c_str());
        result.append("\n");
    }
    close_text_file(file);
    return result;
}

QELM_STRING read_player_history_text(int32_t player_id) {
    return load_player_history_file(player_id);
}

bool save_player_history_file(int32_t player_id, const char* text) {
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    char name[128];
    if (!text || !text[0] || !folder || !history_file_name(player_id, name, sizeof name)) return false;
    return TEXT_FILE::replace_whole(folder->file_path(name), text);
}

bool write_player_history_text(int32_t player_id, const char* text) {
    return save_player_history_file(player_id, text);
}

bool save_player_history_text(int32_t player_id, const char* text) {
    return save_player_history_file(player_id, text);
}

bool append_player_history_text(int32_t player_id, const char* text) {
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    char name[128];
    if (!text || !text[0] || !folder || !history_file_name(player_id, name, sizeof name)) return false;
    TEXT_FILE* file = TEXT_FILE::open(folder->file_path(name), TEXT_FILE_APPEND);
    if (!file) return false;
    bool ok = file->write_text(text);
    return close_text_file(file) && ok;
}
