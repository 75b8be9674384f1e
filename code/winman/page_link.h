#pragma once
// PAGE_LINK is the stored state of a page on a MESSAGE: the page's own fields as bytes, with
// the page id and the title beside them. The application's bookmarks are a list of them; until
// the application framework keeps that list, it lives here.
#include <cstdint>
#include <vector>

#include "../qelm_string.h"
#include "wm_message.h"

class PAGE_LINK : public MESSAGE {
public:
    int32_t page_id = 0;
    QELM_STRING title;

    PAGE_LINK() = default;
    PAGE_LINK(const PAGE_LINK& other) : MESSAGE() { copy_from(other); }
    PAGE_LINK& operator=(const PAGE_LINK& other) {
        copy_from(other);
        return *this;
    }
    // The message bytes, then the page id, then the title.
    void copy_from(const PAGE_LINK& other);
    void set_title_string(const char* text) { title.assign(text); }
};

// The application's bookmarked page links.
int32_t bookmark_page_link_count();
// False (reported through the error box) for an index outside the list.
bool get_bookmark_page_link(int32_t index, PAGE_LINK& link);
void clear_bookmark_page_links();
bool add_bookmark_page_link(const PAGE_LINK& link);
