#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder.h"
#include "image.h"
#include "logo_cache.h"
#include "qelm_string.h"
#include "test_support.h"

namespace {

IMAGE filled(int32_t w, int32_t h, uint32_t colour) {
    IMAGE image(w, h);
    image.clear(colour);
    return image;
}

const int32_t standard_sides[] = {110, 50, 40, 25, 16};

struct LOGO_FILES {
    FOLDER folder;
    QELM_STRING base{"bay_herons"}, logo{"bay_herons.png"}, small{"bay_herons_small.png"};
    LOGO_CACHE cache;
    explicit LOGO_FILES(const char* name) : folder(zb_test::make_temp_folder(name).c_str()) {}
    void save(const char* name, int32_t side, uint32_t colour) {
        ASSERT_TRUE(filled(side, side, colour).save_to_folder(folder, name));
    }
    IMAGE* get(int32_t side) {
        return get_cached_logo_image(standard_sides, 5, base, logo, small, folder, cache, side);
    }
};

} // namespace

TEST(LogoCache, add_squares_copies_and_reuses_an_entry_of_equal_flags_and_size) {
    LOGO_CACHE cache;
    IMAGE wide = filled(40, 20, 0xFF0000FFu);
    IMAGE* first = add_logo_cache_entry(cache, wide, true, false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &wide);
    EXPECT_EQ(first->width, 40);
    EXPECT_EQ(first->height, 40);
    EXPECT_EQ(first->row(39)[0], 0xFF0000FFu); // stretched, not padded

    IMAGE again = filled(40, 40, 0xFF00FF00u);
    EXPECT_EQ(add_logo_cache_entry(cache, again, true, false), first);
    EXPECT_EQ(first->row(0)[0], 0xFF00FF00u);
    EXPECT_EQ(cache.get_length(), 1);

    EXPECT_NE(add_logo_cache_entry(cache, again, false, true), first);             // other flags: new entry
    EXPECT_NE(add_logo_cache_entry(cache, filled(30, 30, 0), true, false), first); // other size
    EXPECT_EQ(cache.get_length(), 3);
    EXPECT_EQ(add_logo_cache_entry(cache, IMAGE(), false, false), nullptr);
    EXPECT_EQ(cache.get_length(), 3);
}

TEST(LogoCache, lookups_by_side_and_flag) {
    LOGO_CACHE cache;
    IMAGE* scaled150 = cache.add(filled(150, 150, 1), false, false);
    IMAGE* full = cache.add(filled(150, 150, 2), true, false);
    IMAGE* small = cache.add(filled(60, 60, 3), false, true);
    EXPECT_EQ(cache.find(150), full); // 150 is the full logo only
    EXPECT_NE(cache.find(150), scaled150);
    EXPECT_EQ(cache.find(60), small);
    EXPECT_EQ(cache.find(50), nullptr);
    EXPECT_EQ(cache.find_at_least(50), small);
    EXPECT_EQ(cache.find_at_least(61), nullptr);
    EXPECT_EQ(find_small_logo_entry(cache), small);
    EXPECT_EQ(cache.get_default(), full);

    std::vector<std::string> lines;
    cache.add(filled(16, 16, 0), false, false);
    cache.dump_sides(lines, "t -> logo ");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"t -> logo 150", "t -> logo 150", "t -> logo  60", "t -> logo  16"}));
}

TEST(LogoCache, purge_keeps_only_the_flagged_kinds) {
    struct CASE {
        bool keep_default, keep_small;
        int32_t left;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const CASE& c : cases) {
        LOGO_CACHE cache;
        cache.add(filled(150, 150, 1), true, false);
        cache.add(filled(50, 50, 2), false, true);
        cache.add(filled(25, 25, 3), false, false);
        purge_flagged_entries(cache, c.keep_default, c.keep_small);
        EXPECT_EQ(cache.get_length(), c.left) << c.keep_default << c.keep_small;
        EXPECT_EQ(cache.get_default() != nullptr, c.keep_default);
        EXPECT_EQ(cache.get_small() != nullptr, c.keep_small);
    }
}

TEST(LogoCache, fills_from_prescaled_small_or_full_logo_files) {
    LOGO_FILES files("logo_sources");
    EXPECT_EQ(files.get(150), nullptr); // no files at all
    EXPECT_EQ(files.get(50), nullptr);

    files.save("bay_herons.png", 150, 0xFF111111u);
    files.save("bay_herons_small.png", 60, 0xFF222222u);
    files.save("bay_herons_40.png", 40, 0xFF333333u);

    IMAGE* pre = files.get(40); // the pre-scaled file wins
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->row(0)[0], 0xFF333333u);

    IMAGE* fifty = files.get(50); // scaled down from the small logo, saved beside it
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty->width, 50);
    EXPECT_EQ(fifty->row(25)[25], 0xFF222222u);
    EXPECT_TRUE(files.folder.file_exists("bay_herons_50.png"));
    EXPECT_EQ(files.get(50), fifty);

    IMAGE* big = files.get(110); // larger than the small logo: from the full logo
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->row(5)[5], 0xFF111111u);

    IMAGE* odd = files.get(70); // not a standard side: cached, never written
    ASSERT_NE(odd, nullptr);
    EXPECT_FALSE(files.folder.file_exists("bay_herons_70.png"));

    IMAGE* full = files.get(150);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(files.cache.get_default(), full);
}

TEST(LogoCache, a_full_logo_of_another_size_still_serves_the_first_request) {
    LOGO_FILES files("logo_odd_full");
    files.small.assign("");
    files.save("bay_herons.png", 300, 0xFF444444u);
    IMAGE* first = files.get(25);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 25);
    EXPECT_EQ(first->row(3)[3], 0xFF444444u);
}
