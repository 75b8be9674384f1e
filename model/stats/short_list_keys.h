#pragma once
// The orders of the short lists outside the player, coach and team panels: messages, parks, a
// nation's cities and human managers. Each takes the SORT_COMPARATOR form and is a strict weak
// order in both directions.
#include <cstdint>

// Items are MAIL_MESSAGE. The later date first with reverse 0; equal dates by the larger hype,
// then the larger message id, in both directions.
int32_t compare_messages(const void* first, const void* second, int32_t reverse);
// Items are PARK. Names in byte order, A to Z with reverse 0.
int32_t compare_park_names(const void* first, const void* second, int32_t reverse);
// Items are CITY. Names folded and without case, A to Z with reverse 0; equal names by the
// larger id first in both directions.
int32_t compare_city_names(const void* first, const void* second, int32_t reverse);
// Items are PERSON (HUMAN_MANAGER). Last names in byte order, Z to A with reverse 0; equal names
// by the larger id first (the smaller with reverse 1). A manager without a last name sorts after
// one with it in both directions.
int32_t compare_manager_last_names(const void* first, const void* second, int32_t reverse);
