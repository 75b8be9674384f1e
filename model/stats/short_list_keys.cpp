#include "short_list_keys.h"

#include <cstring>

#include "geo_places.h"
#include "list_key_forms.h"
#include "mail_message.h"
#include "names_database.h"
#include "park.h"
#include "person.h"
#include "text_helpers.h"

namespace {

using list_keys::directed;
using list_keys::larger_first;

int32_t sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

int32_t compare_messages(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const MAIL_MESSAGE*>(first);
    const auto& b = *static_cast<const MAIL_MESSAGE*>(second);
    const int32_t order = larger_first(list_keys::date_order(a.date), list_keys::date_order(b.date));
    if (order != 0) return directed(order, reverse);
    const int32_t hype = larger_first(a.hype, b.hype);
    return hype != 0 ? hype : larger_first(a.message_id, b.message_id);
}

int32_t compare_park_names(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const PARK*>(first);
    const auto& b = *static_cast<const PARK*>(second);
    return directed(sign(std::strcmp(a.name.c_str(), b.name.c_str())), reverse);
}

int32_t compare_city_names(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const CITY*>(first);
    const auto& b = *static_cast<const CITY*>(second);
    const int32_t order = sign(compare_text_folded(a.name.c_str(), b.name.c_str(), true));
    return order != 0 ? directed(order, reverse) : larger_first(a.id, b.id);
}

int32_t compare_manager_last_names(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const PERSON*>(first);
    const auto& b = *static_cast<const PERSON*>(second);
    if (!a.last_name != !b.last_name) return a.last_name ? -1 : 1;
    if (a.last_name) {
        const int32_t order = -sign(std::strcmp(a.last_name->get_text(), b.last_name->get_text()));
        if (order != 0) return directed(order, reverse);
    }
    return directed(larger_first(a.id, b.id), reverse);
}
