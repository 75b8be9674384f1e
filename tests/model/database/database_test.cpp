#include <gtest/gtest.h>

#include <string>

#include "config_file.h"
#include "database.h"
#include "database_files.h"
#include "folder.h"
#include "geography.h"
#include "injury_catalogue.h"
#include "names_database.h"
#include "standin_services.h"
#include "test_support.h"
#include "world.h"

namespace {

std::string folder_path(DATABASE_FOLDER which, const DATABASE& database) {
    return database.get_folder(which) ? database.get_folder(which)->path : "";
}

FOLDER custom_folder(const char* relative) {
    FOLDER folder;
    folder.set("$MYCUSTDATA", true);
    std::string rest(relative);
    size_t start = 0;
    while (start < rest.size()) {
        size_t slash = rest.find('/', start);
        std::string piece =
            rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        folder.enter(piece.c_str(), true);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return folder;
}

} // namespace

TEST(Database, names_come_from_the_folder_name) {
    const struct {
        const char* given;
        const char* game;
        const char* folder;
    } cases[] = {
        {"default.lg", "default", "default.lg"},
        {"Big.LG", "Big", "Big.LG"},
        {".lg", ".lg", ".lg"},
        {"abc", "abc", "abc"},
        {"", "", ""},
        {"mygame", "mygame", "mygame.lg"},
    };
    for (const auto& c : cases) {
        DATABASE database(c.given);
        EXPECT_STREQ(database.game_name.c_str(), c.game) << c.given;
        EXPECT_STREQ(database.folder_name.c_str(), c.folder) << c.given;
    }
    DATABASE unnamed(nullptr);
    EXPECT_TRUE(unnamed.folder_name.is_empty());
}

TEST(Database, dat_file_mode_takes_only_its_two_values) {
    const struct {
        int32_t setting;
        int32_t mode;
    } cases[] = {{1, ODFM_OVERWRITE},
                 {0, ODFM_OVERWRITE},
                 {2, ODFM_AUTO_SAVE},
                 {3, ODFM_AUTO_SAVE},
                 {-1, ODFM_AUTO_SAVE}};
    for (const auto& c : cases) {
        set_dat_file_mode(c.setting);
        EXPECT_EQ(gs_dat_file_mode, c.mode) << c.setting;
    }
    gs_dat_file_mode = ODFM_AUTO_SAVE;
}

TEST(Database, starts_empty_with_its_defaults) {
    load_result_code = 7;
    DATABASE database("defaults.lg");
    EXPECT_EQ(load_result_code, 0);
    EXPECT_EQ(database.world, nullptr);
    EXPECT_EQ(database.loaded, 0);
    EXPECT_EQ(database.storylines_enabled, 1);
    EXPECT_EQ(database.bb_cards_enabled, 1);
    EXPECT_EQ(database.away_uniforms_enabled, 1);
    EXPECT_EQ(database.lowest_team_id, -1);
    EXPECT_EQ(database.highest_league_id, -1);
    const int32_t sizes[] = {110, 50, 40, 25, 16};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(database.logo_sizes[i], sizes[i]);
    EXPECT_EQ(database.new_game_settings.hitter_adjust_at_bats, 300);
    EXPECT_EQ(database.new_game_settings.pitcher_weaken_innings, 10);
}

TEST(Database, a_new_game_starts_on_the_first_of_january_2015) {
    DATABASE database("constructed.lg");
    EXPECT_TRUE(database.construct_database());
    ASSERT_NE(database.world, nullptr);
    EXPECT_EQ(database.world->current_date, CALENDAR_DATE(1, 1, 2015, 0, 0, 0));
    EXPECT_EQ(database.world->start_year, 2015);
    EXPECT_GE(database.world->password_key.length(), 21);
    EXPECT_LE(database.world->password_key.length(), 30);
    // The reference data of the installation: geography, injuries, schools, climate and names.
    ASSERT_NE(database.injury_catalogue, nullptr);
    EXPECT_GT(database.injury_catalogue->injuries.length, 50);
    EXPECT_GT(database.injury_catalogue->off_field.length, 0);
    ASSERT_NE(database.world->geography, nullptr);
    EXPECT_GT(database.world->geography->count_nations(), 190); // the default geography
    EXPECT_GT(database.world->geography->schools.length, 100);
    EXPECT_GT(database.weather.get_length(), 10);
    EXPECT_GT(game_names_database().count(), 10000);
    database.clear_database();
    EXPECT_EQ(database.weather.get_length(), 0);
    EXPECT_EQ(game_names_database().count(), 0);
    EXPECT_EQ(database.get_injury(1), nullptr);
}

TEST(Database, a_database_never_loaded_saves_nothing_when_it_goes) {
    FOLDER saved;
    ASSERT_TRUE(saved.set("$SAVEDGAMES", true));
    {
        DATABASE database("never_loaded.lg");
        database.world = new WORLD(&database);
        EXPECT_FALSE(database.save_database(0));
    }
    FOLDER game = saved;
    ASSERT_TRUE(game.enter("never_loaded.lg", false)); // the save made the folder ...
    EXPECT_FALSE(game.file_exists("world.dat"));       // ... and wrote nothing into it
}

TEST(DatabaseFolders, tree_holds_every_folder_of_the_game) {
    DATABASE database("tree.lg");
    ASSERT_TRUE(database.create_folder_tree());
    std::string game = database.game_folder->path;
    EXPECT_NE(game.find("/saved_games/tree.lg"), std::string::npos);
    const struct {
        DATABASE_FOLDER which;
        const char* tail;
    } rows[] = {
        {DB_FOLDER_IMPORT_EXPORT, "/import_export"},
        {DB_FOLDER_TEMP, "/temp"},
        {DB_FOLDER_SETTINGS, "/settings"},
        {DB_FOLDER_HTML, "/news/html"},
        {DB_FOLDER_BOX_SCORES, "/news/html/box_scores"},
        {DB_FOLDER_REPLAYS, "/replays"},
        {DB_FOLDER_REPORT_TEMP, "/news/html/temp"},
        {DB_FOLDER_PLAYER_TEXT_NEWS, "/news/txt/players"},
        {DB_FOLDER_TEAM_LOGOS, "/news/html/images/team_logos"},
        {DB_FOLDER_PROFILE_PICTURES, "/news/html/images/profile_pictures"},
        {DB_FOLDER_REPORT_SCRIPTS, "/news/html/scripts"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(folder_path(row.which, database), game + row.tail);
    for (int32_t i = 0; i < DB_FOLDER_COUNT; ++i)
        ASSERT_NE(database.get_folder(DATABASE_FOLDER(i)), nullptr) << i;
    FOLDER html;
    ASSERT_TRUE(html.set("$HTML"));
    EXPECT_EQ(std::string(html.path), game + "/news/html");
    ASSERT_NE(database.settings_file, nullptr);
}

TEST(DatabaseFolders, making_the_tree_again_empties_temp_and_keeps_one_settings_file) {
    DATABASE database("twice.lg");
    ASSERT_TRUE(database.create_folder_tree());
    FOLDER temp = *database.get_folder(DB_FOLDER_TEMP);
    ASSERT_TRUE(zb_test::write_file_bytes(temp.file_path("left_over.txt"), "x"));
    ASSERT_TRUE(database.settings_file->write_byte("storylines_enabled", 0));
    config_file* first = database.settings_file;
    (void)first;
    ASSERT_TRUE(database.create_folder_tree());
    EXPECT_FALSE(database.get_folder(DB_FOLDER_TEMP)->file_exists("left_over.txt"));
    uint8_t value = 1;
    EXPECT_TRUE(database.settings_file->read_byte("storylines_enabled", value));
    EXPECT_EQ(value, 0);
}

TEST(DatabaseFolders, photos_come_from_the_game_when_it_has_them) {
    DATABASE shared("no_photos.lg");
    ASSERT_TRUE(shared.create_folder_tree());
    FOLDER custom_photos = custom_folder("photos");
    EXPECT_EQ(folder_path(DB_FOLDER_PHOTOS, shared), std::string(custom_photos.path));

    DATABASE own("own_photos.lg");
    ASSERT_TRUE(own.create_folder_tree());
    FOLDER photos = *own.game_folder;
    ASSERT_TRUE(photos.enter("photos", true));
    ASSERT_TRUE(own.create_folder_tree());
    EXPECT_EQ(folder_path(DB_FOLDER_PHOTOS, own), std::string(photos.path));
}

TEST(DatabaseFolders, report_files_are_copied_when_missing_or_when_refreshing) {
    FOLDER images = custom_folder("templates/images");
    FOLDER scripts = custom_folder("templates/scripts");
    FOLDER pictures = custom_folder("pictures");
    ASSERT_TRUE(zb_test::write_file_bytes(images.file_path("bg_bottom.jpg"), "new image"));
    ASSERT_TRUE(zb_test::write_file_bytes(scripts.file_path("sorttable.js"), "new script"));
    ASSERT_TRUE(zb_test::write_file_bytes(pictures.file_path("default_player_photo.png"), "photo"));

    DATABASE database("reports.lg");
    ASSERT_TRUE(database.create_folder_tree());
    FOLDER report_images = *database.get_folder(DB_FOLDER_REPORT_IMAGES);
    EXPECT_EQ(zb_test::read_file_bytes(report_images.file_path("bg_bottom.jpg")), "new image");
    EXPECT_EQ(
        zb_test::read_file_bytes(database.get_folder(DB_FOLDER_REPORT_SCRIPTS)->file_path("sorttable.js")),
        "new script");
    EXPECT_TRUE(database.get_folder(DB_FOLDER_PERSON_PICTURES)->file_exists("default_player_photo.png"));
    EXPECT_TRUE(report_images.file_exists("default_player_photo.png"));

    ASSERT_TRUE(zb_test::write_file_bytes(report_images.file_path("bg_bottom.jpg"), "game's own"));
    ASSERT_TRUE(database.create_folder_tree());
    EXPECT_EQ(zb_test::read_file_bytes(report_images.file_path("bg_bottom.jpg")), "game's own");
    database.refresh_report_files = 1;
    ASSERT_TRUE(database.create_folder_tree());
    EXPECT_EQ(zb_test::read_file_bytes(report_images.file_path("bg_bottom.jpg")), "new image");
}

TEST(DatabaseFolders, hosted_server_without_an_output_path_fails_the_tree_but_makes_the_game_folders) {
    DATABASE_SERVICES saved = database_services;
    database_services.hosted_server_html_path = [] { return ""; };
    DATABASE database("server.lg");
    EXPECT_FALSE(database.create_folder_tree());
    database_services = saved;
    EXPECT_TRUE(database.game_folder->folder_exists("settings"));
    EXPECT_TRUE(database.game_folder->folder_exists("import_export"));
    EXPECT_TRUE(database.game_folder->folder_exists("messages"));
}

TEST(DatabaseFolders, current_league_folder_points_at_the_current_game) {
    DATABASE database("current.lg");
    ASSERT_TRUE(database.create_folder_tree());
    FOLDER folder;
    current_database = nullptr;
    EXPECT_FALSE(goto_current_league_folder(folder));
    current_database = &database;
    ASSERT_TRUE(goto_current_league_folder(folder));
    EXPECT_TRUE(folder.same_path(*database.game_folder));
    current_database = nullptr;
}

TEST(DatabaseSettings, missing_switches_are_written_with_the_current_values) {
    DATABASE database("settings.lg");
    ASSERT_TRUE(database.create_folder_tree());
    database.bb_cards_enabled = 0;
    database.read_game_settings();
    config_file check(database.get_folder(DB_FOLDER_SETTINGS), "db.cfg");
    uint8_t value = 9;
    EXPECT_TRUE(check.read_byte("bb_cards_enabled", value));
    EXPECT_EQ(value, 0);
    for (const char* key :
         {"storylines_enabled", "away_uniforms_enabled", "load_real_pictures", "load_photofit_files"}) {
        EXPECT_TRUE(check.read_byte(key, value)) << key;
        EXPECT_EQ(value, 1) << key;
    }
    // A stored switch wins over the database's value.
    ASSERT_TRUE(check.write_byte("storylines_enabled", 0));
    DATABASE again("settings.lg");
    ASSERT_TRUE(again.create_folder_tree());
    again.read_game_settings();
    EXPECT_EQ(again.storylines_enabled, 0);
    EXPECT_EQ(again.bb_cards_enabled, 0);
}

TEST(DatabaseSettings, report_style_copies_the_sheet_and_background) {
    FOLDER templates = custom_folder("templates");
    FOLDER images = custom_folder("templates/images");
    ASSERT_TRUE(zb_test::write_file_bytes(templates.file_path("styles_blue.css"), "blue sheet"));
    ASSERT_TRUE(zb_test::write_file_bytes(images.file_path("vez_bg_blue.jpg"), "blue picture"));
    ASSERT_TRUE(zb_test::write_file_bytes(images.file_path("vez_bg_red.jpg"), "red picture"));

    DATABASE database("style.lg");
    EXPECT_FALSE(database.set_report_style("blue")); // no folders yet
    ASSERT_TRUE(database.create_folder_tree());
    EXPECT_TRUE(database.set_report_style("blue"));
    EXPECT_EQ(zb_test::read_file_bytes(database.get_folder(DB_FOLDER_HTML)->file_path("styles.css")),
              "blue sheet");
    EXPECT_EQ(zb_test::read_file_bytes(database.get_folder(DB_FOLDER_REPORT_IMAGES)->file_path("vez_bg.jpg")),
              "blue picture");
    // A style without its sheet fails but still takes its background.
    EXPECT_FALSE(database.set_report_style("red"));
    EXPECT_EQ(zb_test::read_file_bytes(database.get_folder(DB_FOLDER_REPORT_IMAGES)->file_path("vez_bg.jpg")),
              "red picture");
    EXPECT_FALSE(database.set_report_style("../blue"));
    EXPECT_FALSE(database.set_report_style(nullptr));
}

TEST(DatabaseFiles, save_chain_runs_in_the_order_of_the_record_files) {
    const char* files[] = {"names",     "players",  "coaches",  "teams",     "weather",
                           "ballparks", "leagues",  "scouting", "offers",    "trades",
                           "messages",  "managers", "faces",    "storylines"};
    ASSERT_EQ(int32_t(sizeof files / sizeof files[0]), DATABASE_SAVE_STEP_COUNT);
    for (int32_t i = 0; i < DATABASE_SAVE_STEP_COUNT; ++i) {
        const DATABASE_SAVE_STEP& step = database_save_steps[i];
        EXPECT_EQ(step.collection, DATABASE_COLLECTION(i <= DBC_STORYLINES ? i : -1));
        EXPECT_EQ(std::string(step.failure_message),
                  std::string("DATABASE::save_database - could not save ") + files[i] + " file");
        std::string log = step.log_text;
        EXPECT_EQ(log.substr(0, 7), "Saving ");
        EXPECT_EQ(log.substr(log.size() - 3), "...");
        EXPECT_EQ(std::string(step.progress_text).substr(0, 7), "Saving ");
    }
    // The world's row belongs to the database.
    const DATABASE_COLLECTION_HANDLERS other{[](DATABASE&) { return false; }, nullptr, nullptr};
    install_collection_handlers(DBC_WORLD, &other);
    EXPECT_EQ(collection_handlers(DBC_WORLD).save, nullptr);
}
