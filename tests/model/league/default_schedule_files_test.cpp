// Every shipped default schedule file imports into a league of its structure and gives each club
// the published format of its season: 19 games against each division rival, 6 or 7 against the
// sub-league's other clubs, 20 inter-league games, 81 at home, series of 2 to 4 games, never more
// than 20 game days in a row, and no game from the day before to the day after the all-star game.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "schedule_file.h"
#include "schedule_test_support.h"
#include "test_support.h"

using schedule_test::BARE_GAME;

TEST(DefaultScheduleFiles, every_shipped_file_gives_each_club_the_seasons_format) {
    const std::string data = zb_test::source_path("data/schedules");
    FOLDER folder;
    ASSERT_TRUE(folder.set_existing_path(data.c_str()));
    int32_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".lsdl") continue;
        ++files;
        const int32_t year = std::stoi(name.substr(name.size() - 9, 4));
        BARE_GAME bare(2, 3, 5);
        bare.league.rules_schedule_balanced = 0;
        bare.league.rules_schedule_inter_league = 1;
        bare.league.allstar_game = 1;
        bare.world().current_date = CALENDAR_DATE(1, 1, year);
        bare.league.start_date = bare.league.preferred_start_date = CALENDAR_DATE(1, 3, year);
        SCHEDULE_IMPORTER importer(bare.world(), &bare.league, -1, folder, name.c_str());
        ASSERT_TRUE(importer.import()) << name << ": " << importer.get_error_text();
        EXPECT_EQ(bare.league.allstar_date.month, 7) << name;
        const auto games = bare.games();
        const auto clubs = schedule_test::count_clubs(games);
        ASSERT_EQ(clubs.size(), 30u) << name;
        std::map<std::pair<int32_t, int32_t>, int32_t> meetings;
        std::map<std::pair<int32_t, int32_t>, std::set<int64_t>> meeting_days;
        for (const SCHEDULED_GAME* g : games) {
            int64_t day = 0;
            g->get_date().day_number(day);
            meeting_days[{std::min(g->home_team, g->away_team), std::max(g->home_team, g->away_team)}].insert(
                day);
            ++meetings[{g->home_team, g->away_team}];
            ++meetings[{g->away_team, g->home_team}];
            const int32_t from_break = g->get_date().days_since(bare.league.allstar_date);
            EXPECT_TRUE(from_break < -1 || from_break > 1) << name;
        }
        // A series is a run of meetings on following days.
        for (const auto& [pair, days] : meeting_days) {
            int32_t series = 0;
            int64_t last = 0;
            for (int64_t day : days) {
                if (series > 0 && day != last + 1) {
                    EXPECT_TRUE(series >= 2 && series <= 4)
                        << name << " " << pair.first << " v " << pair.second;
                    series = 0;
                }
                ++series;
                last = day;
            }
            EXPECT_TRUE(series >= 2 && series <= 4) << name << " " << pair.first << " v " << pair.second;
        }
        for (const auto& [id, club] : clubs) {
            EXPECT_EQ(club.games, 162) << name << " club " << id;
            EXPECT_EQ(club.home, 81) << name << " club " << id;
            int32_t inter = 0;
            for (int32_t other = 1; other <= 30; ++other) {
                if (other == id) continue;
                const int32_t n = meetings[{id, other}];
                if ((other - 1) / 15 != (id - 1) / 15)
                    inter += n;
                else if ((other - 1) / 5 == (id - 1) / 5)
                    EXPECT_EQ(n, 19) << name << " " << id << " v " << other;
                else
                    EXPECT_TRUE(n == 6 || n == 7) << name << " " << id << " v " << other;
            }
            EXPECT_EQ(inter, 20) << name << " club " << id;
            int32_t run = 0;
            int64_t last = 0;
            for (const auto& [day, count] : club.per_day) {
                EXPECT_EQ(count, 1) << name << " club " << id;
                run = day == last + 1 ? run + 1 : 1;
                EXPECT_LE(run, 20) << name << " club " << id;
                last = day;
            }
        }
    }
    EXPECT_EQ(files, 7);
}
