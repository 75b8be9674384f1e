#include "tagged_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void free_record(void* item) {
    std::free(item);
}

void copy_cut(char* out, const std::string& text) {
    size_t n = text.size() < size_t(TAGGED_TEXT::WORD_LIMIT) ? text.size() : size_t(TAGGED_TEXT::WORD_LIMIT);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

bool extends_link(char c) {
    return c == '.' || c == ',' || c == ';' || c == '\'';
}

} // namespace

TAGGED_TEXT::TAGGED_TEXT() : words(16, 32, free_record), tags(4, 8, free_record) {}

TAGGED_TEXT::~TAGGED_TEXT() {
    std::free(raw_text);
}

void TAGGED_TEXT::set_text(const char* text) {
    const char* given = text ? text : "";
    size_t given_length = std::strlen(given);
    char* copy = static_cast<char*>(std::realloc(raw_text, given_length + 1));
    if (!copy) return;
    raw_text = copy;
    std::memcpy(raw_text, given, given_length + 1);
    words.clear();
    tags.clear();

    // The working copy loses each tag's markup as the scan meets it; raw_text keeps it.
    std::string work(given);
    std::string current;
    bool in_word = false;
    long span_end = -1;
    TAGGED_TEXT_TAG* last_tag = nullptr;
    size_t i = 0;
    auto add_word = [&](const std::string& word_text, TAGGED_TEXT_TAG* tag) {
        auto* word = static_cast<TAGGED_TEXT_WORD*>(std::calloc(1, sizeof(TAGGED_TEXT_WORD)));
        if (!word) return;
        copy_cut(word->text, word_text);
        word->tag = tag;
        if (!words.add(word)) std::free(word);
    };
    auto end_word = [&] {
        if (!in_word) return;
        add_word(current, long(i) <= span_end ? last_tag : nullptr);
        current.clear();
        in_word = false;
    };
    for (;;) {
        if (i >= work.size()) {
            end_word();
            break;
        }
        char c = work[i];
        if (c == '<') {
            size_t colon = work.find(':', i + 1);
            size_t hash = colon == std::string::npos ? colon : work.find('#', colon + 1);
            size_t close = hash == std::string::npos ? hash : work.find('>', hash + 1);
            if (close == std::string::npos) {
                end_word();
                break;
            }
            auto* tag = static_cast<TAGGED_TEXT_TAG*>(std::calloc(1, sizeof(TAGGED_TEXT_TAG)));
            if (!tag) break;
            std::string shown = work.substr(i + 1, colon - i - 1);
            copy_cut(tag->text, shown);
            copy_cut(tag->kind, work.substr(colon + 1, hash - colon - 1));
            copy_cut(tag->value, work.substr(hash + 1, close - hash - 1));
            if (!tags.add(tag)) {
                std::free(tag);
                break;
            }
            last_tag = tag;
            work = work.substr(0, i) + shown + work.substr(close + 1);
            span_end = long(i + shown.size());
            // A comma or an apostrophe-s right after the link belongs to the link word.
            if (size_t(span_end) < work.size() && extends_link(work[size_t(span_end)]))
                while (size_t(span_end) < work.size() && uint8_t(work[size_t(span_end)]) > ' ')
                    ++span_end;
            continue;
        }
        bool blank = c == ' ';
        bool separator = (uint8_t(c) < '!' && !blank) || (blank && long(i) >= span_end);
        if (separator) {
            end_word();
            if (c == ' ' || c == '\n') add_word(std::string(1, c), nullptr);
            ++i;
            continue;
        }
        if (current.size() >= size_t(WORD_LIMIT)) {
            // The character that does not fit starts the next word instead of being lost.
            end_word();
            continue;
        }
        current += c;
        in_word = true;
        ++i;
    }
}
