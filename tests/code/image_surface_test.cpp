#include "image.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Each pixel names its own position, so a misplaced copy shows which source pixel it took.
IMAGE numbered(int32_t w, int32_t h) {
    IMAGE image(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            image.row(y)[x] = 0xFF000000u | uint32_t(y << 8) | uint32_t(x + 1);
    return image;
}

IMAGE filled(int32_t w, int32_t h, uint32_t colour) {
    IMAGE image(w, h);
    image.clear(colour, true);
    return image;
}

int32_t count_colour(const IMAGE& image, uint32_t colour) {
    int32_t n = 0;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            n += image.row(y)[x] == colour;
    return n;
}

struct THRESHOLD_GUARD {
    uint8_t saved = opaque_alpha_threshold;
    ~THRESHOLD_GUARD() { opaque_alpha_threshold = saved; }
};

TEST(ImageSurface, setup_keeps_pixels_of_the_same_size_and_resets_the_clip) {
    IMAGE image = filled(4, 3, 0xFF123456u);
    uint32_t* before = image.pixels;
    image.set_clip_rect(1, 1, 2, 2);
    EXPECT_TRUE(image.setup(4, 3));
    EXPECT_EQ(image.pixels, before);
    EXPECT_EQ(image.row(2)[3], 0xFF123456u);
    EXPECT_EQ(image.clip_x1, 0);
    EXPECT_EQ(image.clip_y1, 0);
    EXPECT_EQ(image.clip_x2, 3);
    EXPECT_EQ(image.clip_y2, 2);

    EXPECT_TRUE(image.setup(5, 3));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.clip_x2, 4);
}

TEST(ImageSurface, setup_with_a_size_not_above_zero_empties) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{-1, -1}, {0, 5}, {5, 0}, {0, 0}}) {
        IMAGE image = filled(3, 3, 0xFFFFFFFFu);
        EXPECT_TRUE(image.setup(w, h));
        EXPECT_TRUE(image.is_empty());
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_LT(image.clip_x2, image.clip_x1);
    }
}

TEST(ImageSurface, refuses_sizes_beyond_the_sixteen_bit_fields_or_the_byte_count) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{
             {32768, 1}, {1, 32768}, {70000, 70000}, {30000, 30000}, {INT_MAX, 2}}) {
        IMAGE image = filled(2, 2, 0xFF000000u);
        EXPECT_FALSE(image.setup(w, h)) << w << " x " << h;
        EXPECT_TRUE(image.is_empty());
        EXPECT_EQ(image.width, 0);
    }
    IMAGE widest;
    EXPECT_TRUE(widest.setup(32767, 1));
    EXPECT_EQ(widest.width, 32767);
}

TEST(ImageSurface, copies_are_deep_and_an_empty_source_empties) {
    IMAGE a = numbered(3, 2);
    IMAGE b;
    b = a;
    ASSERT_EQ(b.width, 3);
    ASSERT_NE(b.pixels, a.pixels);
    a.row(0)[0] = 0;
    EXPECT_EQ(b.row(0)[0], 0xFF000001u);

    IMAGE c(a);
    EXPECT_EQ(c.row(1)[2], a.row(1)[2]);

    IMAGE empty;
    b = empty;
    EXPECT_TRUE(b.is_empty());
    EXPECT_EQ(b.width, 0);
}

TEST(ImageSurface, pixels_outside_the_clip_read_no_colour_and_ignore_writes) {
    IMAGE image = filled(4, 4, 0xFF00FF00u);
    image.set_clip_rect(1, 1, 2, 2);
    uint32_t colour = 1;
    EXPECT_FALSE(image.get_pixel(0, 0, colour));
    EXPECT_EQ(colour, NO_COLOUR);
    EXPECT_FALSE(image.get_pixel(-1, 2, colour));
    EXPECT_TRUE(image.get_pixel(2, 2, colour));
    EXPECT_EQ(colour, 0xFF00FF00u);
    image.put_pixel(3, 3, 0xFFFFFFFFu);
    image.put_pixel(1000, -5, 0xFFFFFFFFu);
    image.put_pixel(1, 1, 0xFFFFFFFFu);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 1);
    IMAGE empty;
    EXPECT_FALSE(empty.get_pixel(0, 0, colour));
}

TEST(ImageSurface, set_clip_rect_takes_any_corner_order_and_stays_inside_the_image) {
    IMAGE image(10, 8);
    image.set_clip_rect(7, 6, -3, 2);
    EXPECT_EQ(image.clip_x1, 0);
    EXPECT_EQ(image.clip_y1, 2);
    EXPECT_EQ(image.clip_x2, 7);
    EXPECT_EQ(image.clip_y2, 6);
    image.set_clip_rect(20, 20, 30, 30);
    EXPECT_LT(image.clip_x2, image.clip_x1);
    image.fill_rect(0, 0, 9, 7, 0xFFFFFFFFu);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 0);
}

// The blend of every mode, pixel-exact: 0 and 2 blend through the source alpha (skip at 0,
// replace at or above the threshold, else mix keeping the destination's alpha), 1 copies.
TEST(ImageSurface, blit_modes_give_exact_pixels) {
    struct CASE {
        int32_t mode;
        uint32_t destination, source, expected;
    };
    const CASE cases[] = {
        {BLIT_COPY, 0xFF102030u, 0x40AABBCCu, 0x40AABBCCu},
        {BLIT_COPY, 0xFF102030u, 0x00000000u, 0x00000000u},
        {BLIT_BLEND, 0xFF102030u, 0x00FFFFFFu, 0xFF102030u},
        {BLIT_BLEND, 0xFF102030u, 0xFFAABBCCu, 0xFFAABBCCu},
        {BLIT_BLEND, 0x10102030u, 0xFAAABBCCu, 0xFAAABBCCu},
        {BLIT_BLEND, 0xFF000000u, 0x80FFFFFFu, 0xFF7F7F7Fu},
        {BLIT_BLEND, 0x00FF0000u, 0x800000FFu, 0x007E007Fu},
        {BLIT_BLEND, 0xFF204060u, 0xF9204060u, 0xFF1F3F5Fu},
        {BLIT_ALPHA, 0xFF000000u, 0x80FFFFFFu, 0xFF7F7F7Fu},
        {BLIT_ALPHA, 0xFF102030u, 0x00FFFFFFu, 0xFF102030u},
        {7, 0xFF000000u, 0x80FFFFFFu, 0xFF7F7F7Fu},
    };
    for (const CASE& c : cases) {
        IMAGE target = filled(1, 1, c.destination);
        IMAGE source = filled(1, 1, c.source);
        target.blit(source, 0, 0, 0, 0, 1, 1, c.mode);
        EXPECT_EQ(target.row(0)[0], c.expected)
            << "mode " << c.mode << std::hex << " dst " << c.destination << " src " << c.source;
    }
}

TEST(ImageSurface, lowered_threshold_makes_more_pixels_opaque) {
    THRESHOLD_GUARD guard;
    opaque_alpha_threshold = 220;
    IMAGE target = filled(1, 1, 0xFF000000u);
    target.blit(filled(1, 1, 0xE6FFFFFFu), 0, 0, BLIT_BLEND);
    EXPECT_EQ(target.row(0)[0], 0xE6FFFFFFu);
    EXPECT_EQ(blend_pixel(0xFF000000u, 0xDBFFFFFFu), 0xFFDADADAu);
}

// Every clipping case against a plain per-pixel reference: the target pixel (x, y) takes the
// source pixel (x - tx + sx, y - ty + sy) when that lies in the asked rectangle and the source,
// and (x, y) in the clip rectangle.
TEST(ImageSurface, blit_clips_at_every_edge_and_negative_positions) {
    struct CASE {
        int32_t sx, sy, tx, ty, w, h;
        int32_t clip[4];
    };
    const CASE cases[] = {
        {0, 0, 0, 0, 6, 5, {0, 0, 6, 5}},           {0, 0, -2, -3, 6, 5, {0, 0, 6, 5}},
        {0, 0, 5, 4, 6, 5, {0, 0, 6, 5}},           {0, 0, 7, 0, 6, 5, {0, 0, 6, 5}},
        {0, 0, -6, 0, 6, 5, {0, 0, 6, 5}},          {-2, -1, 0, 0, 6, 5, {0, 0, 6, 5}},
        {3, 2, 1, 1, 10, 10, {0, 0, 6, 5}},         {1, 1, 0, 0, 3, 2, {0, 0, 6, 5}},
        {0, 0, 0, 0, 6, 5, {2, 1, 4, 3}},           {0, 0, -1, -1, 9, 9, {3, 3, 100, 100}},
        {5, 4, 6, 5, 1, 1, {0, 0, 6, 5}},           {0, 0, 0, 0, 0, 3, {0, 0, 6, 5}},
        {0, 0, 0, 0, 3, -1, {0, 0, 6, 5}},          {-100000, 0, 100000, 0, 200000, 5, {0, 0, 6, 5}},
        {0, 0, INT_MIN + 5, 0, 6, 5, {0, 0, 6, 5}}, {0, 0, 2, 2, INT_MAX, INT_MAX, {0, 0, 6, 5}},
    };
    const IMAGE source = numbered(6, 5);
    for (const CASE& c : cases) {
        IMAGE target = filled(7, 6, 0u);
        target.set_clip_rect(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        target.blit(source, c.sx, c.sy, c.tx, c.ty, c.w, c.h, BLIT_COPY);
        for (int32_t y = 0; y < target.height; ++y) {
            for (int32_t x = 0; x < target.width; ++x) {
                int64_t px = int64_t(x) - c.tx + c.sx, py = int64_t(y) - c.ty + c.sy;
                bool in_rect =
                    px >= c.sx && py >= c.sy && px < int64_t(c.sx) + c.w && py < int64_t(c.sy) + c.h;
                bool in_source = px >= 0 && py >= 0 && px < source.width && py < source.height;
                uint32_t expected =
                    in_rect && in_source && target.in_clip(x, y) ? source.row(int32_t(py))[px] : 0u;
                ASSERT_EQ(target.row(y)[x], expected)
                    << "case sx " << c.sx << " tx " << c.tx << " at " << x << "," << y;
            }
        }
    }
}

TEST(ImageSurface, blit_onto_itself_reads_the_rectangle_before_writing) {
    IMAGE image = numbered(6, 1);
    image.blit(image, 0, 0, 1, 0, 5, 1, BLIT_COPY);
    const uint32_t expected[] = {1, 1, 2, 3, 4, 5};
    for (int32_t x = 0; x < 6; ++x)
        EXPECT_EQ(image.row(0)[x] & 0xFF, expected[x]);
    image.blit(image, 2, 0, 0, 0, 4, 1, BLIT_BLEND);
    EXPECT_EQ(image.row(0)[0] & 0xFF, 2u);
    EXPECT_EQ(image.row(0)[3] & 0xFF, 5u);
}

TEST(ImageSurface, blit_with_an_empty_image_does_nothing) {
    IMAGE empty;
    IMAGE target = filled(2, 2, 0xFF000000u);
    target.blit(empty, 0, 0, BLIT_COPY);
    EXPECT_EQ(count_colour(target, 0xFF000000u), 4);
    empty.blit(target, 0, 0, BLIT_COPY);
    EXPECT_TRUE(empty.is_empty());
}

TEST(ImageDraw, fill_rect_takes_corners_in_any_order_inclusive_and_clipped) {
    IMAGE image = filled(6, 6, 0u);
    image.fill_rect(4, 3, 1, 1, 0xFFFFFFFFu);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 4 * 3);
    EXPECT_EQ(image.row(1)[1], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(3)[4], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(0)[1], 0u);

    image.set_clip_rect(0, 0, 2, 2);
    image.fill_rect(-100, -100, 100, 100, 0xFF0000FFu);
    EXPECT_EQ(count_colour(image, 0xFF0000FFu), 9);
}

TEST(ImageDraw, fill_rect_blends_only_when_asked) {
    IMAGE image = filled(2, 1, 0xFF000000u);
    image.fill_rect(0, 0, 0, 0, 0x80FFFFFFu, true);
    image.fill_rect(1, 0, 1, 0, 0x80FFFFFFu, false);
    EXPECT_EQ(image.row(0)[0], 0xFF7F7F7Fu);
    EXPECT_EQ(image.row(0)[1], 0x80FFFFFFu);
    IMAGE empty;
    empty.fill_rect(0, 0, 5, 5, 0xFFFFFFFFu); // only traced
}

TEST(ImageDraw, clear_keeps_to_the_clip_unless_told_otherwise) {
    IMAGE image = filled(4, 4, 0u);
    image.set_clip_rect(1, 1, 2, 2);
    image.clear(0xFF00FF00u);
    EXPECT_EQ(count_colour(image, 0xFF00FF00u), 4);
    image.clear(0xFF0000FFu, true);
    EXPECT_EQ(count_colour(image, 0xFF0000FFu), 16);
}

TEST(ImageDraw, lines_reach_both_ends_and_stay_clipped_even_from_far_away) {
    IMAGE image = filled(5, 4, 0u);
    image.draw_line(0, 0, 4, 3, 0xFFFFFFFFu, 1, false);
    EXPECT_EQ(image.row(0)[0], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(3)[4], 0xFFFFFFFFu);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 5);

    image.clear(0u, true);
    image.set_clip_rect(1, 0, 3, 3);
    image.draw_line(-2000000000, 2, 2000000000, 2, 0xFFFFFFFFu);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 3);
    EXPECT_EQ(image.row(2)[0], 0u);

    image.reset_clip_rect();
    image.clear(0u, true);
    image.draw_line(2, -50, 2, 50, 0xFFFFFFFFu, 3);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 12); // columns 1..3, every row
}

TEST(ImageDraw, rectangle_draws_the_chosen_edges) {
    IMAGE image = filled(5, 5, 0u);
    image.draw_rectangle(0, 0, 4, 4, 0xFFFFFFFFu, 1, EDGE_ALL);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 16);
    EXPECT_EQ(image.row(2)[2], 0u);

    image.clear(0u, true);
    image.draw_rectangle(0, 0, 4, 4, 0xFFFFFFFFu, 1, EDGE_TOP | EDGE_LEFT);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 9);
    EXPECT_EQ(image.row(4)[0], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(0)[4], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(4)[4], 0u);

    // A translucent outline covers each corner once.
    IMAGE faint = filled(3, 3, 0xFF000000u);
    faint.draw_rectangle(0, 0, 2, 2, 0x80FFFFFFu);
    EXPECT_EQ(count_colour(faint, 0xFF7F7F7Fu), 8);
}

TEST(ImageDraw, circles_are_round_and_clipped) {
    IMAGE image = filled(21, 21, 0u);
    image.fill_circle(10, 10, 5, 0xFFFFFFFFu);
    EXPECT_EQ(image.row(10)[10], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(10)[15], 0xFFFFFFFFu);
    EXPECT_EQ(image.row(10)[16], 0u);
    EXPECT_EQ(image.row(14)[14], 0u);
    int32_t area = count_colour(image, 0xFFFFFFFFu);
    EXPECT_NEAR(area, 3.14159 * 5.5 * 5.5, 8);

    image.clear(0u, true);
    image.draw_circle(10, 10, 5, 0xFFFFFFFFu);
    EXPECT_EQ(image.row(10)[10], 0u);
    EXPECT_EQ(image.row(5)[10], 0xFFFFFFFFu);

    image.clear(0u, true);
    image.set_clip_rect(0, 0, 10, 20);
    image.fill_circle(10, 10, 30, 0xFFFFFFFFu, true);
    EXPECT_EQ(count_colour(image, 0xFFFFFFFFu), 11 * 21);
}

TEST(ImageDraw, smooth_circle_edges_are_partly_covered) {
    IMAGE image = filled(21, 21, 0xFF000000u);
    image.fill_circle(10, 10, 6, 0xFFFFFFFFu, true);
    int32_t partial = 0;
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 21; ++x) {
            uint32_t c = image.row(y)[x] & 0xFF;
            partial += c > 0 && c < 0xFF;
        }
    EXPECT_GT(partial, 8);
    EXPECT_EQ(image.row(10)[10], 0xFFFFFFFFu);
}

} // namespace
