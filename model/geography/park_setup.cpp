// Giving a park its generated values: the set-up for a team, the simple defaults, the weather
// from the weather table, the default picture coordinates, the pictures and the 3D model.
#include <strings.h>

#include <cstring>

#include "database.h"
#include "database_records.h"
#include "folder.h"
#include "geography.h"
#include "league.h"
#include "number_text.h"
#include "park.h"
#include "random.h"
#include "school_weather.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

int32_t roll(int32_t n) {
    return random_1_to_n(n);
}

// True one time in n.
bool chance_one_in(int32_t n) {
    return int32_t(qelm_rand() / 32767.0 * n) == 0;
}

struct PARK_NAME {
    const char* nickname;
    const char* park;
};

constexpr PARK_NAME real_park_names[] = {
    {"Giants", "AT&T Park"},
    {"Angels", "Angel Stadium of Anaheim"},
    {"Cardinals", "Busch Stadium"},
    {"Diamondbacks", "Chase Field"},
    {"Mets", "Citi Field"},
    {"Phillies", "Citizens Bank Park"},
    {"Rockies", "Colorado Field"},
    {"Tigers", "Comerica Park"},
    {"Dodgers", "Dodger Stadium"},
    {"Red Sox", "Fenway Park"},
    {"Rangers", "Globe Life Park in Arlington"},
    {"Reds", "Great American Ball Park"},
    {"Royals", "Kauffman Stadium"},
    {"Marlins", "Marlins Park"},
    {"Brewers", "Miller Park"},
    {"Astros", "Minute Maid Park"},
    {"Nationals", "Nationals Park"},
    {"Athletics", "O.co Coliseum"},
    {"Orioles", "Oriole Park at Camden Yards"},
    {"Padres", "PETCO Park"},
    {"Pirates", "PNC Park"},
    {"Indians", "Progressive Field"},
    {"Blue Jays", "Rogers Centre"},
    {"Mariners", "Safeco Field"},
    {"Twins", "Target Field"},
    {"Rays", "Tropicana Field"},
    {"Braves", "Turner Field"},
    {"White Sox", "U.S. Cellular Field"},
    {"Cubs", "Wrigley Field"},
    {"Yankees", "Yankee Stadium"},
};

// The game's team with that id; null without a game or such a team.
const TEAM* game_team(int32_t team_id) {
    const DATABASE* game = game_database();
    return game && team_id != 0 ? game->get_team(team_id) : nullptr;
}

void generated_name(QELM_STRING& name, const TEAM& team) {
    const char* nickname = team.nickname.c_str();
    const char* team_name = team.name.c_str();
    if (random_coin_flip())
        name.printf("%s Ballpark", nickname);
    else if (random_coin_flip())
        name.printf("Ballpark of %s", team_name);
    else if (random_coin_flip())
        name.printf("%s Grounds", team_name);
    else if (random_coin_flip())
        name.printf("%s Stadium", nickname);
    else if (random_coin_flip())
        name.printf("Field of the %s", nickname);
    else
        name.printf("%s Fields", team_name);
}

void set_default_pictures(PARK& park, const char* field_picture) {
    park.picture.assign(field_picture);
    park.picture_night.assign(field_picture);
    park.picture_diagram.assign("default_diagram.png");
}

// A picture with a ".webp" twin is read from that first; then the picture itself, then the
// default.
bool load_park_picture(WEBP_IMAGE& image, const FOLDER& folder, const QELM_STRING& name,
                       const char* fallback) {
    const char* text = name.c_str();
    const char* dot = text[0] ? std::strchr(text + 1, '.') : nullptr;
    if (dot) {
        QELM_STRING webp;
        webp.assign(text, int32_t(dot - text));
        webp.append(".webp");
        if (folder.file_exists(webp.c_str()) && image.WEBP_IMAGE::load_from_folder(folder, webp.c_str()))
            return true;
    }
    if (!name.is_empty() && image.load(folder, text)) return true;
    return image.load(folder, fallback);
}

} // namespace

void PARK::init_for_team(int32_t team_id, int32_t p, int32_t a, int32_t b, int32_t w,
                         bool reset_coordinates) {
    const TEAM* team = game_team(team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (league && capacity == 0) {
        double v = roll(3) / 100.0 + p * 0.15 + 1.0;
        capacity = round_to_int(v * league->rules_average_attendance);
        capacity -= capacity % 100;
    }
    if (capacity == 0) capacity = 42000;

    int32_t s = roll(3);
    int32_t shape = random_coin_flip() || s == 1 ? 0 : s - 1;
    auto jitter = [] { return (roll(5) - 3) / 100.0; };
    double left_base = a * 0.05 + 0.85, right_base = left_base;
    if (shape == 1) {
        left_base = a * 0.08 + 0.85;
        right_base = a * 0.035 + 0.85;
    } else if (shape == 2) {
        left_base = a * 0.02 + 0.85;
        right_base = a * 0.07 + 0.85;
    }
    double left_average = left_base + jitter();
    double right_average = right_base + jitter();
    double left_home_runs = left_base + jitter();
    double right_home_runs = right_base + jitter();

    auto adj5 = [] { return roll(5) + 5; };
    auto adj7 = [] { return roll(7) + 5; };
    int32_t sign = shape == 1 ? 1 : (shape == 2 ? -1 : 0);
    distances[0] = int16_t(304 + 7 * b + roll(10) + (sign ? sign * adj5() : 0));
    distances[1] = int16_t(335 + 10 * b - 3 * a + roll(10) + (sign ? sign * adj7() : 0));
    distances[2] = int16_t(5 * (73 + 3 * b - a) + roll(10) + (sign ? sign * adj5() : 0));
    distances[3] = int16_t(415 + 5 * b - 3 * a + roll(10));
    distances[4] = int16_t(5 * (72 + 3 * b - a) + roll(10) - (sign ? sign * adj5() : 0));
    distances[5] = int16_t(330 + 10 * b - 3 * a + roll(10) - (sign ? sign * adj7() : 0));
    distances[6] = int16_t(299 + 7 * b + roll(10) - (sign ? sign * adj5() : 0));

    int16_t wall = int16_t(round_to_int(w * 1.5) + 4);
    for (int16_t& height : wall_heights)
        height = wall;
    if (shape != 0) {
        // Shape 1 raises the left walls, shape 2 mirrors it on the right.
        int near_line = shape == 1 ? 0 : 6, near_field = shape == 1 ? 1 : 5, near_gap = shape == 1 ? 2 : 4;
        int far_line = 6 - near_line, far_field = 6 - near_field, far_gap = 6 - near_gap;
        wall_heights[near_line] += 8;
        wall_heights[near_field] += 8;
        if (random_coin_flip()) wall_heights[near_gap] += 4;
        if (random_coin_flip() && w > 2) {
            wall_heights[far_line] -= 3;
            wall_heights[far_field] -= 3;
            if (random_coin_flip()) wall_heights[far_gap] -= int16_t(roll(3));
        }
    }

    double m = (b - 3) * 0.025;
    avg_l = left_average + m;
    avg_r = right_average + m;
    hr_l = left_home_runs - m;
    hr_r = right_home_runs - m;
    if (chance_one_in(4)) {
        wall_heights[3] += int16_t(roll(3) + 3);
        avg_l += 0.01;
        avg_r += 0.01;
        hr_l -= 0.02;
        hr_r -= 0.02;
    }
    d = (roll(10) - 6) / 100.0 + b * 0.066 + 0.8;
    t = (roll(10) - 6) / 100.0 + b * 0.1 + 0.7;
    avg = avg_r * 0.65 + avg_l * 0.35;
    hr = hr_r * 0.65 + hr_l * 0.35;

    if (!name.is_empty()) {
        if (turf) {
            d += 0.15;
            t += 0.25;
        }
    } else {
        int16_t year = world_current_year();
        if (chance_one_in(3) && capacity >= 30000 && year >= 1970)
            type = chance_one_in(3) ? PARK_DOME : PARK_RETRACTABLE_ROOF;
        else
            type = PARK_OPEN;
        if ((chance_one_in(8) && year > 1969) || type == PARK_DOME) {
            turf = 1;
            d += 0.15;
            t += 0.25;
            set_default_pictures(*this, "default_turf.jpg");
        } else {
            set_default_pictures(*this, "default_grass.jpg");
        }
        wind_direction = int16_t(roll(8));
        if (!team) {
            name.assign("Field of Dreams");
            nation_id = 0;
        } else {
            const PARK_NAME* real = nullptr;
            for (const PARK_NAME& entry : real_park_names)
                if (team->nickname.equals(entry.nickname)) real = &entry;
            if (real)
                name.assign(real->park);
            else
                generated_name(name, *team);
        }
    }
    if (reset_coordinates) {
        set_default_coordinates(false);
        set_default_diagram_coordinates();
    }
}

void PARK::set_defaults(int32_t team_id) {
    avg = avg_l = avg_r = d = t = hr = hr_r = hr_l = 1.0;
    wind_direction = int16_t(roll(8));
    static const int16_t default_distances[7] = {320, 340, 385, 405, 370, 330, 315};
    for (int i = 0; i < 7; ++i) {
        distances[i] = default_distances[i];
        wall_heights[i] = 8;
    }
    const TEAM* team = game_team(team_id);
    if (!team) {
        name.assign("Field of Dreams");
        nation_id = 0;
    } else {
        QELM_STRING suffix(name.c_str());
        if (random_coin_flip())
            suffix.assign("Ballpark");
        else if (random_coin_flip())
            suffix.assign("Grounds");
        else if (random_coin_flip())
            suffix.assign("Stadium");
        else if (random_coin_flip())
            suffix.assign("Fields");
        name.printf("%s %s", team->nickname.c_str(), suffix.c_str());
    }
    set_default_pictures(*this, "default_grass.jpg");
    if (const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr) {
        capacity = round_to_int(league->rules_average_attendance * 1.5);
        capacity -= capacity % 1000;
        if (capacity <= 0) {
            const int32_t level = league->league_level;
            if (level == 10)
                capacity = 1000;
            else if (level == 11)
                capacity = 250;
            else
                capacity = level > 0 ? 15000 - 1500 * level : 500;
        }
    } else {
        capacity = 40000;
    }
    set_default_coordinates(false);
    set_default_diagram_coordinates();
}

void PARK::set_weather() {
    if (type == PARK_DOME) {
        for (int month = 0; month < 12; ++month) {
            temperature[month] = 75;
            rain[month] = 0;
        }
        wind = 0;
        wind_direction = 0;
        return;
    }
    wind_direction = int16_t(roll(8));
    const DATABASE* game = game_database();
    if (!game) return;
    const TEAM* team = nullptr;
    for (int32_t i = 0; i < game->teams.get_length() && !team; ++i) {
        const TEAM* candidate = game->teams.get_as<TEAM>(i);
        if (candidate && candidate->park_id == park_id) team = candidate;
    }
    if (!team) return;
    QELM_STRING city_name, state_name;
    GEOGRAPHY* geography = game->world ? game->world->geography : nullptr;
    const CITY* city = geography ? geography->find_city_in_nation(team->city_id, team->nation_id) : nullptr;
    if (city) {
        city_name.assign(city->name.c_str());
        city_name.to_upper();
        state_name.assign(city->state ? city->state->name.c_str() : "");
        state_name.to_upper();
    }
    const PTRARRAY& table = game->weather;
    const WEATHER* taken = nullptr;
    const WEATHER* city_match = nullptr;
    const WEATHER* nation_default = nullptr;
    for (int32_t i = 0; i < table.length && !taken; ++i) {
        const WEATHER* record = table.get_as<WEATHER>(i);
        if (!record || record->nation_id != team->nation_id) continue;
        QELM_STRING w1(record->city_name.c_str()), w2(record->state_name.c_str());
        w1.to_upper();
        w2.to_upper();
        if (w1.is_empty() && w2.is_empty()) {
            nation_default = record;
        } else if (city) {
            bool same_city = strcasecmp(w1.c_str(), city_name.c_str()) == 0;
            bool same_state = w2 == state_name;
            if (same_city && same_state)
                taken = record;
            else if (same_state && w1.is_empty())
                taken = record;
            else if (same_city)
                city_match = record;
        }
    }
    if (!taken) taken = city_match ? city_match : nation_default;
    if (!taken && table.length > 0) taken = table.get_as<WEATHER>(table.length - 1);
    if (!taken) return;
    for (int month = 0; month < 12; ++month) {
        temperature[month] = taken->temperature[month];
        rain[month] = taken->rain[month];
    }
    wind = taken->wind;
}

bool PARK::load_pictures(bool night) {
    FOLDER folder;
    if (!folder.set("$MYCUSTDATA") || !folder.enter("ballparks", true)) return false;
    bool field = load_park_picture(picture_image, folder, night ? picture_night : picture,
                                   turf ? "default_turf.jpg" : "default_grass.jpg");
    bool diagram = load_park_picture(diagram_image, folder, picture_diagram, "default_diagram.png");
    return field && diagram;
}

void PARK::check_3d_park_path() {
    if (!relative_path_3d_model.is_empty() && !file_name_3d_model.is_empty()) return;
    QELM_STRING base(name.c_str());
    base.replace_all_text(".", "");
    base.replace_all_text(" ", "_");
    if (base.text) make_valid_file_name(base.text, false);
    base.to_lower();
    FOLDER models;
    bool found = false;
    QELM_STRING file_name;
    if (models.set("$MYCUSTDATA") && models.enter("ballparks") && models.enter("models")) {
        FOLDER folder = models;
        if (!base.is_empty() && folder.enter(base.c_str()))
            for (const char* extension : {".obj", ".dae", ".3ds"}) {
                file_name.assign(base.c_str());
                file_name.append(extension);
                if (folder.file_exists(file_name.c_str())) {
                    char relative[FOLDER_PATH_SIZE];
                    if (!models.relative_path_to(folder, relative, sizeof relative)) break;
                    QELM_STRING path(relative);
                    path.replace_all_text("$HERE", ".");
                    path.replace_all_text("//", "/");
                    path.replace_all_text("\\\\", "\\");
                    relative_path_3d_model.assign(path.c_str());
                    file_name_3d_model.assign(file_name.c_str());
                    found = true;
                    break;
                }
            }
    }
    if (found)
        trace_log("3D park file was missing, set to ", "check_3d_park_path", relative_path_3d_model.c_str(),
                  file_name_3d_model.c_str());
    else
        trace_log("No 3D park file found for park =", "check_3d_park_path", base.c_str());
}

int32_t PARK::get_hitter_friendliness() const {
    double x = (hr + avg) / 2;
    if (x > 1.15) return 3;
    if (x > 1.08) return 2;
    if (x > 1.03) return 1;
    if (x < 0.88) return -3;
    if (x < 0.93) return -2;
    if (x < 0.98) return -1;
    return 0;
}
