#pragma once
// Stand-in for the services of subsystems that are not built yet and that opening, saving and
// clearing a game call: the application's page links and settings, the window system's
// shutdown-block reason and recent documents, the picture code, report templates, the text and
// storyline engines and the purge count. Each owner fills its hooks at start-up when it lands; a
// null hook is skipped (and counts as success where a result is asked for).
#include <cstdint>

class DATABASE;
class FOLDER;

struct DATABASE_SERVICES {
    // Application framework: the game's recent and bookmarked page links.
    void (*save_page_links)();
    void (*load_page_links)();
    void (*clear_page_links)();
    // Window system: the reason shown when the user logs off during a save (null text removes it).
    void (*set_shutdown_block_reason)(const char* reason);
    // Window system: the desktop's saved-games registration and recent documents; true on success.
    bool (*register_saved_game)(const char* game_name, const char* picture, const char* description);
    bool (*add_to_recent_files)(const char* game_name);
    // Hosted simulation server: its HTML output path while it runs, else null.
    const char* (*hosted_server_html_path)();
    // Pictures: the current logo folders, default jerseys and caps, picture checks.
    void (*set_logo_folders)(const FOLDER* team_logos, const FOLDER* league_logos);
    void (*clear_default_jerseys)();
    bool (*face_generator_available)();
    bool (*load_jerseys)();
    bool (*load_ballcaps)();
    void (*check_all_picture_files)(DATABASE& database);
    void (*mark_flagged_team_faces)(DATABASE& database);
    // Report engine, browser and text engine.
    void (*clear_templates)();
    bool (*load_templates)();
    void (*clear_browser_picture_cache)();
    bool (*load_text_engine)(DATABASE& database);
    // Storyline engine and the purge count of deleted records.
    bool (*prepare_ongoing_stories)(DATABASE& database);
    void (*count_purgeable_records)(DATABASE& database);
};

// The program's hooks; all null until their owners fill them.
extern DATABASE_SERVICES database_services;

// The report style the game's reports take (a program setting; "default" until set).
extern const char* current_report_style;
// Program-wide picture switches that each game keeps a copy of in its settings.
extern uint8_t gs_load_real_pictures;
extern uint8_t gs_load_photofit_files;

// Copies every plain file of `source` into `target`, all of them or only those `target` lacks.
// Stands in for the copies of the standard report images and scripts; true when every copy made
// worked (a missing source folder copies nothing and is true).
bool standin_copy_folder_files(const FOLDER& source, const FOLDER& target, bool all);
