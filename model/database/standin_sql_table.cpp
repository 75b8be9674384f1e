#include "standin_sql_table.h"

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
