#pragma once
// The texts of a completed trade that stand alone: a side's list of items read as a sentence.
#include <string>

// The last separating comma of an item list becomes " and"; a comma right after a digit is a
// thousands separator inside a money amount and is skipped.
void apply_trade_and_rule(std::string& items);
