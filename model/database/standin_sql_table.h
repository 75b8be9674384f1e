#pragma once
// Stand-in for the database dump's table object: the record exports fill one row of named
// columns through it. This body only keeps the row in column order.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar_date.h"

class SQL_TABLE {
public:
    struct CELL {
        std::string column;
        std::string value;
        bool quoted = false;
    };
    std::vector<CELL> row;
    // The table's columns with their type codes (4 int32, 6 int16, 7 double), as the records
    // declare them.
    struct FIELD {
        std::string name;
        int32_t type = 0;
    };
    std::vector<FIELD> fields;

    bool add_field(const char* name, int32_t type);

    // The value text of the named column.
    bool set_value(const char* column, const char* value);
    // A text column: quoted, embedded double quotes doubled.
    bool set_text_value(const char* column, const char* text);

    // A date column: "YYYY-MM-DD" quoted, NULL when a part is below 1.
    bool set_date_value(const char* column, const CALENDAR_DATE& date);

    // The value of a column ("" when absent), for tests and tools.
    std::string value_of(const char* column) const;
};
