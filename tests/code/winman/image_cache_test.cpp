#include <gtest/gtest.h>

#include "image_cache.h"
#include "skin_fixture.h"
#include "test_support.h"

namespace {

struct ImageCacheTest : ::testing::Test {
    IMAGE_CACHE cache;
    std::string folder = zb_test::make_temp_folder("cache");
    void SetUp() override {
        ASSERT_TRUE(skin_fixture::write_png(folder, "piece.png", 10, 8, 0xFF112233u));
        ASSERT_TRUE(skin_fixture::write_png(folder, "Piece2.png", 4, 4, 0xFF445566u));
    }
    const char* where() const { return folder.c_str(); }
};

TEST_F(ImageCacheTest, shares_one_image_per_folder_and_exact_name) {
    IMAGE* a = cache.get_image(where(), "piece.png", 0);
    IMAGE* b = cache.get_image(where(), "piece.png", 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(IMAGE_CACHE::entry_of(a)->use_count, 2);
    EXPECT_EQ(cache.disk_loads, 1);
    // The name is compared byte for byte: another spelling is another entry, loaded again.
    IMAGE* upper = cache.get_image(where(), "PIECE.png", 0);
    EXPECT_EQ(cache.disk_loads, 2);
    EXPECT_NE(upper, a);
}

TEST_F(ImageCacheTest, a_missing_file_leaves_a_negative_entry_unless_asked_not_to) {
    EXPECT_EQ(cache.get_image(where(), "nothing.png", 0), nullptr);
    EXPECT_EQ(cache.entry_count(), 1);
    EXPECT_EQ(cache.get_image(where(), "nothing.png", 0), nullptr);
    EXPECT_EQ(cache.disk_loads, 1); // answered from the entry

    EXPECT_EQ(cache.get_image(where(), "other.png", IMAGE_CACHE::DROP_FAILED), nullptr);
    EXPECT_EQ(cache.entry_count(), 1);
    EXPECT_EQ(cache.get_image(where(), "piece.png", IMAGE_CACHE::CACHE_ONLY), nullptr);
    EXPECT_EQ(cache.entry_count(), 1);
}

TEST_F(ImageCacheTest, a_flushed_entry_in_use_is_not_handed_out_and_goes_with_its_last_user) {
    IMAGE* held = cache.get_image(where(), "piece.png", 0);
    cache.release(IMAGE_CACHE::entry_of(cache.get_image(where(), "Piece2.png", 0)));
    cache.flush();
    EXPECT_EQ(cache.entry_count(), 1); // the unused one is gone, the held one is stale
    EXPECT_TRUE(IMAGE_CACHE::entry_of(held)->stale);
    IMAGE* fresh = cache.get_image(where(), "piece.png", 0);
    EXPECT_NE(fresh, held);
    EXPECT_EQ(cache.entry_count(), 2);
    cache.release(IMAGE_CACHE::entry_of(held));
    EXPECT_EQ(cache.entry_count(), 1);
}

TEST_F(ImageCacheTest, make_private_copies_a_shared_entry_and_keeps_a_scaled_single_use_one) {
    IMAGE* a = cache.get_image(where(), "piece.png", 0);
    IMAGE* b = cache.get_image(where(), "piece.png", 0);
    IMAGE* mine = b;
    cache.make_private(&mine);
    EXPECT_NE(mine, a);
    EXPECT_TRUE(IMAGE_CACHE::entry_of(mine)->is_private);
    EXPECT_EQ(IMAGE_CACHE::entry_of(a)->use_count, 1);
    // Recolouring the private copy leaves the shared image alone.
    mine->clear(0xFFFFFFFFu, true);
    uint32_t colour = 0;
    a->get_pixel(0, 0, colour);
    EXPECT_EQ(colour, 0xFF112233u);

    // A single-use entry already scaled away from its natural size becomes private in place.
    IMAGE* scaled = a;
    cache.scale_shared(&scaled, 20, 16, false);
    ASSERT_EQ(scaled->width, 20);
    IMAGE* before = scaled;
    cache.make_private(&scaled);
    EXPECT_EQ(scaled, before);
    EXPECT_TRUE(IMAGE_CACHE::entry_of(scaled)->is_private);
}

TEST_F(ImageCacheTest, two_users_scaling_to_one_size_share_the_scaled_entry) {
    IMAGE* a = cache.get_image(where(), "piece.png", 0);
    IMAGE* b = cache.get_image(where(), "piece.png", 0);
    IMAGE* natural = a;
    cache.scale_shared(&a, 30, 12, false);
    cache.scale_shared(&b, 30, 12, false);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, natural);
    EXPECT_EQ(IMAGE_CACHE::entry_of(a)->use_count, 2);
    EXPECT_EQ(natural->width, 10); // the natural-size entry stays as loaded
    EXPECT_EQ(a->width, 30);
    EXPECT_EQ(a->height, 12);
    // A size already held is no change; a negative size is refused.
    IMAGE* same = a;
    cache.scale_shared(&same, 30, 12, false);
    cache.scale_shared(&same, -1, 5, false);
    EXPECT_EQ(same, a);
}

TEST_F(ImageCacheTest, a_stored_cache_reads_back_as_unused_entries_found_without_the_disk) {
    cache.get_image(where(), "piece.png", 0);
    cache.get_image(where(), "gone.png", 0);
    MEMORY_DEVICE device;
    ASSERT_TRUE(cache.put_to_data_device(device));
    IMAGE_CACHE loaded;
    device.seek(0, false);
    ASSERT_TRUE(loaded.get_from_data_device(device));
    ASSERT_EQ(loaded.entry_count(), 2);
    EXPECT_EQ(loaded.entry_at(0)->use_count, 0);
    IMAGE* found = loaded.get_image(where(), "piece.png", IMAGE_CACHE::CACHE_ONLY);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width, 10);
    EXPECT_EQ(loaded.get_image(where(), "gone.png", IMAGE_CACHE::CACHE_ONLY), nullptr);
    EXPECT_EQ(loaded.disk_loads, 0);

    // Cut short anywhere, the read fails and keeps what it had read.
    for (int32_t cut : {0, 1, 5, 100, 2100, device.get_size() - 1}) {
        MEMORY_DEVICE part(device.data(), cut);
        IMAGE_CACHE partial;
        EXPECT_FALSE(partial.get_from_data_device(part)) << cut;
    }
}

} // namespace
