#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batting_stats.h"
#include "current_game_fixture.h"
#include "fielding_stats.h"
#include "geo_places.h"
#include "league.h"
#include "league_sort_keys.h"
#include "mail_message.h"
#include "names_database.h"
#include "park.h"
#include "person.h"
#include "pitching_stats.h"
#include "rating_scale.h"
#include "scheduled_game.h"
#include "short_list_keys.h"
#include "sort_comparator_table.h"
#include "sort_comparators.h"
#include "strict_weak_order.h"
#include "table_cell_keys.h"
#include "team.h"
#include "team_season_row.h"
#include "team_slot.h"

namespace {

// Random records of every kind the table names, drawn from small pools so that missing and
// equal names, zero values and equal ids all occur; the records live as long as the world.
struct RECORD_WORLD {
    zb_test::CURRENT_GAME game;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<PERSON>> persons;
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> batting;
    std::vector<std::unique_ptr<BASIC_PITCHING_STATS>> pitching;
    std::vector<std::unique_ptr<BASIC_FIELDING_STATS>> fielding;
    std::vector<TEAM_SLOT> slots;
    std::vector<std::unique_ptr<SCHEDULED_GAME>> games;
    std::vector<ORIGIN_SHARE> shares;
    std::vector<std::unique_ptr<LEAGUE>> leagues;
    std::vector<PLAYOFF_SEEDING_ROW> seeding_rows;
    std::vector<TEAM_SEASON_ROW> team_seasons;
    std::vector<TABLE_CELL> cells;
    std::vector<std::unique_ptr<MAIL_MESSAGE>> messages;
    std::vector<std::unique_ptr<PARK>> parks;
    std::vector<std::unique_ptr<CITY>> cities;
    DRAWS draws;

    static constexpr int32_t count = 28;

    RECORD_WORLD() {
        // Clubs 1..4 for the slots to look up, one of them without a name.
        const char* club_names[] = {"Austin", "", "austin", "Zurich"};
        for (int32_t id = 1; id <= 4; ++id) {
            teams.push_back(std::make_unique<TEAM>(club_names[id - 1]));
            teams.back()->team_id = id;
            game.lend_team(*teams.back());
        }
        slots.reserve(count);
        shares.reserve(count);
        seeding_rows.reserve(count);
        team_seasons.reserve(count);
        cells.reserve(count);
    }

    PERSON_NAME* name(const char* text) {
        if (!text) return nullptr;
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->text = text;
        return names.back().get();
    }

    std::vector<void*> make(SORT_RECORD_KIND kind) {
        std::vector<void*> items;
        const char* const texts[] = {nullptr, "", "Smith", "smith", "Jones", "\xC9mile", "Emile", "Zed"};
        for (int32_t i = 0; i < count; ++i) {
            switch (kind) {
            case SORT_RECORD_PERSON: {
                auto p = std::make_unique<PERSON>();
                p->last_name = name(texts[draws.pick(8)]);
                p->first_name = name(texts[draws.pick(8)]);
                p->nick_name = name(texts[draws.pick(8)]);
                p->id = draws.pick(3);
                // A club of the four (one without a name) or none, and a league or none.
                p->team_id = draws.pick(5);
                p->league_id = draws.pick(2);
                items.push_back(p.get());
                persons.push_back(std::move(p));
                break;
            }
            case SORT_RECORD_TEAM: {
                const char* text = texts[draws.pick(8)];
                auto t = std::make_unique<TEAM>(text);
                t->team_id = draws.pick(3);
                // Small records, so that equal counts, percentages and differences occur.
                t->record.w = int16_t(draws.pick(3));
                t->record.l = int16_t(draws.pick(3));
                t->record.g = int16_t(t->record.w + t->record.l + draws.pick(2));
                t->record.pct = t->record.g ? double(t->record.w) / t->record.g : 0.0;
                t->record.gb = draws.pick(3) * 0.5;
                t->sort_points = draws.pick(3) - 1;
                t->sort_value = draws.pick(3) * 0.5;
                t->level = draws.pick(2) + 1;
                items.push_back(t.get());
                teams.push_back(std::move(t));
                break;
            }
            case SORT_RECORD_BATTING_LINE: {
                auto line = std::make_unique<BASIC_BATTING_STATS>();
                line->year = int16_t(2019 + draws.pick(3));
                line->stint = uint8_t(draws.pick(2));
                line->level_id = uint8_t(draws.pick(3));
                line->league_id = draws.pick(3);
                line->team_id = draws.pick(3);
                items.push_back(line.get());
                batting.push_back(std::move(line));
                break;
            }
            case SORT_RECORD_PITCHING_LINE: {
                auto line = std::make_unique<BASIC_PITCHING_STATS>();
                line->year = int16_t(2019 + draws.pick(3));
                line->stint = uint8_t(draws.pick(2));
                line->level_id = uint8_t(draws.pick(3));
                line->league_id = draws.pick(3);
                items.push_back(line.get());
                pitching.push_back(std::move(line));
                break;
            }
            case SORT_RECORD_FIELDING_LINE: {
                auto line = std::make_unique<BASIC_FIELDING_STATS>();
                line->year = int16_t(2019 + draws.pick(3));
                line->position = int16_t(draws.pick(4));
                line->level_id = uint8_t(draws.pick(3));
                line->league_id = draws.pick(3);
                items.push_back(line.get());
                fielding.push_back(std::move(line));
                break;
            }
            case SORT_RECORD_TEAM_SLOT:
                slots.push_back({int16_t(draws.pick(2)), int16_t(draws.pick(2)), draws.pick(6)});
                items.push_back(&slots.back());
                break;
            case SORT_RECORD_SCHEDULED_GAME: {
                auto g = std::make_unique<SCHEDULED_GAME>();
                const int32_t days[] = {0, 1, 31};
                const int32_t months[] = {0, 2, 13, 5};
                g->day = uint8_t(days[draws.pick(3)]);
                g->month = uint8_t(months[draws.pick(4)]);
                g->year = int16_t(draws.pick(2) * 2020);
                g->time = uint16_t(draws.pick(2) * 1905);
                g->league_id = 1 + draws.pick(2);
                g->game_id = 1 + draws.pick(3);
                items.push_back(g.get());
                games.push_back(std::move(g));
                break;
            }
            case SORT_RECORD_ORIGIN_SHARE:
                shares.push_back({draws.pick(3), draws.pick(3) * 0.5});
                items.push_back(&shares.back());
                break;
            case SORT_RECORD_LEAGUE: {
                auto l = std::make_unique<LEAGUE>();
                const int32_t levels[] = {1, 7, 13};
                l->league_level = levels[draws.pick(3)];
                l->league_rank_value = 5 + draws.pick(2);
                l->ml_equivalencies_avg = 0.5 + draws.pick(2) * 0.25;
                l->ml_equivalencies_hr = 0.75 - draws.pick(2) * 0.25;
                const char* text = texts[draws.pick(8)];
                l->name = text ? text : "";
                items.push_back(l.get());
                leagues.push_back(std::move(l));
                break;
            }
            case SORT_RECORD_SEEDING_ROW:
                seeding_rows.push_back({uint8_t(draws.pick(2)), uint8_t(draws.pick(2)),
                                        uint8_t(draws.pick(2)), uint8_t(draws.pick(2))});
                items.push_back(&seeding_rows.back());
                break;
            case SORT_RECORD_TEAM_SEASON:
                team_seasons.push_back({draws.pick(3), 2000 + draws.pick(3), draws.pick(3) * 0.5});
                items.push_back(&team_seasons.back());
                break;
            case SORT_RECORD_MESSAGE: {
                auto m = std::make_unique<MAIL_MESSAGE>();
                m->date = CALENDAR_DATE(1 + draws.pick(2), 4, 2020 + draws.pick(2));
                m->hype = uint8_t(draws.pick(2));
                m->message_id = draws.pick(3);
                items.push_back(m.get());
                messages.push_back(std::move(m));
                break;
            }
            case SORT_RECORD_PARK: {
                auto park = std::make_unique<PARK>();
                const char* text = texts[draws.pick(8)];
                park->name = text ? text : "";
                items.push_back(park.get());
                parks.push_back(std::move(park));
                break;
            }
            case SORT_RECORD_CITY: {
                auto city = std::make_unique<CITY>();
                const char* text = texts[draws.pick(8)];
                city->name = text ? text : "";
                city->id = draws.pick(3);
                items.push_back(city.get());
                cities.push_back(std::move(city));
                break;
            }
            case SORT_RECORD_TABLE_CELL: {
                // Texts of every column's form, malformed and empty ones among them.
                const char* const cell_texts[] = {
                    "",   "Smith", "smith", "$1.5m", "900k",       "1,250",      "6'2\"",  "5'11\"",
                    "6'", "C",     "SS",    "DH",    "01/02/2020", "31/12/2019", "1/2/20", nullptr};
                TABLE_CELL cell;
                const char* text = cell_texts[draws.pick(16)];
                if (text) cell.text = text;
                cell.value = float(draws.pick(3));
                cells.push_back(cell);
                items.push_back(&cells.back());
                break;
            }
            }
        }
        return items;
    }
};

} // namespace

TEST(SortComparators, every_comparator_is_a_strict_weak_order_on_random_records) {
    RECORD_WORLD world;
    for (bool show_nicknames : {false, true}) {
        world.game.world().show_nicknames = show_nicknames;
        for (const SORT_COMPARATOR_ROW& row : sort_comparator_table()) {
            const std::vector<void*> items = world.make(row.kind);
            for (int32_t reverse : {0, 1})
                EXPECT_TRUE(is_strict_weak_order(row.comparator, items, reverse))
                    << row.name << " reverse " << reverse;
        }
    }
}

namespace {

struct NAMED {
    const char* last;
    const char* first;
    const char* nick;
    int32_t id;
};

// Persons from a table, sorted; the ids in the order that comes out.
std::vector<int32_t> sorted_ids(const std::vector<NAMED>& table, SORT_COMPARATOR comparator,
                                int32_t reverse) {
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    auto name = [&](const char* text) -> PERSON_NAME* {
        if (!text) return nullptr;
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->text = text;
        return names.back().get();
    };
    std::vector<std::unique_ptr<PERSON>> persons;
    PTRARRAY list;
    for (const NAMED& row : table) {
        persons.push_back(std::make_unique<PERSON>());
        persons.back()->last_name = name(row.last);
        persons.back()->first_name = name(row.first);
        persons.back()->nick_name = name(row.nick);
        persons.back()->id = row.id;
        list.add(persons.back().get());
    }
    list.sort(comparator, reverse);
    std::vector<int32_t> ids;
    for (PERSON* p : records_of<PERSON>(list))
        ids.push_back(p->id);
    return ids;
}

} // namespace

TEST(SortComparators, person_orders_reverse_names_but_namesakes_keep_the_larger_id_first) {
    zb_test::CURRENT_GAME game;
    const std::vector<NAMED> table = {{"Ruiz", "Ana", "Ace", 1},  {"ruiz", "ana", nullptr, 7},
                                      {"Baker", "Zoe", "Zip", 3}, {"Baker", "Al", nullptr, 2},
                                      {nullptr, "Bo", "Bee", 5},  {"\xC1lvarez", "Al", nullptr, 4}};
    struct CASE {
        SORT_COMPARATOR comparator;
        int32_t reverse;
        bool show_nicknames;
        std::vector<int32_t> ids;
    } cases[] = {
        // A missing last name is the empty text; the accented A folds to A; namesakes (1, 7)
        // put the larger id first in both directions.
        {compare_person_names, 0, false, {5, 4, 2, 3, 7, 1}},
        {compare_person_names, 1, false, {7, 1, 3, 2, 4, 5}},
        {compare_person_first_names, 0, false, {4, 2, 7, 1, 5, 3}},
        {compare_person_ids, 0, false, {7, 5, 4, 3, 2, 1}},
        {compare_person_ids, 1, false, {1, 2, 3, 4, 5, 7}},
        {compare_coach_names, 0, false, {5, 4, 2, 3, 7, 1}},
        // With the option off every nickname is the empty text and comes before "zzzzz"; the
        // stable sort keeps list order among equals.
        {compare_person_nicknames, 0, false, {1, 3, 5, 7, 2, 4}},
        {compare_person_nicknames, 0, true, {1, 5, 3, 7, 2, 4}},
        {compare_person_nicknames, 1, true, {7, 2, 4, 3, 5, 1}},
    };
    for (const CASE& c : cases) {
        game.world().show_nicknames = c.show_nicknames;
        EXPECT_EQ(sorted_ids(table, c.comparator, c.reverse), c.ids)
            << c.reverse << " " << c.show_nicknames << " " << c.ids.front();
    }
}

TEST(SortComparators, teams_run_z_to_a_with_reverse_zero_and_equal_names_go_to_the_ids) {
    TEAM a("Boston"), b("Atlanta"), c("Boston"), d("");
    a.team_id = 1;
    b.team_id = 2;
    c.team_id = 3;
    d.team_id = 4;
    struct CASE {
        int32_t reverse;
        std::vector<int32_t> ids;
    } cases[] = {{0, {3, 1, 2, 4}}, {1, {4, 2, 1, 3}}};
    for (const CASE& each : cases) {
        PTRARRAY list;
        for (TEAM* t : {&a, &b, &c, &d})
            list.add(t);
        list.sort(compare_team_names, each.reverse);
        std::vector<int32_t> ids;
        for (TEAM* t : records_of<TEAM>(list))
            ids.push_back(t->team_id);
        EXPECT_EQ(ids, each.ids) << each.reverse;
    }
}

TEST(SortComparators, season_lists_sorted_with_reverse_one_run_oldest_first_and_keep_ties_in_order) {
    struct LINE {
        int16_t year;
        uint8_t stint, level;
        int32_t league, team;
    };
    // Equal on year, stint, level and league: teams 7 and 8 keep their list order.
    const LINE table[] = {{2021, 0, 1, 1, 5}, {2020, 1, 1, 1, 6}, {2020, 0, 2, 1, 7},
                          {2020, 0, 1, 2, 9}, {2020, 0, 2, 1, 8}, {2020, 0, 1, 1, 4}};
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> lines;
    PTRARRAY list;
    for (const LINE& row : table) {
        lines.push_back(std::make_unique<BASIC_BATTING_STATS>());
        lines.back()->year = row.year;
        lines.back()->stint = row.stint;
        lines.back()->level_id = row.level;
        lines.back()->league_id = row.league;
        lines.back()->team_id = row.team;
        list.add(lines.back().get());
    }
    list.sort(compare_batting_season_records, 1);
    std::vector<int32_t> teams;
    for (BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(list))
        teams.push_back(line->team_id);
    // Within a year and stint the larger level, then the larger league, first in both directions.
    EXPECT_EQ(teams, (std::vector<int32_t>{7, 8, 9, 4, 6, 5}));

    // Fielding: oldest year first, then positions from 1 upwards.
    const int16_t fielding_rows[][2] = {{2021, 2}, {2020, 6}, {2020, 1}, {2020, 3}};
    std::vector<std::unique_ptr<BASIC_FIELDING_STATS>> fielding;
    PTRARRAY fielding_list;
    for (const auto& row : fielding_rows) {
        fielding.push_back(std::make_unique<BASIC_FIELDING_STATS>());
        fielding.back()->year = row[0];
        fielding.back()->position = row[1];
        fielding_list.add(fielding.back().get());
    }
    fielding_list.sort(compare_fielding_season_records, 1);
    std::vector<int32_t> positions;
    for (BASIC_FIELDING_STATS* line : records_of<BASIC_FIELDING_STATS>(fielding_list))
        positions.push_back(line->year * 10 + line->position);
    EXPECT_EQ(positions, (std::vector<int32_t>{20201, 20203, 20206, 20212}));
}

TEST(SortComparators, coarse_scale_and_text_tails) {
    const bool saved = rating_scale_cut_off;
    const struct {
        int32_t rating;
        bool cut_off;
        int32_t value;
    } scales[] = {{0, false, 0},    {1, false, 1},    {19, false, 1},  {20, false, 2}, {199, false, 10},
                  {200, false, 11}, {250, false, 13}, {250, true, 10}, {-40, false, 1}};
    for (const auto& c : scales) {
        rating_scale_cut_off = c.cut_off;
        EXPECT_EQ(rating_to_scale(c.rating), c.value) << c.rating << " " << c.cut_off;
    }
    rating_scale_cut_off = saved;

    const QELM_STRING text("Austin");
    EXPECT_STREQ(string_tail_at(text, 0).c_str(), "Austin");
    EXPECT_STREQ(string_tail_at(text, 4).c_str(), "in");
    EXPECT_STREQ(string_tail_at(text, 6).c_str(), "");
    EXPECT_STREQ(string_tail_at(text, -1).c_str(), "");
    EXPECT_STREQ(string_tail_at(QELM_STRING(), 0).c_str(), "");
}

// Messages run newest first, and on one day the louder, then the newer message leads in both
// directions; managers run Z to A by last name in byte order, one without a last name after all.
TEST(SortComparators, messages_and_managers) {
    struct MESSAGE_ROW {
        int32_t day, hype, id;
    } rows[] = {{2, 0, 1}, {3, 0, 2}, {2, 1, 3}, {2, 0, 4}};
    std::vector<std::unique_ptr<MAIL_MESSAGE>> messages;
    PTRARRAY list;
    for (const MESSAGE_ROW& r : rows) {
        messages.push_back(std::make_unique<MAIL_MESSAGE>());
        messages.back()->date = CALENDAR_DATE(r.day, 4, 2020);
        messages.back()->hype = uint8_t(r.hype);
        messages.back()->message_id = r.id;
        list.add(messages.back().get());
    }
    auto ids = [&](int32_t reverse) {
        list.sort(compare_messages, reverse);
        std::vector<int32_t> out;
        for (MAIL_MESSAGE* m : records_of<MAIL_MESSAGE>(list))
            out.push_back(m->message_id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<int32_t>{2, 3, 4, 1}));
    EXPECT_EQ(ids(1), (std::vector<int32_t>{3, 4, 1, 2}));

    const std::vector<NAMED> managers = {{"de Vries", "A", nullptr, 1},
                                         {nullptr, "B", nullptr, 2},
                                         {"Zola", "C", nullptr, 3},
                                         {"Zola", "D", nullptr, 4}};
    EXPECT_EQ(sorted_ids(managers, compare_manager_last_names, 0), (std::vector<int32_t>{1, 4, 3, 2}));
    EXPECT_EQ(sorted_ids(managers, compare_manager_last_names, 1), (std::vector<int32_t>{3, 4, 1, 2}));
}
