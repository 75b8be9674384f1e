// Token fields of the working statistics records of the first person: each statistic as a
// number, as a number with its word ("3 home runs", "no walks") or as a rate. The caller chooses
// the season, split or game by filling the records before it asks for the text.
#include <cstdio>
#include <vector>

#include "number_text.h"
#include "player.h"
#include "random.h"
#include "text_category.h"
#include "text_fields.h"

namespace {

enum STAT_FORMAT : int32_t {
    STAT_COUNT,     // "%d"; the word form counts with singular and plural
    STAT_RATE,      // format_decimal_string with `decimals`
    STAT_WAR,       // "%.1f"
    STAT_INNINGS,   // whole innings, "." and the outs when there are any
    STAT_AT_BATS,   // its own word forms ("1 at-bat", "no at-bats")
    STAT_RBI,       // the word form may read "RBI"
    STAT_SAME_WORD, // the plural for every count but 0 ("1 runners thrown out")
    STAT_SHARE,     // a stored share written as a percentage, 1 decimal
};

struct STAT_ROW {
    const char* name;
    double (*value)(const PLAYER& p);
    STAT_FORMAT format;
    int32_t decimals;
    const char* singular; // null: no word form
    const char* plural;   // null: the singular and "s"
};

#define B(member) [](const PLAYER& p) { return double(p.work_batting().member); }
#define F(member) [](const PLAYER& p) { return double(p.work_fielding().member); }
#define P(member) [](const PLAYER& p) { return double(p.work_pitching().member); }

const STAT_ROW batting_rows[] = {
    {"war", B(war), STAT_WAR, 1, nullptr, nullptr},
    {"ab", B(ab), STAT_AT_BATS, 0, "at-bat", "at-bats"},
    {"avg", B(avg), STAT_RATE, 3, nullptr, nullptr},
    {"bb", B(bb), STAT_COUNT, 0, "walk", "walks"},
    {"ci", B(ci), STAT_COUNT, 0, "catcher interference", nullptr},
    {"cs", B(cs), STAT_COUNT, 0, "caught stealing", nullptr},
    {"d", B(d), STAT_COUNT, 0, "double", nullptr},
    {"ebh", B(ebh), STAT_COUNT, 0, "extra-base hit", nullptr},
    {"g", B(g), STAT_COUNT, 0, "game", nullptr},
    {"gdp", B(gdp), STAT_COUNT, 0, "grounded into double play", nullptr},
    {"gs", B(gs), STAT_COUNT, 0, "game started", "games started"},
    {"h", B(h), STAT_COUNT, 0, "hit", nullptr},
    {"hp", B(hp), STAT_COUNT, 0, "hit by pitch", nullptr},
    {"hr", B(hr), STAT_COUNT, 0, "home run", nullptr},
    {"ibb", B(ibb), STAT_COUNT, 0, "intentional walk", nullptr},
    {"iso", B(iso), STAT_RATE, 3, nullptr, nullptr},
    {"k", B(k), STAT_COUNT, 0, "strikeout", nullptr},
    {"obp", B(obp), STAT_RATE, 3, nullptr, nullptr},
    {"ops", B(ops), STAT_RATE, 3, nullptr, nullptr},
    {"pa", B(pa), STAT_COUNT, 0, "plate appearance", nullptr},
    {"pitches", B(pitches_seen), STAT_COUNT, 0, "pitche seen", "pitches seen"},
    {"r", B(r), STAT_COUNT, 0, "run", nullptr},
    {"rbi", B(rbi), STAT_RBI, 0, "run batted in", "runs batted in"},
    {"rc", B(rc), STAT_RATE, 2, nullptr, nullptr},
    {"rc27", B(rc27), STAT_RATE, 2, nullptr, nullptr},
    {"s", B(s), STAT_COUNT, 0, "single", nullptr},
    {"sb", B(sb), STAT_COUNT, 0, "stolen base", nullptr},
    {"sbp", B(sbp), STAT_RATE, 1, nullptr, nullptr},
    {"sf", B(sf), STAT_COUNT, 0, "sacrifice fly", "sacrifice flies"},
    {"sh", B(sh), STAT_COUNT, 0, "sacrifice hit", "sacrifice hits"},
    {"slg", B(slg), STAT_RATE, 3, nullptr, nullptr},
    {"t", B(t), STAT_COUNT, 0, "triple", nullptr},
    {"woba", B(woba), STAT_RATE, 3, nullptr, nullptr},
    {"tb", B(tb), STAT_COUNT, 0, "total base", nullptr},
};

const STAT_ROW fielding_rows[] = {
    {"a", F(a), STAT_COUNT, 0, "assist", nullptr},
    {"cera", F(cera), STAT_RATE, 2, nullptr, nullptr},
    {"dp", F(dp), STAT_COUNT, 0, "double play", nullptr},
    {"e", F(e), STAT_COUNT, 0, "error", nullptr},
    {"g", F(g), STAT_COUNT, 0, "game", nullptr},
    {"gs", F(gs), STAT_COUNT, 0, "game started", "games started"},
    {"ip", F(ip), STAT_INNINGS, 0, " innings played", nullptr},
    {"pb", F(pb), STAT_COUNT, 0, "passed ball", nullptr},
    {"pct", F(pct), STAT_RATE, 3, nullptr, nullptr},
    {"po", F(po), STAT_COUNT, 0, "putout", nullptr},
    {"range", F(range), STAT_RATE, 2, nullptr, nullptr},
    {"rto", F(rto), STAT_SAME_WORD, 0, "runners thrown out", nullptr},
    {"rtop", F(rtop), STAT_RATE, 2, nullptr, nullptr},
    {"sba", F(sba), STAT_COUNT, 0, "stolen base attempt", nullptr},
    {"tc", F(tc), STAT_COUNT, 0, "total chance", nullptr},
};

const STAT_ROW pitching_rows[] = {
    {"war", P(war), STAT_WAR, 1, nullptr, nullptr},
    {"ab", P(ab), STAT_COUNT, 0, "at bat", nullptr},
    {"avg", P(avg), STAT_RATE, 3, nullptr, nullptr},
    {"babip", P(babip), STAT_RATE, 3, nullptr, nullptr},
    {"bb", P(bb), STAT_COUNT, 0, "walk", "walks"},
    {"bb9", P(bb9), STAT_RATE, 2, nullptr, nullptr},
    {"bf", P(bf), STAT_COUNT, 0, "batter faced", "batters faced"},
    {"bk", P(bk), STAT_COUNT, 0, "balk", nullptr},
    {"bs", P(bs), STAT_COUNT, 0, "blown save", nullptr},
    {"bsvp", P(bsvp), STAT_RATE, 1, nullptr, nullptr},
    {"fip", P(fip), STAT_RATE, 2, nullptr, nullptr},
    {"cg", P(cg), STAT_COUNT, 0, "complete game", nullptr},
    {"cs", P(cs), STAT_COUNT, 0, "caught stealing", nullptr},
    {"da", P(da), STAT_COUNT, 0, "double", nullptr},
    {"dp", P(dp), STAT_COUNT, 0, "double play", nullptr},
    {"er", P(er), STAT_COUNT, 0, "earned run", nullptr},
    {"era", P(era), STAT_RATE, 2, nullptr, nullptr},
    {"fb", P(fb), STAT_COUNT, 0, "fly ball", nullptr},
    {"g", P(g), STAT_COUNT, 0, "game", nullptr},
    {"gb", P(gb), STAT_COUNT, 0, "ground ball", nullptr},
    {"gbfbp", P(gbfbp), STAT_RATE, 1, nullptr, nullptr},
    {"gf", P(gf), STAT_COUNT, 0, "game finished", "games finished"},
    {"gs", P(gs), STAT_COUNT, 0, "game started", "games started"},
    {"h9", P(h9), STAT_RATE, 2, nullptr, nullptr},
    {"ha", P(ha), STAT_COUNT, 0, "hit", nullptr},
    {"hld", P(hld), STAT_COUNT, 0, "hold", nullptr},
    {"hp", P(hp), STAT_SAME_WORD, 0, "hit batsmen", nullptr},
    {"hr9", P(hr9), STAT_RATE, 2, nullptr, nullptr},
    {"hra", P(hra), STAT_COUNT, 0, "home run", nullptr},
    {"ip", P(ip), STAT_INNINGS, 0, " innings", nullptr},
    {"iw", P(iw), STAT_COUNT, 0, "intentional walk", nullptr},
    {"k", P(k), STAT_COUNT, 0, "strikeout", nullptr},
    {"k9", P(k9), STAT_RATE, 2, nullptr, nullptr},
    {"kbb", P(kbb), STAT_RATE, 2, nullptr, nullptr},
    {"l", P(l), STAT_COUNT, 0, "loss", "losses"},
    {"obp", P(obp), STAT_RATE, 3, nullptr, nullptr},
    {"ops", P(ops), STAT_RATE, 3, nullptr, nullptr},
    {"pi", P(pi), STAT_COUNT, 0, "pitch", "pitches"},
    {"pig", P(pig), STAT_RATE, 1, nullptr, nullptr},
    {"qs", P(qs), STAT_COUNT, 0, "quality start", nullptr},
    {"qsp", P(qsp), STAT_RATE, 1, nullptr, nullptr},
    {"r", P(r), STAT_COUNT, 0, "run", nullptr},
    {"r9", P(r9), STAT_RATE, 2, nullptr, nullptr},
    {"ra", P(ra), STAT_COUNT, 0, "relief appearance", nullptr},
    {"s", P(s), STAT_COUNT, 0, "save", nullptr},
    {"sa", P(sa), STAT_COUNT, 0, "single", nullptr},
    {"sb", P(sb), STAT_COUNT, 0, "stolen base", nullptr},
    {"sf", P(sf), STAT_COUNT, 0, "sacrifice fly", "sacrifice flies"},
    {"sh", P(sh), STAT_COUNT, 0, "sacrifice hit", nullptr},
    {"sho", P(sho), STAT_COUNT, 0, "shutout", nullptr},
    {"slg", P(slg), STAT_RATE, 3, nullptr, nullptr},
    {"svo", P(svo), STAT_COUNT, 0, "save opportunity", "save opportunities"},
    {"svp", P(svp), STAT_SHARE, 1, nullptr, nullptr},
    {"ta", P(ta), STAT_COUNT, 0, "triple", nullptr},
    {"tb", P(tb), STAT_COUNT, 0, "total base", nullptr},
    {"w", P(w), STAT_COUNT, 0, "win", nullptr},
    {"whip", P(whip), STAT_RATE, 2, nullptr, nullptr},
    {"winp", P(winp), STAT_RATE, 1, nullptr, nullptr},
    {"wp", P(wp), STAT_COUNT, 0, "wild pitch", "wild pitches"},
};

#undef B
#undef F
#undef P

std::string number_with_word(int32_t count, const STAT_ROW& row) {
    const std::string plural = row.plural ? row.plural : std::string(row.singular) + "s";
    if (count == 1) return "1 " + std::string(row.singular);
    if (count == 0) return "no " + plural;
    return std::to_string(count) + " " + plural;
}

std::string innings_text(int32_t whole, int32_t outs) {
    std::string out = std::to_string(whole);
    if (outs > 0) out += "." + std::to_string(outs);
    return out;
}

// The value of a row in its plain or word form. Innings read the partial outs beside them.
void write_stat(const PLAYER& p, const STAT_ROW& row, bool word, bool pitching, std::string& out) {
    const double value = row.value(p);
    const int32_t count = int32_t(value);
    switch (row.format) {
    case STAT_WAR: {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        out = text;
        return;
    }
    case STAT_RATE:
        out = format_decimal_string(value, row.decimals).c_str();
        return;
    case STAT_SHARE:
        out = format_decimal_string(value * 100, 1).c_str();
        return;
    case STAT_INNINGS:
        out = innings_text(count, pitching ? p.work_pitching().ipf : p.work_fielding().ipf);
        if (word) out += row.singular;
        return;
    case STAT_AT_BATS:
        if (!word)
            out = std::to_string(count);
        else
            out = count == 0 ? "no at-bats" : count == 1 ? "1 at-bat" : std::to_string(count) + " at-bats";
        return;
    case STAT_SAME_WORD:
        if (!word)
            out = std::to_string(count);
        else
            out = (count == 0 ? std::string("no") : std::to_string(count)) + " " + row.singular;
        return;
    case STAT_RBI:
        if (!word) {
            out = std::to_string(count);
            return;
        }
        out = number_with_word(count, row);
        if (random_coin_flip()) out = (count == 0 ? std::string("no") : std::to_string(count)) + " RBI";
        return;
    case STAT_COUNT:
        out = word ? number_with_word(count, row) : std::to_string(count);
        return;
    }
}

struct STAT_FAMILY {
    const char* prefix;
    const STAT_ROW* rows;
    int32_t row_count;
    bool pitching;
};

template <size_t N>
constexpr int32_t count_rows(const STAT_ROW (&)[N]) {
    return int32_t(N);
}

const STAT_FAMILY batting_family{"batting ", batting_rows, count_rows(batting_rows), false};
const STAT_FAMILY fielding_family{"fielding ", fielding_rows, count_rows(fielding_rows), false};
const STAT_FAMILY pitching_family{"pitching ", pitching_rows, count_rows(pitching_rows), true};

// Rows are numbered twice: 2r the plain form, 2r + 1 the word form.
template <const STAT_FAMILY& FAMILY>
void produce_stat(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD& field, std::string& out) {
    const PLAYER* p = person_as_player(s);
    if (!p) return;
    write_stat(*p, FAMILY.rows[field.row / 2], field.row % 2 == 1, FAMILY.pitching, out);
}

template <const STAT_FAMILY& FAMILY>
const std::vector<TEXT_FIELD>& family_fields() {
    static const std::vector<TEXT_FIELD> fields = [] {
        static std::vector<std::string> names;
        names.reserve(size_t(FAMILY.row_count) * 2);
        std::vector<TEXT_FIELD> built;
        for (int32_t r = 0; r < FAMILY.row_count; ++r) {
            names.push_back(std::string(FAMILY.prefix) + FAMILY.rows[r].name);
            built.push_back({names.back().c_str(), produce_stat<FAMILY>, 0, 2 * r});
            if (FAMILY.rows[r].singular) {
                names.push_back(std::string(FAMILY.prefix) + FAMILY.rows[r].name + " word");
                built.push_back({names.back().c_str(), produce_stat<FAMILY>, 0, 2 * r + 1});
            }
        }
        return built;
    }();
    return fields;
}

} // namespace

const TEXT_RESOLVER batting_resolver{"batting",
                                     SUBJECT_PERSON,
                                     0,
                                     family_fields<batting_family>().data(),
                                     int32_t(family_fields<batting_family>().size()),
                                     UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER fielding_resolver{"fielding",
                                      SUBJECT_PERSON,
                                      0,
                                      family_fields<fielding_family>().data(),
                                      int32_t(family_fields<fielding_family>().size()),
                                      UNKNOWN_GIVES_TOKEN};
const TEXT_RESOLVER pitching_resolver{"pitching",
                                      SUBJECT_PERSON,
                                      0,
                                      family_fields<pitching_family>().data(),
                                      int32_t(family_fields<pitching_family>().size()),
                                      UNKNOWN_GIVES_TOKEN};
