// A park's dimensions and factors: a park without dimensions takes an average park's and keeps
// them; the factors of generated parks, after the relation to fences and walls, spread as real
// parks' do (ballpark factors of 1995 to 2005: mean 100, standard deviation 5.5, 90 to 129).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "current_game_fixture.h"
#include "data_device.h"
#include "park.h"
#include "random.h"
#include "team.h"

namespace {

struct SPREAD {
    double mean = 0, deviation = 0, lowest = 0, highest = 0;
};

SPREAD spread_of(const std::vector<double>& values) {
    SPREAD s;
    for (double v : values)
        s.mean += v;
    s.mean /= double(values.size());
    for (double v : values)
        s.deviation += (v - s.mean) * (v - s.mean);
    s.deviation = std::sqrt(s.deviation / double(values.size()));
    s.lowest = *std::min_element(values.begin(), values.end());
    s.highest = *std::max_element(values.begin(), values.end());
    return s;
}

} // namespace

TEST(ParkDimensions, factors_of_new_parks_spread_no_wider_than_real_parks) {
    zb_test::CURRENT_GAME game;
    qelm_srand(11);
    for (int32_t id = 1; id <= 1000; ++id) {
        auto* team = new TEAM("Town", "TWN", "Clippers");
        team->team_id = id;
        game.database.teams.add(team);
    }
    game.database.create_missing_parks();
    std::vector<double> hits, home_runs;
    for (PARK* park : records_of<PARK>(game.database.parks)) {
        if (park->name.equals("Spring Ballpark")) continue;
        park->calculate_dimensions_and_factors();
        hits.push_back(park->avg * 100);
        home_runs.push_back(park->hr * 100);
    }
    ASSERT_EQ(hits.size(), 1000u);
    for (const std::vector<double>* factors : {&hits, &home_runs}) {
        const SPREAD s = spread_of(*factors);
        EXPECT_NEAR(s.mean, 100, 2);
        EXPECT_LE(s.deviation, 5.5) << s.mean << " " << s.lowest << " " << s.highest;
        EXPECT_GE(s.lowest, 90);
        EXPECT_LE(s.highest, 129);
    }
}

TEST(ParkDimensions, a_park_without_dimensions_gets_an_average_park_and_keeps_it_when_saved) {
    PARK park;
    park.avg = park.avg_l = park.avg_r = park.hr = park.hr_l = park.hr_r = 1.0;
    ASSERT_FALSE(park.has_dimensions());
    park.calculate_dimensions_and_factors();
    EXPECT_TRUE(park.has_dimensions());
    for (int16_t wall : park.wall_heights)
        EXPECT_GT(wall, 0);
    EXPECT_GE(park.distances[3], 400);
    EXPECT_LE(park.distances[0], park.distances[3]);
    // The average park is a neutral one.
    EXPECT_NEAR(park.avg, 1.0, 0.011);
    EXPECT_NEAR(park.hr, 1.0, 0.011);

    MEMORY_DEVICE device;
    ASSERT_TRUE(park.put_to_data_device(device));
    device.seek(0, false);
    PARK read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_TRUE(read.has_dimensions());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(read.distances[i], park.distances[i]);
        EXPECT_EQ(read.wall_heights[i], park.wall_heights[i]);
    }
}

TEST(ParkDimensions, deeper_fences_give_more_hits_and_fewer_home_runs_and_a_side_keeps_its_lean) {
    PARK shallow, deep;
    const int16_t short_fences[7] = {315, 345, 385, 405, 380, 340, 310};
    const int16_t long_fences[7] = {345, 385, 425, 440, 420, 380, 340};
    std::copy(std::begin(short_fences), std::end(short_fences), shallow.distances);
    std::copy(std::begin(long_fences), std::end(long_fences), deep.distances);
    for (PARK* park : {&shallow, &deep}) {
        std::fill(std::begin(park->wall_heights), std::end(park->wall_heights), int16_t(9));
        park->avg = 1.0, park->avg_l = 1.03, park->avg_r = 0.98;
        park->hr = 1.0, park->hr_l = 1.0, park->hr_r = 1.0;
        park->calculate_dimensions_and_factors();
    }
    EXPECT_GT(deep.avg - deep.hr, shallow.avg - shallow.hr);
    EXPECT_NEAR(deep.avg_l - deep.avg_r, 0.05, 1e-9);

    // A centre-field wall raised above the others takes home runs away.
    PARK walled;
    std::copy(std::begin(long_fences), std::end(long_fences), walled.distances);
    std::fill(std::begin(walled.wall_heights), std::end(walled.wall_heights), int16_t(9));
    walled.wall_heights[3] = 15;
    walled.calculate_dimensions_and_factors();
    EXPECT_NEAR(walled.hr, deep.hr - 0.02, 1e-9);
    EXPECT_NEAR(walled.avg, deep.avg + 0.01, 1e-9);
}
