// Token fields of the game in progress: the people on the field, the count, outs, score and
// inning in several word forms, the pitch and where it crossed the plate, and the batted ball.
// Many fields draw among synonyms so the same situation reads differently from text to text.
#include "enum_text.h"
#include "game_text_context.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "text_category.h"
#include "text_engine.h"
#include "text_fields.h"

int32_t GAME_TEXT_CONTEXT::count_runners() const {
    return (runners[0] ? 1 : 0) + (runners[1] ? 1 : 0) + (runners[2] ? 1 : 0);
}

PLAYER* GAME_TEXT_CONTEXT::get_fielder(int32_t position) const {
    return position >= 1 && position <= 9 ? fielders[position] : nullptr;
}

namespace {

const GAME_TEXT_CONTEXT* as_game(const void* s) {
    return static_cast<const GAME_TEXT_CONTEXT*>(s);
}

const char* either(const char* a, const char* b) {
    return random_coin_flip() ? a : b;
}

std::string last_name(const PLAYER* p) {
    return p && p->get_last_name() ? p->get_last_name() : "";
}

// Fields that name a player on the field, by the player they read.
template <PLAYER* (*WHO)(const GAME_TEXT_CONTEXT&)>
void game_last_name(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = last_name(WHO(*as_game(s)));
}
PLAYER* pitcher(const GAME_TEXT_CONTEXT& g) {
    return g.pitcher;
}
PLAYER* batter(const GAME_TEXT_CONTEXT& g) {
    return g.batter;
}
template <int32_t POSITION>
PLAYER* fielder(const GAME_TEXT_CONTEXT& g) {
    return g.get_fielder(POSITION);
}
template <int32_t BASE>
PLAYER* runner(const GAME_TEXT_CONTEXT& g) {
    return g.runners[BASE];
}
PLAYER* fielded_by(const GAME_TEXT_CONTEXT& g) {
    return g.get_fielder(g.fielded_by);
}
PLAYER* outfielder(const GAME_TEXT_CONTEXT& g) {
    return g.get_fielder(g.outfielder);
}
PLAYER* second_fielder(const GAME_TEXT_CONTEXT& g) {
    return g.get_fielder(g.second_fielder);
}

void batter_first(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const PLAYER* b = as_game(s)->batter;
    if (b && b->get_first_name()) out = b->get_first_name();
}
void batter_full(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    if (const PLAYER* b = as_game(s)->batter) out = b->get_name(false);
}
void fielder_position(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    if (fielded_by(*as_game(s))) out = position_word(as_game(s)->fielded_by);
}

void batter_position_text(const GAME_TEXT_CONTEXT& g, std::string& out) {
    if (!g.batter) return;
    out = g.batter->game_position > 10 ? "pinch hitter" : position_word(g.batter->game_position);
}
void batter_position(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    batter_position_text(*as_game(s), out);
}

template <bool AT_BAT, bool NICK>
void side_team(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    const int32_t side = AT_BAT ? g.batting_side : g.fielding_side;
    if (side < 0 || side > 1 || !g.teams[side]) return;
    out = NICK ? g.teams[side]->nickname.c_str() : g.teams[side]->name.c_str();
}
void ballpark(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_game(s)->park_name;
}
void defense_award(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = as_game(s)->league ? as_game(s)->league->defense_award_name.c_str() : "Gold Glove Award";
}
void homerun_distance(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_game(s)->home_run_distance) + " feet";
}

void score(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const int32_t a = as_game(s)->runs[0], b = as_game(s)->runs[1];
    out = std::to_string(a > b ? a : b) + "-" + std::to_string(a > b ? b : a);
}
template <bool LEAD>
void run_differential(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    const int32_t side = g.batting_side == 1 ? 1 : 0;
    int32_t d = int32_t(g.runs[side]) - int32_t(g.runs[1 - side]);
    if (!LEAD) d = -d;
    out = std::to_string(d) + (d == 1 ? " run" : " runs");
}
template <bool LONG>
void inning_order(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    static const char* const words[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth",  "tenth"};
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    if (LONG && g.inning == 0) return; // no inning 0 to name
    out = g.batting_side == 1 ? "bottom of the " : "top of the ";
    if (LONG && g.inning >= 1 && g.inning <= 10)
        out += words[g.inning - 1];
    else
        out += ordinal_to_text(g.inning);
}

// The count and outs: a number, or the word of the current value from a row of four (an
// empty word outside the row gives an empty text).
struct COUNT_ROW {
    const char* name;
    int32_t which; // 0 balls, 1 strikes, 2 outs
    int32_t add;
    int32_t form; // 0 number, 1 words of the row, 2 ordinal
    const char* words[4];
};

const COUNT_ROW count_rows[] = {
    {"game balls", 0, 0, 0, {}},
    {"game balls word", 0, 0, 1, {"0 balls", "1 ball", "2 balls", "3 balls"}},
    {"game balls long", 0, 0, 1, {"no", "one", "two", "three"}},
    {"game balls long word", 0, 0, 1, {"no balls", "one ball", "two balls", "three balls"}},
    {"game balls+1", 0, 1, 0, {}},
    {"game balls+1 long", 0, 0, 1, {"one", "two", "three", "four"}},
    {"game balls+1 order", 0, 1, 2, {}},
    {"game balls+1 order long", 0, 0, 1, {"first", "second", "third", "fourth"}},
    {"game strikes", 1, 0, 0, {}},
    {"game strikes word", 1, 0, 1, {"0 strikes", "1 strike", "2 strikes", "3 strikes"}},
    {"game strikes long", 1, 0, 1, {"no", "one", "two", "three"}},
    {"game strikes long word", 1, 0, 1, {"no strikes", "one strike", "two strikes", "three strikes"}},
    {"game strikes+1", 1, 1, 0, {}},
    {"game strikes+1 long", 1, 0, 1, {"one", "two", "three", "four"}},
    {"game strikes+1 order", 1, 1, 2, {}},
    {"game strikes+1 order long", 1, 0, 1, {"first", "second", "third", "fourth"}},
    {"game outs", 2, 0, 0, {}},
    {"game outs word", 2, 0, 1, {"0 outs", "1 out", "2 outs", "3 outs"}},
    {"game outs long", 2, 0, 1, {"no one", "one", "two", "three"}},
    {"game outs long word", 2, 0, 1, {"no outs", "one out", "two outs", "three outs"}},
    {"game outs order long", 2, 0, 1, {"", "first", "second", "third"}},
    {"game outs+1", 2, 1, 0, {}},
    {"game outs+1 long", 2, 0, 1, {"one", "two", "three", ""}},
    {"game outs+1 order", 2, 1, 2, {}},
    {"game outs+1 order long", 2, 0, 1, {"first", "second", "third", ""}},
    {"game outs+1 long word", 2, 0, 1, {"one out", "two outs", "three outs", ""}},
    {"game outs+2", 2, 2, 0, {}},
    {"game outs+2 order", 2, 2, 2, {}},
    {"game outs+2 order long", 2, 0, 1, {"second", "third", "", ""}},
    {"game outs+2 long", 2, 0, 1, {"two", "three", "", ""}},
    {"game outs+2 long word", 2, 0, 1, {"two outs", "three outs", "", ""}},
};

void count_field(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD& field, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    const COUNT_ROW& row = count_rows[field.row];
    const int32_t value = row.which == 0 ? g.balls : row.which == 1 ? g.strikes : g.outs;
    if (row.form == 0)
        out = std::to_string(value + row.add);
    else if (row.form == 2)
        out = ordinal_to_text(value + row.add);
    else if (value >= 0 && value <= 3 && row.words[value])
        out = row.words[value];
}

void runners_text(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    const bool on[3] = {g.runners[0] != nullptr, g.runners[1] != nullptr, g.runners[2] != nullptr};
    if (!on[0] && !on[1] && !on[2]) {
        out = "bases empty";
        return;
    }
    if (on[0] && on[1] && on[2]) {
        out = "bases loaded";
        return;
    }
    static const char* const bases[] = {"1st", "2nd", "3rd"};
    out = "runner on ";
    bool first = true;
    for (int32_t b = 0; b < 3; ++b) {
        if (!on[b]) continue;
        if (!first) out += " and ";
        out += bases[b];
        first = false;
    }
}

void pitch_name(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    static const char* const names[] = {"fastball",    "slider",   "curveball",     "screwball",
                                        "forkball",    "changeup", "sinker",        "splitter",
                                        "knuckleball", "cutter",   "circle change", "knuckle curve"};
    const int32_t type = as_game(s)->pitch_type;
    out = type >= 1 && type <= 12 ? names[type - 1] : "-";
}
void pitch_speed(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    out = std::to_string(as_game(s)->pitch_speed) + " mph";
}

} // namespace

// The catalogue category that describes a pitch type; 0 for none.
int32_t pitch_description_category(int32_t type, int32_t speed) {
    switch (type) {
    case 1:
        return speed > 95 ? 315 : 314;
    case 2:
        return 318;
    case 3:
        return 316;
    case 4:
        return 321;
    case 5:
    case 8:
        return 320;
    case 6:
        return 317;
    case 7:
        return 319;
    case 9:
        return 322;
    case 10:
        return 323;
    case 11:
        return 324;
    case 12:
        return 325;
    default:
        return 0;
    }
}

std::string pitch_location_text(int32_t v, int32_t h, bool hits_left) {
    if (v < 0 || v > 7 || h < 0 || h > 6) return "";
    if (v == 0) return "in the dirt";
    const bool outer = h <= 1 || h >= 5;
    const bool near = hits_left ? h <= 1 : h >= 5;
    if (h == 3) {
        switch (v) {
        case 1:
            return "very low";
        case 2:
            return "low";
        case 3:
            return "at the knees";
        case 4:
            return random_1_to_n(2) == 1 ? "down the middle" : "right down the middle";
        case 5:
            return either("at the letters", "down the middle, belt-high");
        case 6:
            return "high";
        default:
            return "very high";
        }
    }
    if (!outer) {
        const bool near_centre = (h == 2 && hits_left) || (h == 4 && !hits_left);
        switch (v) {
        case 1:
            return "very low";
        case 2:
            return "low";
        case 3:
            return near_centre ? "knee high on the inside corner" : "knee high on the outside corner";
        case 4:
            return near_centre ? "on the inside corner" : "on the outside corner";
        case 5:
            return near_centre ? "letter high on the inside corner" : "letter high on the outside corner";
        case 6:
            return "high";
        default:
            return "very high";
        }
    }
    if (v <= 2) {
        if (near) return "low and inside";
        return hits_left ? "low and outside" : either("low and outside", "low and away");
    }
    if (v <= 5) {
        if (h == 0 || h == 6) return near ? "way inside" : "way outside";
        if (near) return "inside";
        if (h == 1 && v == 3 && !hits_left) return random_coin_flip() ? "outside" : either("wide", "away");
        return either("outside", "away");
    }
    if (v == 6) return near ? "high and tight" : either("high and outside", "high and away");
    return near ? "very high and tight" : either("very high and outside", "high and away");
}

std::string flyball_location_text(int32_t depth, int32_t direction, int32_t outcome) {
    std::string prefix;
    if (depth == 0)
        prefix = "short ";
    else if (depth == 1)
        prefix = either("shallow ", "short ");
    else if (depth == 3 || depth == 4)
        prefix = "deep ";
    else if (depth != 2)
        return "";
    std::string text;
    switch (direction) {
    case 0:
        text = "down the left field line";
        break;
    case 1:
        text = "to xleft field";
        break;
    case 2:
        text =
            depth >= 3 && random_coin_flip() && outcome != 9 ? "to the gap in left" : "to xleft-center field";
        break;
    case 3:
        text = "to xcenter field";
        break;
    case 4:
        text = depth >= 3 && random_coin_flip() && outcome != 9 ? "to the gap in right"
                                                                : "to xright-center field";
        break;
    case 5:
        text = "to xright field";
        break;
    case 6:
        // The mirror of direction 0.
        text = "down the right field line";
        break;
    default:
        return "";
    }
    const size_t x = text.find('x');
    if (x != std::string::npos) text.replace(x, 1, prefix);
    return text;
}

std::string groundball_location_text(int32_t spot, int32_t zone, int32_t grade) {
    switch (spot) {
    case 0:
        return "to the right side of the mound";
    case 1:
    case 3:
        return "toward the mound";
    case 2:
        return "to the left side of the mound";
    case 4:
    case 5:
        return "down the first base line";
    case 6:
    case 7:
        return "down the third base line";
    case 8:
    case 9:
    case 10:
    case 11:
        return "in front of the plate";
    default:
        break;
    }
    switch (zone) {
    case 1:
        return either("down the third base line", "toward the bag at third");
    case 2:
        return either("toward third", "to the left side");
    case 3:
        if (random_coin_flip() || grade == 0) return "to the left side";
        return either("toward the hole on the left side", "between third and short");
    case 4:
        return random_1_to_n(3) == 1 ? "toward short" : "to the left side";
    case 5: {
        const int32_t r = random_1_to_n(3);
        return r == 1 ? "up the middle" : r == 2 ? "straight up the middle" : "back up the middle";
    }
    case 6:
        return random_1_to_n(3) == 1 ? "toward second" : "to the right side";
    case 7:
        if (random_coin_flip() || grade == 0) return "to the right side";
        return either("toward the hole on the right side", "between first and second");
    case 8:
        return either("toward first", "to the right side");
    default:
        return either("down the first base line", "toward the bag at first");
    }
}

namespace {

void pitch_description(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const int32_t category = pitch_description_category(as_game(s)->pitch_type, as_game(s)->pitch_speed);
    if (category == 0) return;
    out = get_text_engine().get_category_text(category, s, SUBJECT_GAME).c_str();
}
void pitch_location(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    out = pitch_location_text(g.pitch_v_zone, g.pitch_h_zone, g.batter_hits_left != 0);
}
void flyball_depth(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const int32_t depth = as_game(s)->fly_ball_depth;
    if (depth == 0)
        out = "short";
    else if (depth == 1)
        out = either("shallow", "short");
    else if (depth == 3 || depth == 4)
        out = "deep";
}
void flyball_location(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    out = flyball_location_text(g.fly_ball_depth, g.fly_ball_direction, g.outcome);
}
void ball_direction(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    switch (g.fly_ball_direction) {
    case 0:
    case 1:
        out = "left";
        break;
    case 5:
    case 6:
        out = "right";
        break;
    case 2:
        out = g.fielded_by <= 7 ? "left" : "center";
        break;
    case 4:
        out = g.fielded_by == 9 || g.fielded_by < 7 ? "right" : "center";
        break;
    default:
        out = "center";
        break;
    }
}
void groundball_location(const TEXT_CATEGORY&, const void* s, const TEXT_FIELD&, std::string& out) {
    const GAME_TEXT_CONTEXT& g = *as_game(s);
    out = groundball_location_text(g.landing_spot, g.ground_ball_zone, g.grade);
}

std::vector<TEXT_FIELD> build_game_fields() {
    std::vector<TEXT_FIELD> fields = {
        {"game pitcher", game_last_name<pitcher>, 0},
        {"game batter", game_last_name<batter>, 0},
        {"game batter first name", batter_first, 0},
        {"game batter full name", batter_full, 0},
        {"game catcher", game_last_name<fielder<2>>, 0},
        {"game firstbase", game_last_name<fielder<3>>, 0},
        {"game secondbase", game_last_name<fielder<4>>, 0},
        {"game thirdbase", game_last_name<fielder<5>>, 0},
        {"game shortstop", game_last_name<fielder<6>>, 0},
        {"game leftfield", game_last_name<fielder<7>>, 0},
        {"game centerfield", game_last_name<fielder<8>>, 0},
        {"game rightfield", game_last_name<fielder<9>>, 0},
        {"game base1", game_last_name<runner<0>>, 0},
        {"game base2", game_last_name<runner<1>>, 0},
        {"game base3", game_last_name<runner<2>>, 0},
        {"game fielder", game_last_name<fielded_by>, 0},
        {"game fielder position", fielder_position, 0},
        {"game fielder of", game_last_name<outfielder>, 0},
        {"game fielder2", game_last_name<second_fielder>, 0},
        {"game batter position", batter_position, 0},
        {"game teamab", side_team<true, false>, 0},
        {"game teamdef", side_team<false, false>, 0},
        {"game teamab nick", side_team<true, true>, 0},
        {"game teamdef nick", side_team<false, true>, 0},
        {"game ballpark", ballpark, 0},
        {"game fielding award", defense_award, 0},
        {"game defenseaward", defense_award, 0},
        {"game homerun distance", homerun_distance, 0},
        {"game score", score, 0},
        {"game run differential lead", run_differential<true>, 0},
        {"game run differential trail", run_differential<false>, 0},
        {"game inning order", inning_order<false>, 0},
        {"game inning order long", inning_order<true>, 0},
        {"game runners", runners_text, 0},
        {"game pitch", pitch_name, 0},
        {"game pitch speed", pitch_speed, 0},
        {"game pitch description", pitch_description, 0},
        {"game pitch location", pitch_location, 0},
        {"game flyball depth", flyball_depth, 0},
        {"game flyball location", flyball_location, 0},
        {"game ball direction", ball_direction, 0},
        {"game groundball location", groundball_location, 0},
    };
    for (int32_t r = 0; r < int32_t(sizeof count_rows / sizeof count_rows[0]); ++r)
        fields.push_back({count_rows[r].name, count_field, 0, r});
    return fields;
}

const std::vector<TEXT_FIELD>& game_fields() {
    static const std::vector<TEXT_FIELD> fields = build_game_fields();
    return fields;
}

} // namespace

const TEXT_RESOLVER game_resolver{
    "game", SUBJECT_GAME, 0, game_fields().data(), int32_t(game_fields().size()), UNKNOWN_GIVES_TOKEN};

// The batter's position in the game, for the resolver of other fields.
void game_batter_position_text(const void* game, std::string& out) {
    if (game) batter_position_text(*as_game(game), out);
}
