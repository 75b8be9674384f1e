#pragma once
// The mail records as they are stored: a news or mail message (its subject and body live in
// "message<id>.txt" of the game's messages folder and are read on first use) and one delivery of
// a message to a human manager. Composing mail belongs to the mail composers.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class FOLDER;
class PTRARRAY;
class SQL_TABLE;
class MAIL_MESSAGE;

// The layout the message readers work to; "messages.dat" sets it from its header.
extern int32_t message_data_version;
constexpr int32_t CURRENT_MESSAGE_VERSION = 5;
// The loaded game's messages folder, where the text files live; null without a game.
extern const FOLDER* mail_message_folder;

enum MESSAGE_TYPE : int32_t {
    MESSAGE_GENERAL = 0,
    MESSAGE_TRANSACTIONS = 1,
    MESSAGE_CONTRACTS = 2,
    MESSAGE_LEAGUE_NEWS = 3,
    MESSAGE_GAME_PERFORMANCE = 4,
    MESSAGE_ACCOMPLISHMENT = 5,
    MESSAGE_AWARDS = 6,
    MESSAGE_MINOR_AWARDS = 7,
    MESSAGE_INJURY = 8,
    MESSAGE_TYPE_COUNT = 9,
};

// "General News" .. "Injury News"; an empty text for other types.
const char* get_message_type_name(int32_t type);
// Link markup ("<name:player#id>"), or HTML anchors with `html`, for every name form of each
// player of the list found in `text` outside a link; each player linked is added to `message`.
void link_player_names(QELM_STRING& text, const PTRARRAY& players, bool html, MAIL_MESSAGE* message);
void link_team_names(QELM_STRING& text, const PTRARRAY& teams, bool html, MAIL_MESSAGE* message);

class MAIL_MESSAGE : public DATA_DEVICE_CLIENT {
public:
    int32_t player_id[5] = {};
    int32_t team_id[5] = {};
    int32_t league_id[2] = {};
    int32_t importance = 0; // 0 personal to recipient_id; 3 league-wide; 5 everyone
    int32_t message_type = 0;
    uint8_t hype = 0;
    int32_t sender_type = 0;
    int32_t sender_id = 0;
    int32_t recipient_id = 0; // a human manager id, -1 for none
    int32_t trade_id = 0;
    CALENDAR_DATE date;
    uint8_t deleted = 0;
    uint8_t notify = 1; // not stored
    int32_t ongoing_story_id = -1;
    uint8_t text_is_modified = 1;
    int32_t message_id = 0;

    MAIL_MESSAGE() = default;
    ~MAIL_MESSAGE() override;
    MAIL_MESSAGE(const MAIL_MESSAGE&) = delete;
    MAIL_MESSAGE& operator=(const MAIL_MESSAGE&) = delete;

    // The texts, read from the text file on first use (empty when there is none).
    const QELM_STRING& get_subject();
    const QELM_STRING& get_text();
    void set_subject(const char* text);
    void set_text(const char* text);
    // Appends to the body; a null text changes nothing.
    void append_text(const char* text);
    bool texts_loaded() const { return subject != nullptr; }
    // Makes the texts, then reads them from the file when the game has a messages folder.
    void load_text_file();
    // Writes "message<id>.txt" (subject, line end, body) and clears text_is_modified; false
    // (the flag kept) when the file cannot be written.
    bool save_text_file();

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // ---- Ids, links and renderings (mail_message_text.cpp) ----
    // Into the first empty slot unless present or full.
    void add_player_id(int32_t id);
    void add_team_id(int32_t id);
    void add_league_id(int32_t id);
    // Links the players' or teams' names in the body and adds each linked one to the ids.
    void link_players_in_text(const PTRARRAY& players);
    void link_teams_in_text(const PTRARRAY& teams);
    // `which` 0 the subject, 1 the body, without link markup; false (and empty) for others.
    bool get_plain_text(int32_t which, QELM_STRING& out);
    void get_subject_html(QELM_STRING& out);
    void get_text_html(QELM_STRING& out);
    // For the news boxes of report pages (paths relative to a page one folder below the report
    // root): the picture, link and caption of the message's first player, else its first team,
    // else the manager it names, its league or a player with a photo; "../images/pixel.gif" with
    // no link when none of them exists.
    void get_report_picture_and_link(QELM_STRING& picture, QELM_STRING& link, QELM_STRING& caption);
    // The 26 columns of the message's row in the database dump; false without a table.
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table);

private:
    QELM_STRING* subject = nullptr;
    QELM_STRING* text = nullptr;
};

class MESSAGE_RECIPIENT : public DATA_DEVICE_CLIENT {
public:
    int32_t message_id = 0;
    int32_t human_manager_id = 0;
    uint8_t read = 0;
    uint8_t deleted = 0;
    uint8_t response_needed = 0; // the flag the message was filed with
    uint8_t responded = 0;
    int32_t id = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
