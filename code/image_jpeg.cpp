// JPEG through libjpeg (turbo): decoding from memory straight into ARGB rows (CMYK pictures
// converted by hand), encoding into memory. libjpeg reports fatal errors by a long jump, so the
// functions that hold the jump point keep only plain C data of their own.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
// jerror.h after jpeglib.h: it names the warning codes.
#include <jerror.h>

#include "image.h"
#include "image_file_source.h"

namespace {

constexpr int64_t largest_jpeg = int64_t(1) << 30;

struct JPEG_ERROR {
    jpeg_error_mgr manager;
    jmp_buf jump;
    bool data_ended; // the picture stopped before its end marker
};

[[noreturn]] void jpeg_fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JPEG_ERROR*>(info->err)->jump, 1);
}

void jpeg_note(j_common_ptr info, int level) {
    auto* error = reinterpret_cast<JPEG_ERROR*>(info->err);
    if (level < 0 && error->manager.msg_code == JWRN_JPEG_EOF) error->data_ended = true;
    if (level < 0) ++error->manager.num_warnings;
}

void jpeg_quiet(j_common_ptr) {}

void init_error(JPEG_ERROR& error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = jpeg_fail;
    error.manager.emit_message = jpeg_note;
    error.manager.output_message = jpeg_quiet;
    error.data_ended = false;
}

// The standard chrominance table (JPEG Annex K), scaled for the second quality value.
const unsigned int chrominance_table[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};

int clamp_quality(int32_t quality) {
    return quality < 1 ? 1 : (quality > 100 ? 100 : int(quality));
}

// Decodes into `out` (set up here); false on any damage, including a picture cut short.
bool jpeg_decode_into(const uint8_t* bytes, size_t length, IMAGE& out) {
    jpeg_decompress_struct info;
    JPEG_ERROR error;
    JSAMPLE* volatile cmyk_row = nullptr;
    init_error(error);
    info.err = &error.manager;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        delete[] cmyk_row;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !decodable_size(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (!out.setup(int32_t(info.output_width), int32_t(info.output_height))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (cmyk) cmyk_row = new JSAMPLE[size_t(info.output_width) * 4];
    // Adobe writes CMYK inverted (255 = no ink).
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        uint32_t* target = out.row(int32_t(info.output_scanline));
        if (!cmyk) {
            JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(target)};
            jpeg_read_scanlines(&info, rows, 1);
            continue;
        }
        JSAMPROW rows[1] = {cmyk_row};
        jpeg_read_scanlines(&info, rows, 1);
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            uint32_t c = cmyk_row[x * 4], m = cmyk_row[x * 4 + 1], y = cmyk_row[x * 4 + 2],
                     k = cmyk_row[x * 4 + 3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            target[x] = 0xFF000000u | ((c * k / 255) << 16) | ((m * k / 255) << 8) | (y * k / 255);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete[] cmyk_row;
    return !error.data_ended;
}

struct JPEG_OUTPUT {
    unsigned char* buffer;
    unsigned long size;
};

bool jpeg_encode_into(const IMAGE& image, int quality, int chroma_quality, JPEG_OUTPUT& output) {
    jpeg_compress_struct info;
    JPEG_ERROR error;
    init_error(error);
    info.err = &error.manager;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output.buffer, &output.size);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (chroma_quality != quality)
        jpeg_add_quant_table(&info, 1, chrominance_table, jpeg_quality_scaling(chroma_quality), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint32_t* source = image.row(int32_t(info.next_scanline));
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(source))};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool IMAGE::decode_jpeg(const uint8_t* bytes, size_t length) {
    if (!bytes || length == 0) return false;
    IMAGE decoded;
    if (!jpeg_decode_into(bytes, length, decoded)) return false;
    swap(decoded);
    return true;
}

bool encode_jpeg_to_memory(const IMAGE& image, int32_t quality, std::vector<uint8_t>& out,
                           int32_t chroma_quality) {
    out.clear();
    if (!image.pixels) return false;
    int q = clamp_quality(quality);
    int cq = chroma_quality < 1 ? q : clamp_quality(chroma_quality);
    JPEG_OUTPUT output = {nullptr, 0};
    bool ok = jpeg_encode_into(image, q, cq, output);
    if (ok) out.assign(output.buffer, output.buffer + output.size);
    std::free(output.buffer);
    return ok;
}

bool IMAGE::read_jpeg(DATA_DEVICE& device, int32_t want_width, int32_t want_height) {
    std::vector<uint8_t> bytes;
    if (!read_rest_of_device(device, bytes, largest_jpeg)) return false;
    IMAGE decoded;
    if (!decoded.decode_jpeg(bytes.data(), bytes.size()) ||
        !apply_wanted_size(decoded, want_width, want_height))
        return false;
    swap(decoded);
    return true;
}

bool IMAGE::write_jpeg(DATA_DEVICE& device, int32_t quality, int32_t chroma_quality) const {
    std::vector<uint8_t> bytes;
    if (!encode_jpeg_to_memory(*this, quality, bytes, chroma_quality) || bytes.size() > size_t(INT32_MAX))
        return false;
    return device.write_block(bytes.data(), int32_t(bytes.size()));
}
