#include "table_cell_keys.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "database.h"
#include "text_helpers.h"

namespace {

const char* cell_text(const void* record) {
    return static_cast<const TABLE_CELL*>(record)->text.c_str();
}

template <typename T>
int32_t smaller_first(T a, T b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t directed(int32_t order, int32_t reverse) {
    return reverse ? -order : order;
}

// A character after the first one of the text: a leading sign or letter is not a unit.
bool occurs_after_first(const char* text, char wanted) {
    return text[0] && std::strchr(text + 1, wanted) != nullptr;
}

int32_t compare_numbers(const void* first, const void* second, int32_t reverse) {
    return directed(smaller_first(static_cast<const TABLE_CELL*>(first)->value,
                                  static_cast<const TABLE_CELL*>(second)->value),
                    reverse);
}

int32_t compare_texts(const void* first, const void* second, int32_t reverse) {
    const int32_t order = compare_text_folded(cell_text(first), cell_text(second), true);
    return directed(order < 0 ? -1 : order > 0 ? 1 : 0, reverse);
}

// Year, then the characters 4 and 5, then 1 and 2: the date as one text in time order. A text
// of another length has the empty key, before every date.
std::string date_key(const char* text) {
    if (std::strlen(text) != 10) return std::string();
    return std::string(text + 6, 4) + std::string(text + 3, 2) + std::string(text, 2);
}

int32_t compare_dates(const void* first, const void* second, int32_t reverse) {
    const int32_t order = date_key(cell_text(first)).compare(date_key(cell_text(second)));
    return directed(order < 0 ? -1 : order > 0 ? 1 : 0, reverse);
}

int32_t compare_money(const void* first, const void* second, int32_t reverse) {
    const char* a = cell_text(first);
    const char* b = cell_text(second);
    // An empty amount before any amount.
    int32_t order = smaller_first(a[0] != 0, b[0] != 0);
    if (order == 0 && a[0]) {
        const char* symbol = current_database ? current_database->get_currency_symbol().c_str() : "$";
        order = smaller_first(table_cell_money(a, symbol), table_cell_money(b, symbol));
    }
    return directed(order, reverse);
}

int32_t compare_heights(const void* first, const void* second, int32_t reverse) {
    return directed(smaller_first(table_cell_height(cell_text(first)), table_cell_height(cell_text(second))),
                    reverse);
}

int32_t position_code(const char* text) {
    static const char* const positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int32_t i = 0; i < 8; ++i)
        if (std::strcmp(text, positions[i]) == 0) return i + 1;
    return 0;
}

int32_t compare_positions(const void* first, const void* second, int32_t reverse) {
    return directed(smaller_first(position_code(cell_text(first)), position_code(cell_text(second))),
                    reverse);
}

} // namespace

double table_cell_money(const char* text, const char* currency_symbol) {
    std::string rest(text);
    if (currency_symbol && currency_symbol[0]) {
        const size_t at = rest.find(currency_symbol);
        if (at != std::string::npos) rest.erase(at, std::strlen(currency_symbol));
    }
    std::string digits;
    for (char c : rest)
        if (c != ',') digits += c;
    double value = std::strtod(digits.c_str(), nullptr);
    if (occurs_after_first(text, 'k') || occurs_after_first(text, 'K'))
        value *= 1000;
    else if (occurs_after_first(text, 'm') || occurs_after_first(text, 'M'))
        value *= 1000000;
    return value;
}

int32_t table_cell_height(const char* text) {
    if (!occurs_after_first(text, '\'')) return 0;
    int32_t value = std::atoi(text) * 100;
    if (occurs_after_first(text, '"')) value += std::atoi(std::strchr(text + 1, '\'') + 1);
    return value;
}

SORT_COMPARATOR table_cell_key(int32_t column_type) {
    switch (column_type) {
    case 1:
        return compare_numbers;
    case 2:
        return compare_texts;
    case 3:
        return compare_dates;
    case 4:
        return compare_money;
    case 5:
        return compare_heights;
    case 6:
        return compare_positions;
    default:
        return nullptr;
    }
}
