#pragma once
// The common base of every human in a game world (players, coaches, human managers): identity,
// team membership, body measures, personality and face, and the name texts, link tags and
// picture names that screens, reports, news and mail show.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "person_face.h"
#include "qelm_string.h"

class FOLDER;
class PERSON_NAME;

constexpr int32_t CURRENT_PERSON_VERSION = 8;
// The person record version the reader works to; set from the world file's table of versions. Defined with
// the other versions in data_versions.cpp.
extern int32_t person_data_version;

enum PERSON_TYPE : uint8_t { PERSON_TYPE_PLAYER = 0, PERSON_TYPE_COACH = 1, PERSON_TYPE_MANAGER = 2 };

class PERSON : public DATA_DEVICE_CLIENT {
public:
    PERSON_NAME* first_name = nullptr; // names belong to the names database
    PERSON_NAME* last_name = nullptr;
    PERSON_NAME* nick_name = nullptr;
    int32_t first_name_id = 0, last_name_id = 0, nick_name_id = 0;
    int32_t gender = 0;
    CALENDAR_DATE date_of_birth;
    uint8_t retired = 0;
    uint8_t free_agent = 0;
    uint8_t updated = 1;
    uint16_t stored_person_value = 0; // the player record stores it
    int32_t league_id = 0, last_league_id = 0;
    int32_t primary_league_id = 0;
    int32_t team_id = 0, last_team_id = 0;
    int32_t organization_id = 0, last_organization_id = 0;
    int32_t nation_id = 0, second_nation_id = 0;
    int32_t city_of_birth_id = 0;
    int32_t language_ids[2] = {-1, -1};
    uint16_t age = 0;
    uint8_t bats = 0, throws = 0;
    uint16_t weight = 0; // pounds
    uint16_t height = 0; // centimetres
    uint16_t extra_short = 0;
    uint8_t uniform_number = 0;
    uint16_t experience = 0;
    double working_value = 0;
    int32_t photo_status = 0;
    PERSON_FACE* face = nullptr;
    int32_t photo_source = 0;
    uint8_t picture_locked = 0;
    uint8_t person_type = PERSON_TYPE_PLAYER;
    uint8_t personality_greed = 0, personality_loyalty = 0, personality_extra_1 = 0,
            personality_play_for_winner = 0, personality_extra_2 = 0, personality_work_ethic = 0,
            personality_adaptability = 0, personality_intelligence = 0, personality_extra_3 = 0,
            personality_leader = 0, personality_extra_4 = 0, personality_extra_5 = 0, personality_extra_6 = 0,
            personality_extra_7 = 0;
    int32_t id = 0;
    uint8_t deleted = 0;
    int32_t ethnicity = 0;

    PERSON();
    ~PERSON() override;
    PERSON(const PERSON&) = delete;
    PERSON& operator=(const PERSON&) = delete;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // Name texts; each operation keeps its last five results.
    const char* get_first_name() const;
    const char* get_last_name() const;
    const char* get_nick_name() const;
    const char* get_name(bool with_nickname = false) const;
    const char* get_short_name(bool space = true) const;
    const char* get_full_name_buffer() const;
    const char* get_short_name_buffer() const;
    const char* get_link_tag(bool full = true) const;
    const char* get_last_name_link_tag() const;
    const char* get_first_name_link_tag() const;
    const char* get_birthplace() const;
    const char* get_birth_city(bool with_state) const;

    void set_first_name(const char* text);
    void set_last_name(const char* text);
    void set_nick_name(const char* text);
    // Attaches the name records after a load (ids to references).
    void resolve_names();

    const char* get_report_file_name() const;
    const char* get_html_link() const;
    QELM_STRING get_picture_file_name(bool with_extension, bool away) const;
    QELM_STRING get_picture_name_by_name(bool away) const;
    void get_name_file_stem(QELM_STRING& out) const;
    bool find_newest_card_file(int32_t year, QELM_STRING& out) const;

    void set_team(int32_t new_team_id, int32_t new_organization_id, int32_t new_league_id);
    void leave_team();
    void update_age();
    int32_t get_age_at(const CALENDAR_DATE& date) const { return date_of_birth.years_until(date); }
    // Body-mass index; draws a missing height or weight first and keeps it.
    float get_bmi();
    bool speaks_language(int32_t language_id) const;
    void add_language(int32_t language_id);
    bool is_deleted() const { return deleted != 0; }

    PERSON_FACE* get_face_for_edit();
    void delete_face();
    void remove_face();
    void reset_face_and_picture(const FOLDER* profile_folder, const FOLDER* photo_folder, bool away);
    bool profile_picture_needs_update();
    bool photo_needs_update(bool away);
    bool photo_file_exists(bool away) const;
    bool profile_picture_file_exists() const;

    // Appearance editing; each sets the picture-update marks and is false without a face.
    bool set_eye_color(int32_t value);
    bool set_hair_color(int32_t value);
    bool set_beard_color(int32_t value);
    bool set_beard_style(int32_t value);
    int32_t draw_hair_color(int32_t gray_age) const;
    int32_t draw_beard_style() const;
    int32_t draw_eye_color() const;
    int32_t age_beard_style(int32_t current) const;
    float get_bmi_factor();
    float get_bmi_equivalent(float factor);

private:
    bool team_forbids_beards() const;
    bool picture_needs_update(bool profile, bool away);
};
