// Drawing primitives: rectangles, lines and circles, each cut to the clip rectangle.
#include <cmath>
#include <cstdint>
#include <utility>

#include "image.h"
#include "trace_log.h"

namespace {

inline void plot(IMAGE& image, int32_t x, int32_t y, uint32_t colour, bool blend) {
    if (!image.in_clip(x, y)) return;
    uint32_t& p = image.row(y)[x];
    p = blend ? blend_pixel(p, colour) : colour;
}

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                  double bottom) {
    double t0 = 0.0, t1 = 1.0;
    double dx = x2 - x1, dy = y2 - y1;
    double p[4] = {-dx, dx, -dy, dy};
    double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

} // namespace

void IMAGE::fill_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, bool blend) {
    if (!pixels) {
        trace_log("Image setup not called");
        return;
    }
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 < clip_x1) x1 = clip_x1;
    if (y1 < clip_y1) y1 = clip_y1;
    if (x2 > clip_x2) x2 = clip_x2;
    if (y2 > clip_y2) y2 = clip_y2;
    if (x1 > x2 || y1 > y2) return;
    uint32_t alpha = colour >> 24;
    if (blend && alpha == 0) return;
    bool mix = blend && alpha < opaque_alpha_threshold;
    for (int32_t y = y1; y <= y2; ++y) {
        uint32_t* out = row(y);
        if (mix) {
            for (int32_t x = x1; x <= x2; ++x)
                out[x] = mix_pixel(out[x], colour, alpha);
        } else {
            for (int32_t x = x1; x <= x2; ++x)
                out[x] = colour;
        }
    }
}

void IMAGE::clear(uint32_t colour, bool ignore_clip) {
    if (!pixels) return;
    if (!ignore_clip) {
        fill_rect(clip_x1, clip_y1, clip_x2, clip_y2, colour, false);
        return;
    }
    size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i)
        pixels[i] = colour;
}

void IMAGE::draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t line_width,
                      bool blend) {
    if (!pixels || clip_x2 < clip_x1) return;
    if (line_width < 1) line_width = 1;
    int32_t before = (line_width - 1) / 2;
    int32_t after = line_width - 1 - before;
    // Far-away ends are first cut to the clip rectangle (widened by the brush) so the walk
    // stays short.
    double left = double(clip_x1) - after - 1, right = double(clip_x2) + before + 1;
    double top = double(clip_y1) - after - 1, bottom = double(clip_y2) + before + 1;
    auto outside = [&](int32_t x, int32_t y) { return x < left || x > right || y < top || y > bottom; };
    if (outside(x1, y1) || outside(x2, y2)) {
        double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
        if (!clip_segment(fx1, fy1, fx2, fy2, left, top, right, bottom)) return;
        x1 = int32_t(std::lround(fx1));
        y1 = int32_t(std::lround(fy1));
        x2 = int32_t(std::lround(fx2));
        y2 = int32_t(std::lround(fy2));
    }
    int32_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
    int32_t dy = y2 > y1 ? y1 - y2 : y2 - y1;
    int32_t step_x = x1 < x2 ? 1 : -1;
    int32_t step_y = y1 < y2 ? 1 : -1;
    int32_t error = dx + dy;
    int32_t x = x1, y = y1;
    for (;;) {
        if (line_width == 1) {
            plot(*this, x, y, colour, blend);
        } else {
            for (int32_t by = y - before; by <= y + after; ++by)
                for (int32_t bx = x - before; bx <= x + after; ++bx)
                    plot(*this, bx, by, colour, blend);
        }
        if (x == x2 && y == y2) break;
        int32_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y += step_y;
        }
    }
}

void IMAGE::draw_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                           int32_t line_width, int32_t edges) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (line_width < 1) line_width = 1;
    int32_t t = line_width - 1;
    if (edges & EDGE_TOP) fill_rect(x1, y1, x2, y1 + t, colour, true);
    if (edges & EDGE_BOTTOM) fill_rect(x1, y2 - t, x2, y2, colour, true);
    // The sides leave out the rows the top and bottom edges already covered, so a translucent
    // colour is not laid twice on the corners.
    int32_t side_top = (edges & EDGE_TOP) ? y1 + t + 1 : y1;
    int32_t side_bottom = (edges & EDGE_BOTTOM) ? y2 - t - 1 : y2;
    if (side_top > side_bottom) return;
    if (edges & EDGE_LEFT) fill_rect(x1, side_top, x1 + t, side_bottom, colour, true);
    if (edges & EDGE_RIGHT) fill_rect(x2 - t, side_top, x2, side_bottom, colour, true);
}

void IMAGE::draw_circle(int32_t centre_x, int32_t centre_y, int32_t radius, uint32_t colour,
                        int32_t line_width) {
    if (!pixels || radius < 0) return;
    if (line_width < 1) line_width = 1;
    int64_t outer = int64_t(radius) * radius + radius;
    int32_t inner_radius = radius - line_width;
    int64_t inner = inner_radius < 0 ? -1 : int64_t(inner_radius) * inner_radius + inner_radius;
    int32_t y_from = centre_y - radius < clip_y1 ? clip_y1 : centre_y - radius;
    int32_t y_to = centre_y + radius > clip_y2 ? clip_y2 : centre_y + radius;
    int32_t x_from = centre_x - radius < clip_x1 ? clip_x1 : centre_x - radius;
    int32_t x_to = centre_x + radius > clip_x2 ? clip_x2 : centre_x + radius;
    for (int32_t y = y_from; y <= y_to; ++y) {
        int64_t ry = int64_t(y) - centre_y;
        for (int32_t x = x_from; x <= x_to; ++x) {
            int64_t rx = int64_t(x) - centre_x;
            int64_t d = rx * rx + ry * ry;
            if (d <= outer && d > inner) plot(*this, x, y, colour, true);
        }
    }
}

void IMAGE::fill_circle(int32_t centre_x, int32_t centre_y, int32_t radius, uint32_t colour,
                        bool smooth_edge) {
    if (!pixels || radius < 0) return;
    int32_t reach = radius + 1;
    int32_t y_from = centre_y - reach < clip_y1 ? clip_y1 : centre_y - reach;
    int32_t y_to = centre_y + reach > clip_y2 ? clip_y2 : centre_y + reach;
    int32_t x_from = centre_x - reach < clip_x1 ? clip_x1 : centre_x - reach;
    int32_t x_to = centre_x + reach > clip_x2 ? clip_x2 : centre_x + reach;
    int64_t outer = int64_t(radius) * radius + radius;
    uint32_t alpha = colour >> 24;
    for (int32_t y = y_from; y <= y_to; ++y) {
        int64_t ry = int64_t(y) - centre_y;
        for (int32_t x = x_from; x <= x_to; ++x) {
            int64_t rx = int64_t(x) - centre_x;
            int64_t d = rx * rx + ry * ry;
            if (!smooth_edge) {
                if (d <= outer) plot(*this, x, y, colour, true);
                continue;
            }
            double coverage = radius + 0.5 - std::sqrt(double(d));
            if (coverage <= 0.0) continue;
            uint32_t& p = row(y)[x];
            if (coverage >= 1.0)
                p = blend_pixel(p, colour);
            else
                p = blend_pixel_alpha(p, colour, uint32_t(alpha * coverage + 0.5));
        }
    }
}
