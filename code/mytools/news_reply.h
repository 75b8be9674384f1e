#pragma once
// The news item the start screen shows, read from the news server's XML reply:
// <NEWS><newsid>7</newsid><title>..</title><msg>..</msg><link1>..</link1><link1url>..</link1url>
// ... <link3url>..</link3url></NEWS>. The reply comes from the network, so link addresses other
// than http, https and mailto are dropped with their link text before anything can open them.
#include <cstdint>

#include "qelm_string.h"

struct NEWS_ITEM {
    int32_t id = 0;
    QELM_STRING title;
    QELM_STRING message;
    QELM_STRING link_text[3];
    QELM_STRING link_url[3];

    void clear();
};

// The program's current news item (empty until a reply was read).
extern NEWS_ITEM news_item;

// Reads the reply into the item (texts trimmed, UTF-8 turned into Latin-1); true when it holds
// an id above 0, a title and a message, otherwise the item is emptied and the result is false.
bool parse_news_reply(const char* text, NEWS_ITEM& item);
bool parse_news_reply(const char* text);
// True for an address that may be opened from outside input: http://, https:// or mailto:.
bool is_safe_news_link(const char* url);
