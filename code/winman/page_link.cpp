#include "page_link.h"

#include <cstddef>

#include "../trace_log.h"

namespace {

std::vector<PAGE_LINK>& bookmarks() {
    static std::vector<PAGE_LINK> list;
    return list;
}

} // namespace

void PAGE_LINK::copy_from(const PAGE_LINK& other) {
    if (this == &other) return;
    assign(other);
    page_id = other.page_id;
    title.assign(other.title.c_str());
}

int32_t bookmark_page_link_count() {
    return int32_t(bookmarks().size());
}

bool get_bookmark_page_link(int32_t index, PAGE_LINK& link) {
    if (index < 0 || index >= bookmark_page_link_count()) {
        error_msgbox_printf("%s", "APP_FRAMEWORK::get_bookmark_page_link - invalid index");
        return false;
    }
    link.copy_from(bookmarks()[size_t(index)]);
    return true;
}

void clear_bookmark_page_links() {
    bookmarks().clear();
}

bool add_bookmark_page_link(const PAGE_LINK& link) {
    bookmarks().push_back(link);
    return true;
}
