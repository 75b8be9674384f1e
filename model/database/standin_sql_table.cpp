#include "standin_sql_table.h"

#include <cstdio>

bool SQL_TABLE::set_value(const char* column, const char* value) {
    row.push_back({column ? column : "", value ? value : "", false});
    return true;
}

bool SQL_TABLE::set_text_value(const char* column, const char* text) {
    std::string quoted = "\"";
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '"') quoted += '"';
        quoted += *p;
    }
    quoted += '"';
    row.push_back({column ? column : "", quoted, true});
    return true;
}

std::string SQL_TABLE::value_of(const char* column) const {
    for (const CELL& cell : row)
        if (cell.column == column) return cell.value;
    return "";
}

bool SQL_TABLE::add_field(const char* name, int32_t type) {
    fields.push_back({name ? name : "", type});
    return true;
}

bool SQL_TABLE::set_date_value(const char* column, const CALENDAR_DATE& date) {
    if (date.day < 1 || date.month < 1 || date.year < 1) return set_value(column, "NULL");
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(date.year), int(date.month), int(date.day));
    return set_text_value(column, text);
}
