#pragma once
// Drop-down pickers for where a person comes from or where a team plays: the nations of the
// loaded world (strong baseball nations first, each with its flag) and the cities of one nation
// that match a search text.
#include <cstdint>

class CITY;
class NATION;
class PERSON;
class QELM_STRING;
class TEAM;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

// Nations of this baseball quality or better open the list a second time, as a group.
constexpr int32_t STRONG_BASEBALL_NATION_QUALITY = 5;
// The city search shows at most this many matches.
constexpr int32_t CITY_SEARCH_LIMIT = 101;

// Where a city is being chosen: the team whose city it is when no person is given, the nation
// whose cities are offered, the list and the search field of the screen.
struct CITY_PICKER_PLACE {
    TEAM* owner = nullptr;
    NATION* nation = nullptr;
    WM_LIST_BOX* list_box = nullptr;
    WM_TEXT_EDIT* search_field = nullptr;
};

// Fills the list with "(Unknown)" (value -1), the strong nations, a separator and every nation,
// by name or by demonym, values the nation ids; selects the current nation's first item.
// Re-sorts the world's nation list in place.
void fill_nation_list_box(WM_LIST_BOX* list_box, int32_t current_nation_id, bool by_name);

// Fills the list with the cities of the place's nation that contain the search text (which is
// emptied), or with the current city alone when there is none; the chosen city goes back to
// the person's city of birth, else to the owner's city.
void fill_city_list_box(const CITY_PICKER_PLACE& place, QELM_STRING& search_text, PERSON* person);

// Cities by name without accents or case; of two equal names the higher id first.
int32_t compare_city_names(const void* first, const void* second, int32_t reverse);
