#pragma once
// High-quality picture scaling for faces and dialogs: a separable Blackman-windowed sinc filter
// run in linear light (gamma 1.75), alpha filtered linearly. It works on plain 32-bit pixel
// buffers with alpha in the high byte, so it serves both ARGB surfaces and RGBA records (whose
// bytes red, green, blue, alpha read as one little-endian word put alpha on top too).
#include <cstdint>
#include <vector>

// A picture as bytes red, green, blue, alpha per pixel, row after row from the top; each pixel is
// kept as one 32-bit word read little-endian (so alpha is its high byte).
struct RGBA_IMAGE {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    // Resizes the pixel vector only when the size changes (contents then undefined).
    void set_size(int32_t new_width, int32_t new_height);
};

// The face renderer's crop buffer, the source of resample_crop_buffer.
extern RGBA_IMAGE gs_crop_buffer;

constexpr double RESAMPLE_GAMMA = 1.75;
// Half-width of the filter in source pixels at scale 1.
constexpr double RESAMPLE_FILTER_SUPPORT = 3.0;

// Scales `source` (source_width x source_height words, `source_stride` words a row) into
// `target` (target_width x target_height, `target_stride` words a row). False, with "Out of
// memory!" printed, when the filter tables cannot be made; false for sizes below 1.
bool resample_pixels(const uint32_t* source, int32_t source_width, int32_t source_height,
                     int32_t source_stride, uint32_t* target, int32_t target_width, int32_t target_height,
                     int32_t target_stride);

// The target becomes the source scaled to width x height.
bool resample_rgba(const RGBA_IMAGE& source, RGBA_IMAGE& target, int32_t width, int32_t height);

// Sizes `target` to width x height and resamples the crop buffer into it.
bool resample_crop_buffer(RGBA_IMAGE& target, int32_t width, int32_t height);

// The filter's weight at a distance in source pixels (scale 1): sinc under a Blackman window.
double resample_filter_weight(double distance);
