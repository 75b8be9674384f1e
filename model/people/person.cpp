#include "person.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

#include "database.h"
#include "database_records.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "names_database.h"
#include "number_text.h"
#include "person_name.h"
#include "random.h"
#include "team.h"
#include "text_ring.h"
#include "world.h"

namespace {

// Each text operation keeps its last five results alive for its callers.
using RECENT_TEXTS = QELM_STRING_RING<5>;

// The box-score name forms and the report file name share one buffer.
char shared_buffer[512];

const char* write_shared(const QELM_STRING& text) {
    std::snprintf(shared_buffer, sizeof shared_buffer, "%s", text.c_str());
    return shared_buffer;
}

const char* type_link_kind(uint8_t person_type) {
    if (person_type == PERSON_TYPE_PLAYER) return ":player#";
    if (person_type == PERSON_TYPE_COACH) return ":coach#";
    return ":manager#";
}

bool read_short_as_int(DATA_DEVICE& device, int32_t& value) {
    int16_t stored = 0;
    if (!device.read_short(stored)) return false;
    value = stored;
    return true;
}

QELM_STRING full_name_of(const PERSON& person) {
    QELM_STRING text;
    if (!person.first_name || !person.last_name) return text;
    text = person.get_first_name();
    text.append(" ");
    text.append(person.get_last_name());
    return text;
}

QELM_STRING short_name_of(const PERSON& person, bool space) {
    QELM_STRING text;
    if (!person.first_name || !person.last_name) return text;
    const char* first = person.get_first_name();
    if (first[0]) text.append_char(first[0]);
    text.append(space ? ". " : ".");
    text.append(person.get_last_name());
    return text;
}

QELM_STRING link_tag(const PERSON& person, const QELM_STRING& shown) {
    QELM_STRING tag("<");
    tag.append(shown);
    tag.append(type_link_kind(person.person_type));
    tag.append_int(person.id);
    tag.append(">");
    return tag;
}

} // namespace

PERSON::PERSON() {
    const WORLD* world = game_world();
    gender = world && world->facegen_female_faces ? 1 : 0;
}

PERSON::~PERSON() {
    delete face;
}

bool PERSON::get_from_data_device(DATA_DEVICE& device) {
    const int32_t v = person_data_version;
    if (!device.read_int(id) || !device.read_int(team_id) || !device.read_int(last_team_id) ||
        !device.read_int(organization_id) || !device.read_int(last_organization_id) ||
        !device.read_int(league_id) || !device.read_int(last_league_id) || !device.read_byte(deleted) ||
        !device.read_byte(retired) || !device.read_byte(free_agent) || !device.read_int(gender) ||
        !device.read_int(first_name_id) || !device.read_int(last_name_id) || !device.read_int(nick_name_id) ||
        !date_of_birth.get_from_data_device(device) || !device.read_ushort(age) ||
        !device.read_int(nation_id) || !device.read_int(second_nation_id) ||
        !device.read_int(language_ids[0]) || !device.read_int(language_ids[1]) ||
        !read_short_as_int(device, ethnicity))
        return false;
    if (ethnicity > 6) ethnicity = 0;
    if (v < 2) {
        int16_t dropped = 0;
        if (!device.read_short(dropped)) return false;
    }
    if (!device.read_int(city_of_birth_id) || !device.read_byte(bats) || !device.read_byte(throws) ||
        !device.read_ushort(weight) || !device.read_ushort(height) || !device.read_byte(uniform_number) ||
        !device.read_byte(person_type) || !device.read_ushort(experience))
        return false;
    uint8_t* stored_order[] = {
        &personality_extra_3,         &personality_extra_1,     &personality_greed,
        &personality_extra_7,         &personality_extra_5,     &personality_extra_6,
        &personality_leader,          &personality_loyalty,     &personality_extra_2,
        &personality_play_for_winner, &personality_extra_4,     &personality_work_ethic,
        &personality_intelligence,    &personality_adaptability};
    for (uint8_t* trait : stored_order)
        if (!device.read_byte(*trait)) return false;
    if (v >= 3 && !device.read_byte(updated)) return false;
    if (v >= 5 && !read_short_as_int(device, photo_source)) return false;
    if (v >= 6 && !device.read_byte(picture_locked)) return false;
    if (v >= 7 && !device.read_ushort(extra_short)) return false;
    if (v >= 8 && !device.read_int(primary_league_id)) return false;
    return true;
}

bool PERSON::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(id) || !device.write_int(team_id) || !device.write_int(last_team_id) ||
        !device.write_int(organization_id) || !device.write_int(last_organization_id) ||
        !device.write_int(league_id) || !device.write_int(last_league_id) || !device.write_byte(deleted) ||
        !device.write_byte(retired) || !device.write_byte(free_agent) || !device.write_int(gender) ||
        !device.write_int(first_name_id) || !device.write_int(last_name_id) ||
        !device.write_int(nick_name_id) || !date_of_birth.put_to_data_device(device) ||
        !device.write_ushort(age) || !device.write_int(nation_id) || !device.write_int(second_nation_id) ||
        !device.write_int(language_ids[0]) || !device.write_int(language_ids[1]) ||
        !device.write_short(int16_t(ethnicity)) || !device.write_int(city_of_birth_id) ||
        !device.write_byte(bats) || !device.write_byte(throws) || !device.write_ushort(weight) ||
        !device.write_ushort(height) || !device.write_byte(uniform_number) ||
        !device.write_byte(person_type) || !device.write_ushort(experience))
        return false;
    const uint8_t stored_order[] = {
        personality_extra_3,      personality_extra_1,         personality_greed,   personality_extra_7,
        personality_extra_5,      personality_extra_6,         personality_leader,  personality_loyalty,
        personality_extra_2,      personality_play_for_winner, personality_extra_4, personality_work_ethic,
        personality_intelligence, personality_adaptability};
    for (uint8_t trait : stored_order)
        if (!device.write_byte(trait)) return false;
    return device.write_byte(updated) && device.write_short(int16_t(photo_source)) &&
           device.write_byte(picture_locked) && device.write_ushort(extra_short) &&
           device.write_int(primary_league_id);
}

const char* PERSON::get_first_name() const {
    static RECENT_TEXTS ring;
    return ring.keep(QELM_STRING(first_name ? first_name->get_text() : ""));
}

const char* PERSON::get_last_name() const {
    static RECENT_TEXTS ring;
    return ring.keep(QELM_STRING(last_name ? last_name->get_text() : ""));
}

const char* PERSON::get_nick_name() const {
    static RECENT_TEXTS ring;
    const WORLD* world = game_world();
    bool shown = nick_name && world && world->show_nicknames;
    return ring.keep(QELM_STRING(shown ? nick_name->get_text() : ""));
}

const char* PERSON::get_name(bool with_nickname) const {
    static RECENT_TEXTS ring;
    if (!first_name || !last_name) return ring.keep(QELM_STRING());
    QELM_STRING nick(get_nick_name());
    if (!with_nickname || nick.is_empty()) return ring.keep(full_name_of(*this));
    QELM_STRING text(get_first_name());
    text.append(" '");
    text.append(nick);
    text.append("' ");
    text.append(get_last_name());
    return ring.keep(text);
}

const char* PERSON::get_short_name(bool space) const {
    static RECENT_TEXTS ring;
    return ring.keep(short_name_of(*this, space));
}

const char* PERSON::get_full_name_buffer() const {
    return write_shared(full_name_of(*this));
}

const char* PERSON::get_short_name_buffer() const {
    return write_shared(short_name_of(*this, true));
}

const char* PERSON::get_link_tag(bool full) const {
    static RECENT_TEXTS ring;
    return ring.keep(link_tag(*this, full ? full_name_of(*this) : short_name_of(*this, true)));
}

const char* PERSON::get_last_name_link_tag() const {
    static RECENT_TEXTS ring;
    return ring.keep(link_tag(*this, QELM_STRING(get_last_name())));
}

const char* PERSON::get_first_name_link_tag() const {
    static RECENT_TEXTS ring;
    return ring.keep(link_tag(*this, QELM_STRING(get_first_name())));
}

namespace {

// The loaded geography's city of that id in that nation; null without one.
const CITY* birth_city(int32_t city_id, int32_t nation_id) {
    WORLD* world = game_world();
    return world && world->geography ? world->geography->find_city_in_nation(city_id, nation_id) : nullptr;
}

} // namespace

const char* PERSON::get_birthplace() const {
    static RECENT_TEXTS ring;
    WORLD* world = game_world();
    GEOGRAPHY* geography = world ? world->geography : nullptr;
    const CITY* city = birth_city(city_of_birth_id, nation_id);
    const NATION* nation = geography ? geography->find_nation(nation_id) : nullptr;
    if (!city) return ring.keep(QELM_STRING(nation ? nation->name.c_str() : "Unknown"));
    QELM_STRING text(city->name);
    if (nation) {
        const bool in_usa = nation->this_is_the_usa;
        const char* state = city->state ? city->state->name.c_str() : "";
        bool state_instead = in_usa && *state && !(QELM_STRING(state) == text);
        text.append(", ");
        text.append(state_instead ? state : nation->name.c_str());
    }
    return ring.keep(text);
}

const char* PERSON::get_birth_city(bool with_state) const {
    static RECENT_TEXTS ring;
    const CITY* city = birth_city(city_of_birth_id, nation_id);
    if (!city) return ring.keep(QELM_STRING("Unknown"));
    QELM_STRING text(city->name);
    const char* abbreviation = city->state ? city->state->abbreviation.c_str() : "";
    if (with_state && *abbreviation) {
        text.append(", ");
        text.append(abbreviation);
    }
    return ring.keep(text);
}

void PERSON::set_first_name(const char* text) {
    PERSON_NAME* name = game_names_database().find_name(text ? text : "", false, -1);
    if (!name) name = game_names_database().add_first_name(text ? text : "");
    first_name = name;
    first_name_id = name ? name->id : 0;
}

void PERSON::set_last_name(const char* text) {
    PERSON_NAME* name = game_names_database().find_name(text ? text : "", false, -1);
    if (!name) name = game_names_database().add_last_name(text ? text : "");
    last_name = name;
    last_name_id = name ? name->id : 0;
}

void PERSON::set_nick_name(const char* text) {
    if (!text || !text[0]) {
        nick_name = nullptr;
        nick_name_id = 0;
        return;
    }
    PERSON_NAME* name = (text ? game_names_database().find_name(text, false, -1) : nullptr);
    if (!name) name = game_names_database().add_nick_name(text);
    nick_name = name;
    nick_name_id = name ? name->id : 0;
}

void PERSON::resolve_names() {
    first_name = game_names_database().get_name(first_name_id);
    last_name = game_names_database().get_name(last_name_id);
    nick_name = nick_name_id ? game_names_database().get_name(nick_name_id) : nullptr;
}

const char* PERSON::get_report_file_name() const {
    const char* format = person_type == PERSON_TYPE_PLAYER ? "player_%d.html"
                         : (person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER)
                             ? "coach_%d.html"
                             : "%d.html";
    std::snprintf(shared_buffer, sizeof shared_buffer, format, id);
    return shared_buffer;
}

const char* PERSON::get_html_link() const {
    static RECENT_TEXTS ring;
    bool coach = person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER;
    QELM_STRING text("<a href=\"");
    text.append(coach ? "../coaches/" : "../players/");
    text.append(get_report_file_name());
    text.append("\">");
    text.append(get_first_name());
    text.append(" ");
    text.append(get_last_name());
    text.append("</a>");
    write_shared(text);
    return ring.keep(text);
}

QELM_STRING PERSON::get_picture_file_name(bool with_extension, bool away) const {
    QELM_STRING text;
    if (person_type == PERSON_TYPE_PLAYER)
        text = "player_";
    else if (person_type == PERSON_TYPE_COACH)
        text = "coach_";
    else if (person_type == PERSON_TYPE_MANAGER)
        text = "manager_";
    text.append_int(id);
    if (away) text.append("_away");
    if (with_extension) text.append(".png");
    return text;
}

QELM_STRING PERSON::get_picture_name_by_name(bool away) const {
    QELM_STRING raw(get_first_name());
    raw.append("_");
    raw.append(get_last_name());
    if (away) raw.append("_away");
    QELM_STRING text;
    for (const char* c = raw.c_str(); *c; ++c) {
        if (*c == '.') continue;
        text.append_char(*c == ' ' ? '_' : char(std::tolower((unsigned char)*c)));
    }
    return text;
}

void PERSON::get_name_file_stem(QELM_STRING& out) const {
    QELM_STRING raw(get_first_name());
    raw.append("_");
    raw.append(get_last_name());
    out = "";
    for (const char* c = raw.c_str(); *c; ++c) {
        if (*c == ' ' || *c == '.' || *c == '\'' || *c == '*') continue;
        out.append_char(char(std::tolower((unsigned char)*c)));
    }
}

bool PERSON::find_newest_card_file(int32_t year, QELM_STRING& out) const {
    out = "";
    FOLDER* cards = game_database_folder(DB_FOLDER_BB_CARDS);
    if (!cards) return false;
    QELM_STRING prefix;
    get_name_file_stem(prefix);
    prefix.append("_");
    if (year > 0) prefix.append_int(year);
    DIR* dir = opendir(cards->path);
    if (!dir) return false;
    time_t newest = 0;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        int32_t length = int32_t(std::strlen(entry->d_name));
        if (length <= prefix.length() || std::strncmp(entry->d_name, prefix.c_str(), size_t(prefix.length())))
            continue;
        struct stat info;
        if (stat(cards->file_path(entry->d_name), &info) != 0) continue;
        if (!found || info.st_mtime > newest) {
            newest = info.st_mtime;
            out = entry->d_name;
            found = true;
        }
    }
    closedir(dir);
    return found;
}

void PERSON::set_team(int32_t new_team_id, int32_t new_organization_id, int32_t new_league_id) {
    if (new_team_id != team_id && face) face->set_update_marks();
    if (new_organization_id == organization_id) {
        if (team_id != 0 && team_id != last_team_id) last_team_id = team_id;
        if (league_id != 0 && league_id != last_league_id) last_league_id = league_id;
    }
    team_id = new_team_id;
    league_id = new_league_id;
    free_agent = 0;
    updated = 1;
    organization_id = new_organization_id ? new_organization_id : new_team_id;
}

void PERSON::leave_team() {
    if (team_id && face) face->set_update_marks();
    last_team_id = team_id;
    last_organization_id = organization_id;
    last_league_id = league_id;
    team_id = organization_id = league_id = 0;
    free_agent = 1;
    updated = 1;
}

void PERSON::update_age() {
    age = uint16_t(date_of_birth.years_until(world_current_date()));
    if (!face || face->custom || random_in_range(1, 365) != 1) return;
    int32_t gray = face->effective_gray_age();
    if (age > gray && face->hair_color != HAIR_GRAY) {
        face->hair_color = HAIR_GRAY;
        face->beard_color = HAIR_GRAY;
    }
    face->hair_style = uint16_t(age_hair_style(face->hair_style));
    face->beard = uint16_t(age_beard_style(face->beard));
}

float PERSON::get_bmi() {
    if (height <= 0) {
        int32_t c = random_1_to_n(1000);
        int32_t feet = 6, inches = 0;
        if (c > 1000) {
            inches = 6;
        } else if (c < 80) {
            feet = 5, inches = 10;
        } else if (c < 130) {
            feet = 5, inches = 11;
        } else {
            static const int32_t limits[] = {200, 450, 650, 750, 900, 980};
            inches = 6;
            for (int32_t i = 0; i < 6; ++i)
                if (c < limits[i]) {
                    inches = i;
                    break;
                }
        }
        if (random_percent() < 50 && inches > 0) --inches;
        if (random_1_to_n(10) == 1 && inches > 0) --inches;
        height = uint16_t(round_to_int(feet * 12 * 2.54 + inches * 2.54 + random_1_to_n(5) - 2));
    }
    if (weight <= 0) {
        int32_t w = int32_t(height * 0.9 + random_1_to_n(50));
        int32_t rest = w % 5;
        weight = uint16_t(rest <= 2 ? w - rest : w + 5 - rest);
    }
    if (height == 0) return 0.0f;
    float metres = float(height) / 100.0f;
    return float(weight) * 0.45359236f / (metres * metres);
}

bool PERSON::speaks_language(int32_t language_id) const {
    return language_id != -1 && (language_ids[0] == language_id || language_ids[1] == language_id);
}

void PERSON::add_language(int32_t language_id) {
    if (speaks_language(language_id)) return;
    for (int32_t& slot : language_ids)
        if (slot < 0) {
            slot = language_id;
            return;
        }
}

PERSON_FACE* PERSON::get_face_for_edit() {
    if (face) face->set_update_marks();
    return face;
}

void PERSON::delete_face() {
    delete face;
    face = nullptr;
}

void PERSON::remove_face() {
    if (face && game_database_loaded())
        reset_face_and_picture(game_database_folder(DB_FOLDER_PROFILE_PICTURES),
                               game_database_folder(DB_FOLDER_PERSON_PICTURES), false);
    delete_face();
}

void PERSON::reset_face_and_picture(const FOLDER* profile_folder, const FOLDER* photo_folder, bool away) {
    delete_face();
    photo_status = 0;
    photo_source = 0;
    picture_locked = 0;
    if (profile_folder) profile_folder->delete_file(get_picture_file_name(true, false).c_str());
    if (photo_folder) photo_folder->delete_file(get_picture_file_name(true, away).c_str());
}

bool PERSON::team_forbids_beards() const {
    const TEAM* team = team_id > 0 ? database_find_team(team_id) : nullptr;
    return team && team->forbids_beards;
}

bool PERSON::picture_needs_update(bool profile, bool away) {
    if (!face) return true;
    uint8_t mark = profile ? face->profile_needs_update
                           : (away ? face->away_photo_needs_update : face->home_photo_needs_update);
    if (mark) return true;
    if (retired) return false;
    uint16_t recorded_age = profile ? face->profile_age : face->photo_age;
    int32_t recorded_team = profile ? face->profile_team_id : face->photo_team_id;
    uint16_t recorded_weight = profile ? face->profile_weight : face->photo_weight;
    uint16_t recorded_beard = profile ? face->profile_beard : face->photo_beard;
    if (std::abs(int32_t(age) - int32_t(recorded_age)) > 2) return true;
    if (team_id != recorded_team) return true;
    if (recorded_weight < weight * 0.9 || recorded_weight > weight * 1.1) return true;
    if (recorded_beard != face->beard) return true;
    const WORLD* world = game_world();
    bool check_beard = !profile || world;
    if (check_beard && face->beard > 0 && ((world && !world->beard_option) || team_forbids_beards())) {
        face->beard = 0;
        return true;
    }
    return profile ? !profile_picture_file_exists() : !photo_file_exists(away);
}

bool PERSON::profile_picture_needs_update() {
    return picture_needs_update(true, false);
}

bool PERSON::photo_needs_update(bool away) {
    return picture_needs_update(false, away);
}

bool PERSON::photo_file_exists(bool away) const {
    FOLDER* folder = game_database_folder(DB_FOLDER_PERSON_PICTURES);
    return folder && folder->file_exists(get_picture_file_name(true, away).c_str());
}

bool PERSON::profile_picture_file_exists() const {
    FOLDER* folder = game_database_folder(DB_FOLDER_PROFILE_PICTURES);
    return folder && folder->file_exists(get_picture_file_name(true, false).c_str());
}
