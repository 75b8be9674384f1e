// The built-in club colours: one table walked whole, and the look-up by a club's full name.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "club_color_table.h"
#include "team.h"

TEST(ClubColorTable, every_entry_names_a_different_club_with_eight_colours) {
    const auto table = club_color_table();
    EXPECT_EQ(table.size(), 217u);
    const std::regex form("(#[0-9A-F]{6},){8}");
    std::set<std::string> names;
    for (const CLUB_COLORS& row : table) {
        SCOPED_TRACE(row.full_name);
        EXPECT_TRUE(names.insert(row.full_name).second);
        EXPECT_TRUE(std::regex_match(row.colors, form));
    }
    // The lists the design fixes stay as they are.
    const struct {
        const char* name;
        const char* colors;
    } given[] = {
        {"Arizona Diamondbacks", "#DBCEAC,#A71930,#000000,#A71930,#A71930,#EBEBEB,#A71930,#1A1A1A,"},
        {"Atlanta Braves", "#FFFFFF,#003366,#DD0101,#003366,#003366,#EDEDED,#D31145,#003366,"},
        {"Boston Red Sox", "#FFFFFF,#C60C20,#000000,#002244,#002244,#FFFFFF,#C60C20,#C60C20,"},
        {"New York Yankees", "#001133,#FFFFFF,#000000,#001133,#001133,#FFFFFF,#001133,#001133,"},
        {"Toronto Blue Jays", "#FFFFFF,#043EA4,#000000,#043EA4,#043EA4,#EBEBEB,#DC2A1C,#043EA4,"},
        {"Durham Bulls", "#0456A4,#9D5116,#FCFCFC,#0456A4,#0456A4,#EBEBEB,#0456A4,#9D5116,"},
        {"Vancouver Canadians", "#FFFFFF,#D0103A,#000002,#D0103A,#D0103A,#EBEBEB,#D0103A,#243E94,"},
        {"Port Charlotte Rays", "#85C0E9,#002147,#000000,#002147,#002147,#EBEBEB,#002147,#002147,"},
        {"Arizona (ARI) Diamondbacks", "#DBCEAC,#A71930,#000000,#A71930,#A71930,#EBEBEB,#A71930,#1E1E1E,"},
    };
    for (const auto& entry : given) {
        SCOPED_TRACE(entry.name);
        const CLUB_COLORS* found = nullptr;
        for (const CLUB_COLORS& row : table)
            if (std::strcmp(row.full_name, entry.name) == 0) found = &row;
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->colors, entry.colors);
    }
}

TEST(ClubColors, a_listed_club_takes_its_colours_and_others_keep_theirs) {
    struct CASE {
        const char* city;
        const char* nickname;
        uint32_t background, text, away;
    };
    constexpr uint32_t kept = 0x12345678;
    const CASE cases[] = {
        // The away jersey without a ninth colour is the home jersey.
        {"Toronto", "Blue Jays", 0xFF043EA4, 0xFFFFFFFF, 0xFFEBEBEB},
        {"Los Angeles", "Angels", 0xFFBA0021, 0xFFFFFFFF, 0xFFFFFFFF},
        // Names compare exactly: another letter case or no nickname finds nothing.
        {"Toronto", "Blue jays", kept, kept, kept},
        {"Toronto", "", kept, kept, kept},
        {"Smallville", "Blue Jays", kept, kept, kept},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.city) + "/" + c.nickname);
        TEAM team(c.city, "ABC", c.nickname);
        team.background_color = team.text_color = team.jersey_away_color = kept;
        team.apply_club_colors();
        EXPECT_EQ(team.background_color, c.background);
        EXPECT_EQ(team.text_color, c.text);
        EXPECT_EQ(team.jersey_away_color, c.away);
    }
    // The two Arizona entries differ in the pin stripes only.
    TEAM major("Arizona", "ARI", "Diamondbacks"), rookie("Arizona (ARI)", "ARI", "Diamondbacks");
    major.apply_club_colors();
    rookie.apply_club_colors();
    EXPECT_EQ(major.jersey_pin_stripes_color, 0xFF1A1A1Au);
    EXPECT_EQ(rookie.jersey_pin_stripes_color, 0xFF1E1E1Eu);
    EXPECT_EQ(major.background_color, rookie.background_color);
}
