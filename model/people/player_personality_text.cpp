// The profile's words on a player's character and durability. A young player is described by his
// grades in intelligence, leadership and work ethic, an established one by his clubhouse type,
// and a player of no type by a sentence built from his strongest and weakest traits.
#include <iterator>
#include <string>
#include <vector>

#include "player.h"
#include "text_category.h"
#include "text_category_registry.h"
#include "text_engine.h"

namespace {

constexpr int32_t YOUNG_SERVICE_YEARS = 3;

// The young player's grade codes (100 x intelligence + 10 x leadership + work ethic) in the
// order of their categories from the first.
constexpr int32_t young_codes[] = {0, 100, 10, 1,   110, 101, 11,  111, 200, 210, 201, 20,  120, 21,
                                   2, 102, 12, 211, 121, 112, 220, 202, 22,  221, 212, 122, 222};

int32_t grade(int32_t trait) {
    return trait < 50 ? 0 : trait < 150 ? 1 : 2;
}

int32_t category_of_type(int32_t type) {
    switch (type) {
    case 1:
        return TEXT_PERSONALITY_CAPTAIN;
    case 2:
        return TEXT_PERSONALITY_CANCER;
    case 3:
        return TEXT_PERSONALITY_SELFISH;
    case 4:
        return TEXT_PERSONALITY_HUMBLE;
    case 5:
        return TEXT_PERSONALITY_FAN_FAV;
    case 6:
        return TEXT_PERSONALITY_HUSTLER;
    case 7:
        return TEXT_PERSONALITY_OUTSPOKEN;
    case 8:
        return TEXT_PERSONALITY_PRANKSTER;
    case 9:
        return TEXT_PERSONALITY_SLACKER;
    default:
        return 0;
    }
}

// One of three wordings by a seed's remainder: 0, 1, anything else.
const char* pick(int32_t seed, const char* a, const char* b, const char* c) {
    const int32_t r = seed % 3;
    return r == 0 ? a : r == 1 ? b : c;
}

// The items joined: "," after the third-last and " and" after the second-last.
std::string joined(const std::vector<const char*>& items) {
    std::string out;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        out += items[i];
        if (n >= 3 && i + 3 == n) out += ",";
        if (n >= 2 && i + 2 == n) out += " and";
    }
    return out;
}

void replace_first(std::string& text, const char* key, const std::string& with) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(key), with);
}

} // namespace

void PLAYER::get_personality_text(QELM_STRING& out) const {
    const int32_t I = personality_intelligence, D = personality_leader, E = personality_work_ethic,
                  G = personality_greed;
    const int32_t s1 = random_seed_1, s2 = random_seed_2, s3 = random_seed_3, t1 = random_seeds[0],
                  t2 = random_seeds[1];
    int32_t category = 0;
    if (pro_service_years < YOUNG_SERVICE_YEARS) {
        const int32_t code = 100 * grade(I) + 10 * grade(D) + grade(E);
        for (int32_t i = 0; i < int32_t(std::size(young_codes)); ++i)
            if (young_codes[i] == code) category = TEXT_PERSONALITY_YOUNG_FIRST + i;
    } else {
        category = category_of_type(get_clubhouse_type());
    }
    std::vector<const char*> good, bad;
    if (category == 0) {
        if (D >= 120 && E > 50)
            good.push_back(D >= 175 ? pick(s1, " has good leadership skills", " is a team leader",
                                           " is seen as a leader in the clubhouse")
                                    : pick(s1, " shows some leadership", " is somewhat of a leader",
                                           " is considered one of the team leaders"));
        if (I >= 120)
            good.push_back(I >= 175
                               ? pick(s2, " is extremely intelligent", " is really bright", " is very sharp")
                               : pick(s2, " knows the game pretty well", " is pretty smart",
                                      " has a good head on his shoulders"));
        if (E >= 120)
            good.push_back(E >= 175 ? pick(s3, " has an exceptional work ethic", " works as hard as anyone",
                                           " is an extremely hard worker")
                                    : pick(s3, " has a good work ethic", " puts in long hours",
                                           " never shows any lack of effort"));
        if (G >= 175 && D < 100)
            bad.push_back(pick(s1, " has a me-first attitude", " cares more about himself than the team",
                               " is often regarded as a selfish player"));
        if (I <= 30)
            bad.push_back(pick(t2, " is not very bright", " has trouble keeping up", " isn't very smart"));
        if (E <= 50)
            bad.push_back(pick(t1, " has a questionable work ethic", " often shows a lack of effort",
                               " dogs it too often"));
        if (good.empty() && bad.empty()) category = TEXT_PERSONALITY_ORDINARY;
    }
    if (category != 0) {
        out = get_text_engine().get_category_text(category, this, SUBJECT_PERSON, nullptr, SUBJECT_NONE,
                                                  nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, nullptr,
                                                  SUBJECT_NONE, nullptr, SUBJECT_NONE, s2);
        return;
    }
    std::string text = "%n" + joined(good);
    if (!bad.empty()) text += (good.empty() ? "" : ", but he") + joined(bad);
    if (bad.size() == 3)
        text += ". %m is not well-liked by his teammates or coaches.";
    else if (!bad.empty() || good.size() < 2)
        text += ".";
    else
        text += pick(t2, ". %m gets along with everyone.", ". %m is well-respected by his teammates.",
                     ". %m is popular in the clubhouse.");
    const char* name = get_last_name();
    const std::string last = name ? name : "";
    const bool he_first = t1 % 3 == 1;
    replace_first(text, "%n", he_first ? std::string("He") : last);
    replace_first(text, "%m", he_first ? last : std::string("He"));
    out.assign(text.c_str());
}

int32_t PLAYER::get_durability_class() const {
    const int32_t p = prone_overall;
    if (pro_service_years > 9) {
        if (p <= 5) return 1;
        if (p >= 180) return 5;
    }
    return p <= 30 ? 2 : p <= 120 ? 3 : 4;
}

void PLAYER::get_durability_text(QELM_STRING& out) const {
    static const char* const words[] = {"Iron Man ", "Durable ", "Normal", "Fragile ", "Wrecked "};
    out.assign(words[get_durability_class() - 1]);
}
