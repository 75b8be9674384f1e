// In-place scaling: the two-pass bilinear scaler (a tent filter that widens when shrinking, run
// over alpha-weighted colours in 14-bit fixed point), nearest-pixel sampling, and the bridge to
// the resampler's Blackman filter.
#include <cstring>
#include <memory>
#include <new>

#include "image.h"
#include "resampler.h"

namespace {

constexpr int32_t weight_bits = 14;
constexpr int32_t weight_one = 1 << weight_bits;

struct TENT_WEIGHTS {
    std::unique_ptr<int32_t[]> first, count, index, weight;

    bool make(int32_t source_length, int32_t target_length) {
        double ratio = double(source_length) / target_length; // source pixels per target pixel
        double support = ratio > 1.0 ? ratio : 1.0;
        int32_t per_target = int32_t(support * 2.0) + 3;
        size_t total = size_t(per_target) * size_t(target_length);
        first.reset(new (std::nothrow) int32_t[size_t(target_length)]);
        count.reset(new (std::nothrow) int32_t[size_t(target_length)]);
        index.reset(new (std::nothrow) int32_t[total]);
        weight.reset(new (std::nothrow) int32_t[total]);
        if (!first || !count || !index || !weight) return false;
        std::unique_ptr<double[]> raw(new (std::nothrow) double[size_t(per_target)]);
        if (!raw) return false;
        int32_t used = 0;
        for (int32_t t = 0; t < target_length; ++t) {
            double centre = (t + 0.5) * ratio - 0.5;
            int32_t low = int32_t(centre - support) - 1;
            int32_t n = 0;
            double sum = 0.0;
            first[t] = used;
            for (int32_t s = low; s <= int32_t(centre + support) + 1 && n < per_target; ++s) {
                double distance = s > centre ? s - centre : centre - s;
                double w = 1.0 - distance / support;
                if (w <= 0.0) continue;
                int32_t clamped = s < 0 ? 0 : (s >= source_length ? source_length - 1 : s);
                if (n > 0 && index[used + n - 1] == clamped) {
                    raw[n - 1] += w;
                } else {
                    index[used + n] = clamped;
                    raw[n] = w;
                    ++n;
                }
                sum += w;
            }
            if (n == 0) {
                int32_t nearest = int32_t(centre + 0.5);
                index[used] = nearest < 0 ? 0 : (nearest >= source_length ? source_length - 1 : nearest);
                raw[0] = sum = 1.0;
                n = 1;
            }
            // Integer weights that add up to exactly one, the rest going to the largest, so a
            // flat area keeps its exact colour.
            int32_t given = 0, largest = 0;
            for (int32_t k = 0; k < n; ++k) {
                weight[used + k] = int32_t(raw[k] / sum * weight_one);
                given += weight[used + k];
                if (weight[used + k] > weight[used + largest]) largest = k;
            }
            weight[used + largest] += weight_one - given;
            count[t] = n;
            used += n;
        }
        return true;
    }
};

bool scale_bilinear(const IMAGE& source, uint32_t* target, int32_t target_width, int32_t target_height) {
    const int32_t source_width = source.width, source_height = source.height;
    TENT_WEIGHTS across, down;
    // Per middle pixel: alpha x 256, then red, green and blue each times alpha.
    size_t middle_count = size_t(target_width) * size_t(source_height) * 4;
    std::unique_ptr<uint32_t[]> middle(new (std::nothrow) uint32_t[middle_count]);
    if (!middle || !across.make(source_width, target_width) || !down.make(source_height, target_height))
        return false;
    for (int32_t y = 0; y < source_height; ++y) {
        const uint32_t* in = source.row(y);
        uint32_t* out = middle.get() + size_t(y) * size_t(target_width) * 4;
        for (int32_t x = 0; x < target_width; ++x) {
            uint64_t sa = 0, sr = 0, sg = 0, sb = 0;
            const int32_t* idx = across.index.get() + across.first[x];
            const int32_t* w = across.weight.get() + across.first[x];
            for (int32_t k = 0; k < across.count[x]; ++k) {
                uint32_t p = in[idx[k]];
                uint64_t wa = uint64_t(w[k]) * (p >> 24);
                sa += wa;
                sr += wa * ((p >> 16) & 0xFF);
                sg += wa * ((p >> 8) & 0xFF);
                sb += wa * (p & 0xFF);
            }
            out[x * 4] = uint32_t(sa >> 6);
            out[x * 4 + 1] = uint32_t((sr + weight_one / 2) >> weight_bits);
            out[x * 4 + 2] = uint32_t((sg + weight_one / 2) >> weight_bits);
            out[x * 4 + 3] = uint32_t((sb + weight_one / 2) >> weight_bits);
        }
    }
    for (int32_t y = 0; y < target_height; ++y) {
        const int32_t* idx = down.index.get() + down.first[y];
        const int32_t* w = down.weight.get() + down.first[y];
        uint32_t* out = target + size_t(y) * size_t(target_width);
        for (int32_t x = 0; x < target_width; ++x) {
            uint64_t sa = 0, sr = 0, sg = 0, sb = 0;
            for (int32_t k = 0; k < down.count[y]; ++k) {
                const uint32_t* m = middle.get() + (size_t(idx[k]) * size_t(target_width) + size_t(x)) * 4;
                sa += uint64_t(w[k]) * m[0];
                sr += uint64_t(w[k]) * m[1];
                sg += uint64_t(w[k]) * m[2];
                sb += uint64_t(w[k]) * m[3];
            }
            uint32_t a = uint32_t((sa + (1u << 21)) >> 22);
            if (a > 255) a = 255;
            if (sa == 0) {
                out[x] = 0;
                continue;
            }
            // Colour = (sum of colour x alpha) / (sum of alpha), both carried at their scales.
            auto channel = [&](uint64_t s) {
                uint64_t c = (s * 256 + sa / 2) / sa;
                return uint32_t(c > 255 ? 255 : c);
            };
            out[x] = (a << 24) | (channel(sr) << 16) | (channel(sg) << 8) | channel(sb);
        }
    }
    return true;
}

void scale_nearest(const IMAGE& source, uint32_t* target, int32_t target_width, int32_t target_height) {
    uint32_t step_x = uint32_t((int64_t(source.width) << 16) / target_width);
    uint32_t step_y = uint32_t((int64_t(source.height) << 16) / target_height);
    uint32_t sy = 0;
    for (int32_t y = 0; y < target_height; ++y, sy += step_y) {
        const uint32_t* in = source.row(int32_t(sy >> 16));
        uint32_t* out = target + size_t(y) * size_t(target_width);
        uint32_t sx = 0;
        for (int32_t x = 0; x < target_width; ++x, sx += step_x)
            out[x] = in[sx >> 16];
    }
}

} // namespace

bool IMAGE::resize(int32_t new_width, int32_t new_height, bool smooth) {
    if (!pixels) return false;
    if (new_width <= 0 && new_height <= 0) return false;
    if (new_width <= 0) new_width = int32_t((int64_t(width) * new_height + height / 2) / height);
    if (new_height <= 0) new_height = int32_t((int64_t(height) * new_width + width / 2) / width);
    if (new_width < 1) new_width = 1;
    if (new_height < 1) new_height = 1;
    if (new_width == width && new_height == height) return true;
    IMAGE scaled;
    if (!scaled.setup(new_width, new_height)) return false;
    if (smooth) {
        if (!scale_bilinear(*this, scaled.pixels, new_width, new_height)) return false;
    } else {
        scale_nearest(*this, scaled.pixels, new_width, new_height);
    }
    swap(scaled);
    reset_clip_rect();
    return true;
}

bool resample_image(const IMAGE& source, IMAGE& target, int32_t new_width, int32_t new_height) {
    if (!source.pixels || new_width < 1 || new_height < 1) return false;
    IMAGE scaled;
    if (!scaled.setup(new_width, new_height)) return false;
    if (!resample_pixels(source.pixels, source.width, source.height, source.width, scaled.pixels, new_width,
                         new_height, new_width))
        return false;
    // Swapping keeps the target's own fields (cache owner, font defaults) and works when the
    // target is the source.
    target.swap(scaled);
    target.reset_clip_rect();
    return true;
}
