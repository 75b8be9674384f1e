#pragma once
// The condition codes the text engine can test, for the catalogue checker.
#include <cstdint>
#include <vector>

bool text_condition_has_test(int32_t code);
std::vector<int32_t> text_condition_codes();
