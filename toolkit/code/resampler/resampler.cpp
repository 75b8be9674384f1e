// The separable filter: per target column (and row) a list of source indices and weights is made
// once, then the rows are filtered horizontally into a linear-light float buffer and that buffer
// vertically into the target.
#include "resampler.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

RGBA_IMAGE gs_crop_buffer;

void RGBA_IMAGE::set_size(int32_t new_width, int32_t new_height) {
    if (new_width == width && new_height == height) return;
    if (new_width < 0) new_width = 0;
    if (new_height < 0) new_height = 0;
    pixels.resize(size_t(new_width) * size_t(new_height));
    width = new_width;
    height = new_height;
}

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t back_steps = 4096;

struct GAMMA_TABLES {
    float to_linear[256];
    uint8_t from_linear[back_steps];
    GAMMA_TABLES() {
        for (int i = 0; i < 256; ++i)
            to_linear[i] = float(std::pow(i / 255.0, RESAMPLE_GAMMA));
        for (int i = 0; i < back_steps; ++i) {
            double v = std::pow(double(i) / (back_steps - 1), 1.0 / RESAMPLE_GAMMA) * 255.0 + 0.5;
            from_linear[i] = uint8_t(v > 255.0 ? 255 : int(v));
        }
    }
};

const GAMMA_TABLES& gamma_tables() {
    static const GAMMA_TABLES tables;
    return tables;
}

// The source indices and weights of every target position along one axis.
struct AXIS_WEIGHTS {
    std::unique_ptr<int32_t[]> first; // per target position: index into index/weight
    std::unique_ptr<int32_t[]> count; // per target position
    std::unique_ptr<int32_t[]> index; // source positions
    std::unique_ptr<float[]> weight;

    bool make(int32_t source_length, int32_t target_length) {
        double scale = double(target_length) / source_length;
        double squeeze = scale < 1.0 ? scale : 1.0;
        double support = RESAMPLE_FILTER_SUPPORT / squeeze;
        int64_t per_target = int64_t(std::ceil(support * 2.0)) + 2;
        int64_t total = per_target * target_length;
        first.reset(new (std::nothrow) int32_t[size_t(target_length)]);
        count.reset(new (std::nothrow) int32_t[size_t(target_length)]);
        index.reset(new (std::nothrow) int32_t[size_t(total)]);
        weight.reset(new (std::nothrow) float[size_t(total)]);
        if (!first || !count || !index || !weight) return false;
        int32_t used = 0;
        for (int32_t t = 0; t < target_length; ++t) {
            double centre = (t + 0.5) / scale;
            int32_t low = int32_t(std::floor(centre - support));
            int32_t high = int32_t(std::ceil(centre + support));
            first[t] = used;
            double sum = 0.0;
            int32_t n = 0;
            for (int32_t s = low; s <= high && n < per_target; ++s) {
                double w = resample_filter_weight((s + 0.5 - centre) * squeeze);
                if (w == 0.0) continue;
                int32_t clamped = s < 0 ? 0 : (s >= source_length ? source_length - 1 : s);
                // Positions beyond the edge repeat the edge pixel: merge into its weight.
                if (n > 0 && index[used + n - 1] == clamped) {
                    weight[used + n - 1] += float(w);
                } else {
                    index[used + n] = clamped;
                    weight[used + n] = float(w);
                    ++n;
                }
                sum += w;
            }
            if (n == 0 || sum == 0.0) {
                int32_t nearest = int32_t(centre);
                index[used] = nearest >= source_length ? source_length - 1 : nearest;
                weight[used] = 1.0f;
                n = 1;
            } else {
                for (int32_t k = 0; k < n; ++k)
                    weight[used + k] = float(weight[used + k] / sum);
            }
            count[t] = n;
            used += n;
        }
        return true;
    }
};

} // namespace

double resample_filter_weight(double distance) {
    double x = distance < 0 ? -distance : distance;
    if (x >= RESAMPLE_FILTER_SUPPORT) return 0.0;
    double window = 0.42 + 0.5 * std::cos(pi * x / RESAMPLE_FILTER_SUPPORT) +
                    0.08 * std::cos(2.0 * pi * x / RESAMPLE_FILTER_SUPPORT);
    double sinc = x < 1e-8 ? 1.0 : std::sin(pi * x) / (pi * x);
    return sinc * window;
}

bool resample_pixels(const uint32_t* source, int32_t source_width, int32_t source_height,
                     int32_t source_stride, uint32_t* target, int32_t target_width, int32_t target_height,
                     int32_t target_stride) {
    if (!source || !target || source_width < 1 || source_height < 1 || target_width < 1 || target_height < 1)
        return false;
    const GAMMA_TABLES& tables = gamma_tables();
    AXIS_WEIGHTS across, down;
    size_t middle_size = size_t(target_width) * size_t(source_height) * 4;
    std::unique_ptr<float[]> middle(new (std::nothrow) float[middle_size]);
    std::unique_ptr<float[]> row(new (std::nothrow) float[size_t(target_width) * 4]);
    if (!middle || !row || !across.make(source_width, target_width) ||
        !down.make(source_height, target_height)) {
        std::printf("Out of memory!\n");
        return false;
    }

    for (int32_t y = 0; y < source_height; ++y) {
        const uint32_t* in = source + size_t(y) * size_t(source_stride);
        float* out = middle.get() + size_t(y) * size_t(target_width) * 4;
        for (int32_t x = 0; x < target_width; ++x) {
            float c0 = 0, c1 = 0, c2 = 0, a = 0;
            const int32_t* idx = across.index.get() + across.first[x];
            const float* w = across.weight.get() + across.first[x];
            for (int32_t k = 0; k < across.count[x]; ++k) {
                uint32_t p = in[idx[k]];
                c0 += w[k] * tables.to_linear[p & 0xFF];
                c1 += w[k] * tables.to_linear[(p >> 8) & 0xFF];
                c2 += w[k] * tables.to_linear[(p >> 16) & 0xFF];
                a += w[k] * float(p >> 24);
            }
            out[x * 4] = c0;
            out[x * 4 + 1] = c1;
            out[x * 4 + 2] = c2;
            out[x * 4 + 3] = a;
        }
    }

    auto colour = [&](float v) -> uint32_t {
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        return tables.from_linear[int32_t(v * (back_steps - 1) + 0.5f)];
    };
    auto alpha = [](float v) -> uint32_t {
        if (!(v > 0.0f)) return 0;
        if (v >= 255.0f) return 255;
        return uint32_t(v + 0.5f);
    };
    for (int32_t y = 0; y < target_height; ++y) {
        float* acc = row.get();
        for (int32_t i = 0; i < target_width * 4; ++i)
            acc[i] = 0.0f;
        const int32_t* idx = down.index.get() + down.first[y];
        const float* w = down.weight.get() + down.first[y];
        for (int32_t k = 0; k < down.count[y]; ++k) {
            const float* in = middle.get() + size_t(idx[k]) * size_t(target_width) * 4;
            float wk = w[k];
            for (int32_t i = 0; i < target_width * 4; ++i)
                acc[i] += wk * in[i];
        }
        uint32_t* out = target + size_t(y) * size_t(target_stride);
        for (int32_t x = 0; x < target_width; ++x) {
            const float* p = acc + x * 4;
            out[x] = colour(p[0]) | (colour(p[1]) << 8) | (colour(p[2]) << 16) | (alpha(p[3]) << 24);
        }
    }
    return true;
}

bool resample_rgba(const RGBA_IMAGE& source, RGBA_IMAGE& target, int32_t width, int32_t height) {
    if (width < 1 || height < 1 || source.width < 1 || source.height < 1) return false;
    if (&source == &target) {
        RGBA_IMAGE copy = source;
        return resample_rgba(copy, target, width, height);
    }
    target.set_size(width, height);
    return resample_pixels(source.pixels.data(), source.width, source.height, source.width,
                           target.pixels.data(), width, height, width);
}

bool resample_crop_buffer(RGBA_IMAGE& target, int32_t width, int32_t height) {
    return resample_rgba(gs_crop_buffer, target, width, height);
}
