#pragma once
// The orders of the sortable columns of the in-game browser's tables: each column type (1 to 6)
// reads its cells' texts in its own way. Comparators in the form of SORT_COMPARATOR over
// TABLE_CELL; every result is negated with reverse 1.
#include <cstdint>

#include "ptrarray.h"
#include "qelm_string.h"

struct TABLE_CELL {
    QELM_STRING text;
    float value = 0; // the number the table gave the cell (type 1)
};

// 1 numbers, 2 texts (case-insensitive), 3 dates of ten characters (DD/MM/YYYY), 4 amounts of money ("$1.5m",
// "900k", "1,250"), 5 heights (6'2"), 6 field positions (C, 1B .. RF); null for another type. A
// cell whose text is missing, empty or unreadable in the column's form reads as the smallest
// value, so that every column is one order.
SORT_COMPARATOR table_cell_key(int32_t column_type);

// The value a money cell reads as, without its currency symbol and thousands commas, "k" and "m"
// (after the first character) multiplying by a thousand and a million.
double table_cell_money(const char* text, const char* currency_symbol);
// The value a height cell reads as: feet x 100 plus inches (6'2" is 602); 0 without a foot mark.
int32_t table_cell_height(const char* text);
