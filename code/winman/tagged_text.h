#pragma once
// TAGGED_TEXT splits a text with link tags ("<" text ":" kind "#" value ">") into words and
// tags, for panels that draw the words themselves and let the linked ones be clicked.
#include <cstdint>

#include "../ptrarray.h"

struct TAGGED_TEXT_TAG {
    char text[256];
    char kind[256];
    char value[256];
};

struct TAGGED_TEXT_WORD {
    char text[256];
    TAGGED_TEXT_TAG* tag; // one of the owner's tags, or null
};

class TAGGED_TEXT {
public:
    static constexpr int32_t WORD_LIMIT = 255;

    TAGGED_TEXT();
    virtual ~TAGGED_TEXT();
    TAGGED_TEXT(const TAGGED_TEXT&) = delete;
    TAGGED_TEXT& operator=(const TAGGED_TEXT&) = delete;

    // Re-parses; afterwards raw_text equals the given text (null keeps an empty text).
    virtual void set_text(const char* text);

    int32_t word_count() const { return words.get_length(); }
    const TAGGED_TEXT_WORD* word(int32_t index) const { return words.get_as<TAGGED_TEXT_WORD>(index); }
    int32_t tag_count() const { return tags.get_length(); }
    const TAGGED_TEXT_TAG* tag(int32_t index) const { return tags.get_as<TAGGED_TEXT_TAG>(index); }

    char* raw_text = nullptr; // the last text given, markup included
    PTRARRAY words;
    PTRARRAY tags;
};
