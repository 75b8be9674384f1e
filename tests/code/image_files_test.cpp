#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data_device.h"
#include "data_file.h"
#include "folder.h"
#include "image.h"
#include "test_support.h"

namespace {

std::string fixture(const char* name) {
    return zb_test::source_path((std::string("tests/fixtures/images/") + name).c_str());
}

// A picture with every alpha class: opaque, translucent, and invisible with a colour.
IMAGE sample_picture(int32_t w = 7, int32_t h = 5) {
    IMAGE image(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            image.row(y)[x] = (uint32_t((x * 37 + y * 11) & 0xFF) << 24) | uint32_t(x * 30 << 16) |
                              uint32_t(y * 50 << 8) | uint32_t((x + y) * 9);
    image.row(0)[0] = 0x00ABCDEFu;
    if (w > 1) image.row(0)[1] = 0xFF000000u;
    return image;
}

// A smooth opaque picture, which JPEG keeps close.
IMAGE photo(int32_t w, int32_t h) {
    IMAGE image(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            image.row(y)[x] =
                0xFF000000u | uint32_t((x * 255 / w) << 16) | uint32_t((y * 255 / h) << 8) | 0x60u;
    return image;
}

bool same_pixels(const IMAGE& a, const IMAGE& b) {
    if (a.width != b.width || a.height != b.height) return false;
    return std::memcmp(a.pixels, b.pixels, size_t(a.width) * a.height * 4) == 0;
}

int worst_channel_error(const IMAGE& a, const IMAGE& b) {
    int worst = 0;
    for (int32_t i = 0; i < a.width * a.height; ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            int d = std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF));
            if (d > worst) worst = d;
        }
    return worst;
}

std::string gunzip(const std::string& path) {
    std::string out;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return out;
    char buffer[4096];
    int got;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(got));
    gzclose(file);
    return out;
}

std::vector<uint8_t> bytes_of(const std::string& path) {
    std::string text = zb_test::read_file_bytes(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(ImageFiles, png_round_trip_keeps_every_pixel_and_alpha) {
    IMAGE original = sample_picture();
    std::string path = zb_test::make_temp_folder("png") + "/picture.png";
    ASSERT_TRUE(original.save_file(path.c_str()));
    EXPECT_EQ(zb_test::read_file_bytes(path).substr(0, 8), "\x89PNG\r\n\x1a\n");
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_file(path.c_str()));
    EXPECT_TRUE(same_pixels(original, loaded));

    MEMORY_DEVICE device;
    ASSERT_TRUE(write_image_to_data_device(original, device));
    device.seek(0, false);
    IMAGE streamed;
    ASSERT_TRUE(load_png_from_data_file(streamed, device));
    EXPECT_TRUE(same_pixels(original, streamed));
}

TEST(ImageFiles, foreign_pngs_convert_to_argb) {
    IMAGE palette;
    ASSERT_TRUE(palette.load_file(fixture("palette_4x2.png").c_str()));
    ASSERT_EQ(palette.width, 4);
    EXPECT_EQ(palette.row(0)[0], 0xFFFFFF00u);
    EXPECT_EQ(palette.row(0)[1], 0xFF008000u);
    EXPECT_EQ(palette.row(1)[3] >> 24, 0u);

    IMAGE deep;
    ASSERT_TRUE(deep.load_file(fixture("deep_4x2.png").c_str()));
    // Half of 16-bit alpha lands on 127 or 128 depending on rounding.
    EXPECT_EQ(deep.row(1)[3] & 0x00FFFFFFu, 0x00FF0000u);
    EXPECT_NEAR(double(deep.row(1)[3] >> 24), 127.5, 0.5);
}

TEST(ImageFiles, jpeg_round_trip_stays_within_tolerance) {
    IMAGE original = photo(48, 32);
    std::string folder = zb_test::make_temp_folder("jpeg");
    ASSERT_TRUE(original.save_file((folder + "/photo.jpg").c_str()));
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_file((folder + "/photo.jpg").c_str()));
    ASSERT_EQ(loaded.width, 48);
    EXPECT_LE(worst_channel_error(original, loaded), 10);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(encode_jpeg_to_memory(original, 95, bytes));
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    IMAGE decoded;
    ASSERT_TRUE(decoded.decode_jpeg(bytes.data(), bytes.size()));
    EXPECT_LE(worst_channel_error(original, decoded), 6);

    // A lower quality gives fewer bytes; the chroma quality is its own.
    std::vector<uint8_t> small, coarse_chroma;
    ASSERT_TRUE(encode_jpeg_to_memory(original, 20, small));
    ASSERT_TRUE(encode_jpeg_to_memory(original, 95, coarse_chroma, 10));
    EXPECT_LT(small.size(), bytes.size());
    EXPECT_LT(coarse_chroma.size(), bytes.size());
    IMAGE empty;
    EXPECT_FALSE(encode_jpeg_to_memory(empty, 95, bytes));
}

TEST(ImageFiles, grey_and_cmyk_jpegs_become_argb) {
    IMAGE grey;
    ASSERT_TRUE(grey.load_file(fixture("grey_8x8.jpg").c_str()));
    EXPECT_EQ(grey.row(4)[4], 0xFF646464u);
    IMAGE cmyk;
    ASSERT_TRUE(cmyk.load_file(fixture("cmyk_8x8.jpg").c_str()));
    IMAGE red(8, 8);
    red.clear(0xFFFF0000u, true);
    EXPECT_LE(worst_channel_error(cmyk, red), 12);
}

TEST(ImageFiles, jpeg_read_scales_to_the_wanted_size) {
    IMAGE original = photo(40, 20);
    MEMORY_DEVICE device;
    ASSERT_TRUE(original.write_jpeg(device, 90));
    device.seek(0, false);
    IMAGE loaded;
    ASSERT_TRUE(loaded.read_jpeg(device, 10, -1));
    EXPECT_EQ(loaded.width, 10);
    EXPECT_EQ(loaded.height, 5);
}

TEST(ImageFiles, pcx_fixtures_decode_exactly) {
    for (const char* name : {"rgb_5x3.pcx", "palette_5x3.pcx"}) {
        IMAGE image;
        ASSERT_TRUE(image.load_file(fixture(name).c_str())) << name;
        ASSERT_EQ(image.width, 5);
        ASSERT_EQ(image.height, 3);
        EXPECT_EQ(image.row(0)[0], 0xFFFF0000u) << name;
        EXPECT_EQ(image.row(0)[1], 0xFF00FF00u) << name;
        EXPECT_EQ(image.row(0)[2], 0xFF0000FFu) << name;
        EXPECT_EQ(image.row(0)[3], 0xFFFFFFFFu) << name;
        EXPECT_EQ(image.row(2)[4], 0xFF808080u) << name;
    }
}

TEST(ImageFiles, pcx_bit_planes_use_the_header_palette_and_runs_may_cross_lines) {
    // 10 x 2, two 1-bit planes (four header colours), 2 bytes per plane line.
    std::vector<uint8_t> pcx(128, 0);
    pcx[0] = 0x0A;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 1;
    pcx[8] = 9;  // x max
    pcx[10] = 1; // y max
    pcx[65] = 2;
    pcx[66] = 2;
    const uint8_t colours[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    std::memcpy(&pcx[16], colours, sizeof colours);
    // Line 0: plane 0 = 80 00, plane 1 = C0 BF; line 1: plane 0 = BF C0, plane 1 = 40 00.
    // The run of two BF bytes crosses from line 0 into line 1; C0 needs a run of one.
    const uint8_t data[] = {0x80, 0xC1, 0x00, 0xC1, 0xC0, 0xC2, 0xBF, 0xC1, 0xC0, 0x40, 0xC1, 0x00};
    pcx.insert(pcx.end(), std::begin(data), std::end(data));
    IMAGE image;
    ASSERT_TRUE(image.decode_pcx(pcx.data(), pcx.size()));
    EXPECT_EQ(image.row(0)[0], 0xFF0000FFu);
    EXPECT_EQ(image.row(0)[1], 0xFF00FF00u);
    EXPECT_EQ(image.row(0)[2], 0xFF000000u);
    EXPECT_EQ(image.row(1)[0], 0xFFFF0000u);
    EXPECT_EQ(image.row(1)[8], 0xFFFF0000u);
    EXPECT_EQ(image.row(1)[1], 0xFF00FF00u);
    pcx.pop_back();
    EXPECT_FALSE(image.decode_pcx(pcx.data(), pcx.size()));
    EXPECT_EQ(image.width, 10); // the earlier picture stays

    // A header claiming a picture far larger than its data could hold.
    pcx[8] = pcx[9] = pcx[10] = pcx[11] = 0x4E; // 20047 x 20047
    pcx[66] = 0x00;                             // 2560 bytes a plane line
    pcx[67] = 0x0A;
    EXPECT_FALSE(image.decode_pcx(pcx.data(), pcx.size()));
}

TEST(ImageFiles, webp_decodes_with_alpha) {
    WEBP_IMAGE image;
    ASSERT_TRUE(image.load_file(fixture("alpha_4x2.webp").c_str()));
    ASSERT_EQ(image.width, 4);
    EXPECT_EQ(image.row(0)[0], 0xFF0000FFu);
    EXPECT_EQ(image.row(1)[3], 0x7FFF0000u);
    IMAGE same;
    ASSERT_TRUE(same.load_file(fixture("alpha_4x2.webp").c_str()));
    EXPECT_TRUE(same_pixels(image, same));
}

TEST(ImageFiles, raw_record_has_its_pinned_layout_in_either_byte_order) {
    IMAGE image(2, 1);
    image.row(0)[0] = 0x11223344u;
    image.row(0)[1] = 0xAABBCCDDu;
    MEMORY_DEVICE device;
    ASSERT_TRUE(image.put_to_data_device(device));
    const uint8_t expected[] = {'Z',  'I',  'M',  'G',  2,    0,    1,    0,
                                0x44, 0x33, 0x22, 0x11, 0xDD, 0xCC, 0xBB, 0xAA};
    ASSERT_EQ(device.get_size(), int32_t(sizeof expected));
    EXPECT_EQ(0, std::memcmp(device.data(), expected, sizeof expected));

    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    ASSERT_TRUE(image.put_to_data_device(swapped));
    const uint8_t expected_swapped[] = {'G',  'M',  'I',  'Z',  0,    2,    0,    1,
                                        0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0xDD};
    EXPECT_EQ(0, std::memcmp(swapped.data(), expected_swapped, sizeof expected_swapped));
    swapped.seek(0, false);
    IMAGE back;
    ASSERT_TRUE(back.get_from_data_device(swapped));
    EXPECT_TRUE(same_pixels(image, back));

    IMAGE empty;
    MEMORY_DEVICE nothing;
    ASSERT_TRUE(empty.put_to_data_device(nothing));
    EXPECT_EQ(nothing.get_size(), 8);
    nothing.seek(0, false);
    ASSERT_TRUE(back.get_from_data_device(nothing));
    EXPECT_TRUE(back.is_empty());
}

TEST(ImageFiles, raw_record_refuses_bad_magic_oversize_and_short_data) {
    auto record = [](uint32_t magic, uint16_t w, uint16_t h, int32_t pixel_bytes) {
        MEMORY_DEVICE device;
        device.write_uint(magic);
        device.write_ushort(w);
        device.write_ushort(h);
        for (int32_t i = 0; i < pixel_bytes; ++i)
            device.write_byte(0xFF);
        return std::vector<uint8_t>(device.data(), device.data() + device.get_size());
    };
    struct CASE {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const CASE cases[] = {
        {"bad magic", record(0x474D4959u, 1, 1, 4)},
        {"wider than 32767", record(0x474D495Au, 40000, 1, 64)},
        {"taller than 32767", record(0x474D495Au, 1, 65535, 64)},
        {"claims more pixels than it holds", record(0x474D495Au, 30000, 30000, 64)},
        {"one byte short", record(0x474D495Au, 2, 2, 15)},
        {"cut in the header", std::vector<uint8_t>{'Z', 'I', 'M', 'G', 2}},
    };
    for (const CASE& c : cases) {
        IMAGE image(3, 3);
        MEMORY_DEVICE device(c.bytes.data(), int32_t(c.bytes.size()));
        EXPECT_FALSE(image.get_from_data_device(device)) << c.what;
        EXPECT_EQ(image.width, 3) << c.what;
    }
}

TEST(ImageFiles, raw_and_gzip_raw_files_round_trip_with_pinned_headers) {
    IMAGE original = sample_picture();
    std::string folder = zb_test::make_temp_folder("raw");
    ASSERT_TRUE(original.save_file((folder + "/a.raw").c_str()));
    std::string raw = zb_test::read_file_bytes(folder + "/a.raw");
    EXPECT_EQ(raw.substr(0, 8), std::string("ZIMG\x07\x00\x05\x00", 8));
    EXPECT_EQ(raw.size(), 8u + 7 * 5 * 4);

    ASSERT_TRUE(original.save_file((folder + "/b.gz_raw").c_str()));
    std::string packed = zb_test::read_file_bytes(folder + "/b.gz_raw");
    EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");
    std::string inside = gunzip(folder + "/b.gz_raw");
    EXPECT_EQ(inside, std::string(1, '\0') + raw);

    for (const char* name : {"/a.raw", "/b.gz_raw"}) {
        IMAGE loaded;
        ASSERT_TRUE(loaded.load_file((folder + name).c_str())) << name;
        EXPECT_TRUE(same_pixels(original, loaded)) << name;
    }
    // The older spelling is read and written alike.
    ASSERT_TRUE(original.save_file((folder + "/c.gzraw").c_str()));
    EXPECT_EQ(gunzip(folder + "/c.gzraw"), inside);
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_file((folder + "/c.gzraw").c_str()));
    EXPECT_TRUE(same_pixels(original, loaded));
}

TEST(ImageFiles, save_chooses_the_format_by_extension_with_png_as_default) {
    struct CASE {
        const char* name;
        std::string start;
    };
    const CASE cases[] = {
        {"x.png", "\x89PNG"}, {"x.PNG", "\x89PNG"},     {"x.jpg", "\xff\xd8\xff"}, {"x.JPEG", "\xff\xd8\xff"},
        {"x.raw", "ZIMG"},    {"x.gz_raw", "\x1f\x8b"}, {"x.bmp", "\x89PNG"},      {"noext", "\x89PNG"},
    };
    IMAGE image = sample_picture();
    std::string folder = zb_test::make_temp_folder("by_extension");
    for (const CASE& c : cases) {
        std::string path = folder + "/" + c.name;
        ASSERT_TRUE(image.save_file(path.c_str())) << c.name;
        EXPECT_EQ(zb_test::read_file_bytes(path).substr(0, c.start.size()), c.start) << c.name;
    }
    IMAGE empty;
    EXPECT_FALSE(empty.save_file((folder + "/empty.png").c_str()));
    EXPECT_FALSE(image.save_file((folder + "/nowhere/x.png").c_str()));
}

TEST(ImageFiles, a_name_without_extension_is_completed_in_order) {
    std::string folder = zb_test::make_temp_folder("search");
    IMAGE red(2, 2), blue(3, 3), green(4, 4);
    red.clear(0xFFFF0000u, true);
    blue.clear(0xFF0000FFu, true);
    green.clear(0xFF00FF00u, true);
    ASSERT_TRUE(blue.save_file((folder + "/pic.gz_raw").c_str()));
    ASSERT_TRUE(red.save_file((folder + "/pic.png").c_str()));
    std::string base = folder + "/pic";
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_file(base.c_str()));
    EXPECT_EQ(loaded.width, 2);
    std::remove((folder + "/pic.png").c_str());
    ASSERT_TRUE(loaded.load_file(base.c_str()));
    EXPECT_EQ(loaded.width, 3);

    // Finally the name itself, whatever its content.
    ASSERT_TRUE(green.save_file((folder + "/plain.raw").c_str()));
    std::rename((folder + "/plain.raw").c_str(), (folder + "/plain").c_str());
    ASSERT_TRUE(loaded.load_file((folder + "/plain").c_str()));
    EXPECT_EQ(loaded.width, 4);
}

TEST(ImageFiles, content_decides_over_a_wrong_extension) {
    std::string folder = zb_test::make_temp_folder("content");
    IMAGE original = sample_picture();
    ASSERT_TRUE(original.save_file((folder + "/real.png").c_str()));
    std::rename((folder + "/real.png").c_str(), (folder + "/photo.jpg").c_str());
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_file((folder + "/photo.jpg").c_str()));
    EXPECT_TRUE(same_pixels(original, loaded));
}

TEST(ImageFiles, load_scales_to_a_wanted_size) {
    std::string path = zb_test::make_temp_folder("wanted") + "/p.png";
    ASSERT_TRUE(photo(60, 30).save_file(path.c_str()));
    IMAGE image;
    ASSERT_TRUE(image.load_file(path.c_str(), 20, 20));
    EXPECT_EQ(image.width, 20);
    EXPECT_EQ(image.height, 20);
    ASSERT_TRUE(image.load_file(path.c_str(), 30, -1));
    EXPECT_EQ(image.height, 15);
    ASSERT_TRUE(image.load_file(path.c_str(), -1, -1));
    EXPECT_EQ(image.width, 60);
}

TEST(ImageFiles, missing_damaged_or_cut_files_fail_and_leave_the_image_as_it_was) {
    std::string folder = zb_test::make_temp_folder("broken");
    std::vector<uint8_t> png, jpeg;
    ASSERT_TRUE(encode_png_to_memory(sample_picture(), png));
    ASSERT_TRUE(encode_jpeg_to_memory(photo(64, 64), 90, jpeg));
    std::vector<uint8_t> raw;
    {
        MEMORY_DEVICE device;
        IMAGE p = sample_picture();
        p.put_to_data_device(device);
        raw.assign(device.data(), device.data() + device.get_size());
    }
    std::vector<uint8_t> pcx = bytes_of(fixture("rgb_5x3.pcx"));
    std::vector<uint8_t> webp = bytes_of(fixture("alpha_4x2.webp"));
    struct CASE {
        const char* name;
        std::string bytes;
    };
    auto cut = [](const std::vector<uint8_t>& b, size_t n) { return std::string(b.begin(), b.begin() + n); };
    std::string flipped_png(png.begin(), png.end());
    flipped_png[png.size() / 2] ^= 0x55;
    const CASE cases[] = {
        {"cut.png", cut(png, png.size() / 2)},
        {"flipped.png", flipped_png},
        {"cut.jpg", cut(jpeg, jpeg.size() * 2 / 3)},
        {"header_only.jpg", cut(jpeg, 20)},
        {"cut.raw", cut(raw, raw.size() - 1)},
        {"cut.pcx", cut(pcx, pcx.size() - 3)},
        {"cut.webp", cut(webp, webp.size() - 5)},
        {"empty.png", ""},
        {"text.png", "not a picture at all"},
        {"noise.gz_raw", "\x1f\x8b\x08\x00garbage that is not deflate"},
    };
    for (const CASE& c : cases) {
        std::string path = folder + "/" + c.name;
        ASSERT_TRUE(zb_test::write_file_bytes(path, c.bytes));
        IMAGE image(3, 2);
        image.clear(0xFF010203u, true);
        EXPECT_FALSE(image.load_file(path.c_str())) << c.name;
        EXPECT_EQ(image.width, 3) << c.name;
        EXPECT_EQ(image.row(1)[2], 0xFF010203u) << c.name;
    }
    IMAGE image(3, 2);
    EXPECT_FALSE(image.load_file((folder + "/missing.png").c_str()));
    EXPECT_FALSE(image.load_file((folder + "/missing").c_str()));
    EXPECT_FALSE(image.load_file(""));
    EXPECT_EQ(image.width, 3);
}

// A PNG whose header claims a side beyond 32767 is refused before any pixel memory is taken.
TEST(ImageFiles, png_claiming_an_oversized_picture_is_refused) {
    std::vector<uint8_t> png;
    ASSERT_TRUE(encode_png_to_memory(sample_picture(1, 1), png));
    // IHDR data begins at byte 16: width, height (big-endian); its CRC follows the 13 data bytes.
    auto patch = [&](uint32_t w, uint32_t h) {
        std::vector<uint8_t> p = png;
        for (int i = 0; i < 4; ++i) {
            p[16 + i] = uint8_t(w >> (24 - 8 * i));
            p[20 + i] = uint8_t(h >> (24 - 8 * i));
        }
        uint32_t crc = uint32_t(crc32(0, p.data() + 12, 17));
        for (int i = 0; i < 4; ++i)
            p[29 + i] = uint8_t(crc >> (24 - 8 * i));
        return p;
    };
    IMAGE image;
    for (auto [w, h] : std::vector<std::pair<uint32_t, uint32_t>>{{40000, 1}, {1, 32768}, {30000, 30000}}) {
        std::vector<uint8_t> p = patch(w, h);
        EXPECT_FALSE(image.decode_png(p.data(), p.size())) << w << "x" << h;
        EXPECT_TRUE(image.is_empty());
    }
    std::vector<uint8_t> fine = patch(1, 1);
    EXPECT_TRUE(image.decode_png(fine.data(), fine.size()));
}

TEST(ImageFiles, folder_forms_read_through_the_folder_and_its_case_blind_names) {
    FOLDER folder("$MYUSERDATA");
    ASSERT_TRUE(folder.enter("image_folder_test", true));
    IMAGE original = sample_picture();
    ASSERT_TRUE(original.save_to_folder(folder, "Team_Logo.png"));
    IMAGE loaded;
    ASSERT_TRUE(loaded.load_from_folder(folder, "Team_Logo.png"));
    EXPECT_TRUE(same_pixels(original, loaded));
    ASSERT_TRUE(loaded.load(folder, "team_logo"));
    EXPECT_TRUE(same_pixels(original, loaded));
    EXPECT_FALSE(loaded.load_from_folder(folder, "absent.png"));
    EXPECT_FALSE(loaded.load_from_folder(folder, "absent.png", true));

    IMAGE picture = photo(32, 16);
    ASSERT_TRUE(picture.save_jpeg_to_folder(folder, "shot.jpg", 90, 80));
    IMAGE jpeg;
    ASSERT_TRUE(jpeg.load_jpeg(folder, "SHOT.JPG", -1, -1));
    EXPECT_LE(worst_channel_error(picture, jpeg), 12);
    ASSERT_TRUE(jpeg.load_jpeg_from_folder(folder, "shot.jpg", 8, 4));
    EXPECT_EQ(jpeg.width, 8);
    EXPECT_FALSE(jpeg.load_jpeg(folder, "nope.jpg"));

    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("field.webp"),
                                          zb_test::read_file_bytes(fixture("alpha_4x2.webp"))));
    WEBP_IMAGE webp;
    ASSERT_TRUE(webp.load_from_folder(folder, "field.webp"));
    EXPECT_EQ(webp.row(0)[0], 0xFF0000FFu);
    EXPECT_FALSE(webp.load_from_folder(folder, "Team_Logo.png"));
}

TEST(ImageFiles, embedded_picture_has_its_pinned_header_and_size) {
    const std::vector<uint8_t>& bytes = embedded_picture_bytes();
    ASSERT_EQ(bytes.size(), 5u + 226 * 100 * 4);
    const uint8_t header[] = {0, 0, 226, 0, 100};
    EXPECT_EQ(0, std::memcmp(bytes.data(), header, 5));
    IMAGE logo;
    EXPECT_TRUE(logo.load_embedded_picture());
    EXPECT_EQ(logo.width, 226);
    EXPECT_EQ(logo.height, 100);
    // Pixels are big-endian ARGB words.
    uint32_t first =
        (uint32_t(bytes[5]) << 24) | (uint32_t(bytes[6]) << 16) | (uint32_t(bytes[7]) << 8) | bytes[8];
    EXPECT_EQ(logo.row(0)[0], first);
    EXPECT_FALSE(parse_embedded_picture(logo, bytes.data(), 100));
}

} // namespace
