#include "text_category.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "random.h"
#include "standin_debug_info.h"

TEXT_RUN_COUNTERS text_run_counters;

namespace {

// The id ranges whose wordings are graded (scouting and coach evaluations): the caller's index
// says where the walk starts.
constexpr int32_t indexed_ranges[][2] = {
    {440, 446}, {450, 456}, {460, 466}, {470, 476}, {480, 486}, {490, 496}, {500, 506}, {510, 516},
    {520, 526}, {530, 536}, {540, 546}, {550, 556}, {560, 566}, {570, 576}, {580, 586}, {590, 596},
    {600, 606}, {610, 616}, {620, 649}, {685, 711}, {717, 727}, {750, 753}, {755, 759},
};

void count_up(int32_t& counter) {
    if (counter < INT32_MAX) ++counter;
}

} // namespace

void TEXT_SUBJECT_TABLE::clear() {
    for (TEXT_SUBJECT& slot : slots)
        slot = TEXT_SUBJECT{};
}

void TEXT_SUBJECT_TABLE::set(int32_t index, const void* pointer, int32_t kind) {
    if (index < 0 || index >= TEXT_SUBJECT_SLOTS) return;
    slots[index].pointer = pointer;
    slots[index].kind = kind;
}

bool is_indexed_category(int32_t id) {
    for (const auto& range : indexed_ranges)
        if (id >= range[0] && id <= range[1]) return true;
    return false;
}

std::string unescape_catalogue_text(const char* text) {
    std::string out;
    if (!text) return out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '\\' && (p[1] == '"' || p[1] == '\'')) continue;
        out.push_back(*p);
    }
    return out;
}

std::string describe_text_run_counters() {
    char line[256];
    std::snprintf(line, sizeof line,
                  "unknown-fields %lld missing-subjects %lld categories-not-found %lld give-ups %lld "
                  "replacement-caps %lld",
                  (long long)text_run_counters.unknown_fields, (long long)text_run_counters.missing_subjects,
                  (long long)text_run_counters.categories_not_found, (long long)text_run_counters.give_ups,
                  (long long)text_run_counters.replacement_caps);
    return line;
}

void TEXT_OBJECT::prepare_for_game() {
    game_count = 0;
    used_this_half_inning = 0;
    used_this_game = 0;
    if (usage_chance > 0) {
        // A chance of a hundred percent or more is always drawn; held there, any chance the
        // catalogue gives is a whole number of millionths.
        const int32_t p = int32_t(std::min(usage_chance, 100.0) * 10000);
        int32_t r = 1 + int32_t(double(qelm_rand()) / QELM_RAND_MAX * 1000000);
        if (r > 1000000) r = 1000000;
        once_per_half_inning = 1;
        once_per_game = 1;
        available = r <= p ? 1 : 0;
    } else {
        available = 1;
    }
}

void TEXT_OBJECT::mark_used(std::string& result) {
    count_up(game_count);
    count_up(total_count);
    used_this_half_inning = 1;
    used_this_game = 1;
    result.clear();
    if (add_debug_info_to_in_game_commentary) {
        char prefix[48];
        std::snprintf(prefix, sizeof prefix, "[%d-%d] ", int(category_id == 396 ? -1 : category_id), int(id));
        result = prefix;
    }
    result += text;
}

TEXT_CATEGORY::~TEXT_CATEGORY() {
    for (TEXT_OBJECT* object : text_objects)
        delete object;
}

void TEXT_CATEGORY::set_id(int32_t category_id) {
    id = category_id;
    indexed = is_indexed_category(category_id) ? 1 : 0;
}

void TEXT_CATEGORY::prepare_for_game() {
    position = 0;
    for (TEXT_OBJECT* object : text_objects) {
        object->prepare_for_game();
        if (object->is_special()) has_special = 1;
    }
    last_text_id = -1;
}

void TEXT_CATEGORY::order_texts() {
    if (indexed) {
        if (!ordered_once) {
            std::stable_sort(text_objects.begin(), text_objects.end(),
                             [](const TEXT_OBJECT* a, const TEXT_OBJECT* b) {
                                 if (a->id % 9 != b->id % 9) return a->id % 9 > b->id % 9;
                                 return a->id > b->id;
                             });
            ordered_once = 1;
        }
        position = 0;
        return;
    }
    // Fisher-Yates: every order equally likely, drawn from the program's generator.
    for (int32_t i = int32_t(text_objects.size()) - 1; i > 0; --i) {
        const int32_t j = random_in_range(0, i);
        std::swap(text_objects[size_t(i)], text_objects[size_t(j)]);
    }
    position = 0;
}

bool TEXT_CATEGORY::get_text(TEXT_SUBJECT_TABLE& table, std::string& result, int32_t index) {
    subjects = &table;
    count_up(calls);
    const int32_t n = int32_t(text_objects.size());
    int32_t lowest = -1, highest = -1;
    for (TEXT_OBJECT* object : text_objects) {
        object->condition_result = -1;
        if (lowest < 0 || object->game_count < lowest) lowest = object->game_count;
        if (highest < 0 || object->game_count > highest) highest = object->game_count;
    }
    int32_t start;
    if (indexed)
        start = index < 0 || n == 0 ? 0 : index % n;
    else
        start = position + 1;
    position = start;
    if (position < 0 || position >= n) position = start = 0;

    result.clear();
    int32_t pass = has_special ? 1 : 2;
    int32_t relax = -1;
    int32_t threshold = lowest;
    int32_t next = highest;
    bool candidate = false;
    TEXT_OBJECT* chosen = nullptr;
    while (!chosen) {
        if (position < 0 || position >= n) break;
        TEXT_OBJECT* object = text_objects[size_t(position)];
        if (object->game_count > threshold && object->game_count < next) next = object->game_count;
        examined = examined == INT32_MAX ? 0 : examined + 1;
        bool eligible = indexed != 0;
        if (!eligible) {
            eligible = (pass != 1 || object->is_special()) && object->available &&
                       (object->game_count <= threshold || relax >= 4) &&
                       !(object->once_per_game && object->used_this_game && relax < 6) &&
                       !(object->once_per_half_inning && object->used_this_half_inning && relax < 8) &&
                       (object->id != last_text_id || n < 2 || relax >= 10);
        }
        if (eligible) {
            current_text_object = object;
            if (object->condition_result == -1) object->condition_result = check_conditions(*object) ? 1 : 0;
            if (object->condition_result == 1) {
                chosen = object;
                break;
            }
            current_text_object = nullptr;
        }
        position = position + 1 >= n ? 0 : position + 1;
        const bool lap_done = position == start;
        if (lap_done) {
            ++pass;
            if (relax >= 0)
                ++relax;
            else if (threshold >= next && next >= highest && pass > 3) {
                count_up(relaxations);
                relax = 0;
            }
            threshold = next;
            next = highest;
        }
        if (object->condition_result != 0 && object->available) candidate = true;
        if (lap_done) {
            if (!candidate) break;
            candidate = false;
        }
        if (pass - 1 > MAX_CHOICE_PASSES - 1) break;
    }
    if (!chosen) {
        count_up(failures);
        ++text_run_counters.give_ups;
        char text[128];
        std::snprintf(text, sizeof text,
                      "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %d.",
                      int(id));
        result = text;
        current_text_object = nullptr;
        return false;
    }
    last_text_id = chosen->id;
    chosen->mark_used(result);
    for (TEXT_OBJECT* other : chosen->exclusions_1)
        other->available = 0;
    for (TEXT_OBJECT* other : chosen->exclusions_2)
        other->available = 0;
    for (TEXT_OBJECT* other : text_objects) {
        if (other->id == chosen->id) continue;
        auto names_chosen = [&](const std::vector<TEXT_OBJECT*>& list) {
            return std::any_of(list.begin(), list.end(),
                               [&](const TEXT_OBJECT* o) { return o->id == chosen->id; });
        };
        if (names_chosen(other->exclusions_1) || names_chosen(other->exclusions_2)) other->available = 0;
    }
    if (relax >= 0) count_up(chosen->forced_count);
    replace_tokens(result);
    current_text_object = nullptr;
    return true;
}
