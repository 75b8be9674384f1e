#include "wm_screen_object.h"

#include "wm_widgets.h"

#include <algorithm>
#include <cstdio>

#include "input_state.h"
#include "platform_window.h"
#include "trace_log.h"

WM_SCREEN_OBJECT* focus_object = nullptr;
bool focus_seen = false;
std::vector<WM_SCREEN_OBJECT*> floating_objects;
bool floating_objects_first = true;
WM_SCREEN_OBJECT* mouse_target = nullptr;
uint32_t frame_tick_count = 0;
WM_TRANSITION_SETTINGS wm_transition_settings[3];

void update_frame_tick() {
    frame_tick_count = get_tick_count();
}

WM_SCREEN_OBJECT::WM_SCREEN_OBJECT(bool is_visible, WM_CALLBACK new_callback, int32_t value, void* data)
    : visible(is_visible), callback(new_callback), callback_value(value), callback_data(data) {}

WM_SCREEN_OBJECT::~WM_SCREEN_OBJECT() {
    if (visible) invalidate();
    for (WM_SCREEN_OBJECT* child : children) {
        child->parent = nullptr;
        delete child;
    }
    children.clear();
    if (parent) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent = nullptr;
    }
    wm_remove_global_object(this);
    wm_forget_object(this);
}

void WM_SCREEN_OBJECT::show(bool with_children) {
    visible = true;
    needs_drawing = true;
    invalidate();
    if (with_children)
        for (WM_SCREEN_OBJECT* child : children)
            if (!child->visible) child->show(true);
}

void WM_SCREEN_OBJECT::hide(bool with_children) {
    if (visible) invalidate();
    visible = false;
    if (with_children)
        for (WM_SCREEN_OBJECT* child : children)
            child->hide(true);
}

int32_t WM_SCREEN_OBJECT::monitor() {
    if (!visible) return 0;
    if (this == focus_object) focus_seen = true;
    // The top child first: it covers the ones below.
    for (size_t i = children.size(); i-- > 0;) {
        WM_SCREEN_OBJECT* child = children[i];
        if (!child->visible) continue;
        int32_t result = child->monitor();
        if (result != 0) return result;
    }
    return 0;
}

int32_t WM_SCREEN_OBJECT::process(bool with_floating) {
    int32_t result = 0;
    if (live_callback && visible) result = live_callback(this, callback_value, callback_data);
    for (size_t i = 0; i < children.size() && result == 0; ++i)
        result = children[i]->process(false);
    if (with_floating)
        for (size_t i = 0; i < floating_objects.size() && result == 0; ++i)
            result = floating_objects[i]->process(false);
    return result;
}

bool WM_SCREEN_OBJECT::contains_point(int32_t px, int32_t py) {
    return point_in_rect(px, py, get_x(), get_y(), get_x() + get_width() - 1, get_y() + get_height() - 1);
}

bool WM_SCREEN_OBJECT::point_in_rect(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

WM_SCREEN_OBJECT* WM_SCREEN_OBJECT::point_in_children(int32_t px, int32_t py) {
    for (size_t i = children.size(); i-- > 0;) {
        WM_SCREEN_OBJECT* hit = children[i]->object_at_point(px, py);
        if (hit) return hit;
    }
    return nullptr;
}

WM_SCREEN_OBJECT* WM_SCREEN_OBJECT::object_at_point(int32_t px, int32_t py) {
    if (!visible || !contains_point(px, py)) return nullptr;
    WM_SCREEN_OBJECT* hit = point_in_children(px, py);
    return hit ? hit : this;
}

void WM_SCREEN_OBJECT::move_to(int32_t new_x, int32_t new_y) {
    int32_t dx = new_x - x;
    int32_t dy = new_y - y;
    if (dx == 0 && dy == 0) return;
    if (visible) invalidate();
    x = int16_t(new_x);
    y = int16_t(new_y);
    for (WM_SCREEN_OBJECT* child : children)
        child->move_to(child->x + dx, child->y + dy);
    if (visible) invalidate();
}

void WM_SCREEN_OBJECT::resize(int32_t new_width, int32_t new_height, int32_t) {
    if (resize_lock || (new_width == width && new_height == height)) return;
    if (visible) invalidate();
    width = int16_t(new_width < 0 ? 0 : new_width);
    height = int16_t(new_height < 0 ? 0 : new_height);
    needs_drawing = true;
    if (visible) invalidate();
}

void WM_SCREEN_OBJECT::set_layer(int16_t new_layer) {
    layer = new_layer;
    for (WM_SCREEN_OBJECT* child : children)
        child->set_layer(new_layer);
}

bool WM_SCREEN_OBJECT::add_object(WM_SCREEN_OBJECT* child, bool relative, int32_t mode) {
    if (!child || child == this || child->parent || is_global_object(child)) return false;
    if (relative) child->move_to(child->x + x, child->y + y);
    if (mode & WM_ADD_KEEP_INSIDE) {
        int32_t cx = std::clamp<int32_t>(child->x, x, std::max<int32_t>(x, x + width - child->width));
        int32_t cy = std::clamp<int32_t>(child->y, y, std::max<int32_t>(y, y + height - child->height));
        child->move_to(cx, cy);
    }
    child->parent = this;
    child->set_layer(layer);
    children.push_back(child);
    if (child->visible) child->invalidate();
    return true;
}

bool WM_SCREEN_OBJECT::remove_object(WM_SCREEN_OBJECT* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return false;
    children.erase(it);
    if (child->visible) child->invalidate();
    child->parent = nullptr;
    return true;
}

bool WM_SCREEN_OBJECT::can_take_focus() {
    return focusable && visible && enabled;
}

void WM_SCREEN_OBJECT::take_focus() {
    if (focus_object == this) {
        focus_seen = true;
        return;
    }
    if (focus_object) focus_object->invalidate();
    focus_object = this;
    focus_seen = true;
    invalidate();
}

void WM_SCREEN_OBJECT::set_highlighted(bool on) {
    if (highlighted == on) return;
    highlighted = on;
    invalidate();
}

void WM_SCREEN_OBJECT::render() {
    if (!visible) return;
    IMAGE& screen = screen_image;
    bool meets = get_x() <= screen.clip_x2 && get_y() <= screen.clip_y2 &&
                 get_x() + get_width() - 1 >= screen.clip_x1 && get_y() + get_height() - 1 >= screen.clip_y1;
    if (meets && get_width() > 0 && get_height() > 0) draw();
    needs_drawing = false;
    for (WM_SCREEN_OBJECT* child : children)
        child->render();
}

void WM_SCREEN_OBJECT::render_global_objects() {
    for (size_t i = floating_objects.size(); i-- > 0;)
        floating_objects[i]->render();
    // The tooltip lies above every floating object.
    wm_draw_tooltip();
}

void WM_SCREEN_OBJECT::draw() {}

void WM_SCREEN_OBJECT::invalidate() {
    needs_drawing = true;
    if (get_width() <= 0 || get_height() <= 0) return;
    wm_add_dirty_rect(get_x(), get_y(), get_x() + get_width() - 1, get_y() + get_height() - 1);
}

void WM_SCREEN_OBJECT::delete_children(bool also_floating) {
    std::vector<WM_SCREEN_OBJECT*> list;
    list.swap(children);
    for (WM_SCREEN_OBJECT* child : list) {
        if (child->persistent) {
            child->hide(true);
            children.push_back(child);
            continue;
        }
        child->parent = nullptr;
        delete child;
    }
    if (also_floating) wm_close_all_global_objects();
}

void WM_SCREEN_OBJECT::add_global_object(WM_SCREEN_OBJECT* object, bool relative) {
    if (!object || object->parent || is_global_object(object)) return;
    if (relative) object->move_to(object->x + x, object->y + y);
    object->set_layer(layer >= 0 ? int16_t(-layer - 2) : layer);
    floating_objects.insert(floating_objects.begin(), object);
    if (object->visible) object->invalidate();
}

bool WM_SCREEN_OBJECT::is_global_object(const WM_SCREEN_OBJECT* object) {
    return std::find(floating_objects.begin(), floating_objects.end(), object) != floating_objects.end();
}

void WM_SCREEN_OBJECT::set_enabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    if (visible) invalidate();
}

void WM_SCREEN_OBJECT::set_callback(WM_CALLBACK new_callback, int32_t value, void* data) {
    callback = new_callback;
    callback_value = value;
    callback_data = data;
}

void WM_SCREEN_OBJECT::set_alt_callback(WM_CALLBACK new_callback, int32_t value, void* data, uint8_t mode) {
    alt_callback = new_callback;
    alt_value = value;
    alt_data = data;
    alt_mode = mode;
}

int32_t WM_SCREEN_OBJECT::notify() {
    return callback ? callback(this, callback_value, callback_data) : 0;
}

bool WM_SCREEN_OBJECT::is_shown() const {
    for (const WM_SCREEN_OBJECT* node = this; node; node = node->parent)
        if (!node->visible) return false;
    return true;
}

int32_t WM_SCREEN_OBJECT::area_index() const {
    if (layer >= 0) return layer;
    if (layer < -1) return -2 - layer;
    return -1;
}

// ---- Floating objects ----

int32_t wm_count_visible_global_objects() {
    int32_t count = 0;
    for (WM_SCREEN_OBJECT* object : floating_objects)
        if (object->visible) ++count;
    return count;
}

WM_SCREEN_OBJECT* wm_first_visible_global_object() {
    for (WM_SCREEN_OBJECT* object : floating_objects)
        if (object->visible) return object;
    return nullptr;
}

bool wm_remove_global_object(WM_SCREEN_OBJECT* object) {
    auto it = std::find(floating_objects.begin(), floating_objects.end(), object);
    if (it == floating_objects.end()) return false;
    floating_objects.erase(it);
    if (object->visible) object->invalidate();
    return true;
}

void wm_close_all_global_objects() {
    std::vector<WM_SCREEN_OBJECT*> list;
    list.swap(floating_objects);
    std::vector<WM_SCREEN_OBJECT*> kept;
    for (WM_SCREEN_OBJECT* object : list) {
        if (object->persistent) {
            object->hide(true);
            kept.push_back(object);
        } else {
            delete object;
        }
    }
    floating_objects.insert(floating_objects.end(), kept.begin(), kept.end());
}

static bool is_in_tree(const WM_SCREEN_OBJECT* tree, const WM_SCREEN_OBJECT* object) {
    for (const WM_SCREEN_OBJECT* node = object; node; node = node->parent)
        if (node == tree) return true;
    return false;
}

void wm_forget_object(WM_SCREEN_OBJECT* object) {
    if (focus_object && is_in_tree(object, focus_object)) focus_object = nullptr;
    if (mouse_target && is_in_tree(object, mouse_target)) mouse_target = nullptr;
}

// ---- Dirty rectangles ----

WM_RECT dirty_rectangles[WM_DIRTY_RECT_SLOTS];

namespace {

bool touches(const WM_RECT& a, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return x1 <= a.x2 + 1 && x2 >= a.x1 - 1 && y1 <= a.y2 + 1 && y2 >= a.y1 - 1;
}

int64_t area_of(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return int64_t(x2 - x1 + 1) * int64_t(y2 - y1 + 1);
}

} // namespace

void wm_add_dirty_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int32_t screen_w = screen_image.width;
    int32_t screen_h = screen_image.height;
    if (screen_w <= 0 || screen_h <= 0) return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, screen_w - 1);
    y2 = std::min(y2, screen_h - 1);
    if (x1 > x2 || y1 > y2) return;
    // Merge with every slot the rectangle meets, growing it until it meets none.
    bool merged = true;
    while (merged) {
        merged = false;
        for (WM_RECT& slot : dirty_rectangles) {
            if (slot.empty() || !touches(slot, x1, y1, x2, y2)) continue;
            x1 = std::min<int32_t>(x1, slot.x1);
            y1 = std::min<int32_t>(y1, slot.y1);
            x2 = std::max<int32_t>(x2, slot.x2);
            y2 = std::max<int32_t>(y2, slot.y2);
            slot = WM_RECT{};
            merged = true;
        }
    }
    for (WM_RECT& slot : dirty_rectangles) {
        if (!slot.empty()) continue;
        slot = WM_RECT{int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
        return;
    }
    // No free slot: join the slot whose area grows least.
    int32_t best = 0;
    int64_t best_growth = INT64_MAX;
    for (int32_t i = 0; i < WM_DIRTY_RECT_SLOTS; ++i) {
        const WM_RECT& s = dirty_rectangles[i];
        int64_t grown = area_of(std::min<int32_t>(x1, s.x1), std::min<int32_t>(y1, s.y1),
                                std::max<int32_t>(x2, s.x2), std::max<int32_t>(y2, s.y2)) -
                        area_of(s.x1, s.y1, s.x2, s.y2);
        if (grown < best_growth) {
            best_growth = grown;
            best = i;
        }
    }
    WM_RECT s = dirty_rectangles[best];
    dirty_rectangles[best] = WM_RECT{};
    wm_add_dirty_rect(std::min<int32_t>(x1, s.x1), std::min<int32_t>(y1, s.y1), std::max<int32_t>(x2, s.x2),
                      std::max<int32_t>(y2, s.y2));
}

void wm_clear_dirty_rects() {
    for (WM_RECT& slot : dirty_rectangles)
        slot = WM_RECT{};
}

int32_t wm_count_dirty_rects() {
    int32_t count = 0;
    for (const WM_RECT& slot : dirty_rectangles)
        if (!slot.empty()) ++count;
    return count;
}

void wm_invalidate_screen(WM_SCREEN_OBJECT* object) {
    if (object && (object->x >= 4096 || object->y >= 4096)) return;
    wm_add_dirty_rect(0, 0, screen_image.width - 1, screen_image.height - 1);
}

// ---- Clip stack ----

namespace {

struct CLIP {
    int16_t x1, y1, x2, y2;
};
CLIP clip_stack[WM_CLIP_STACK_DEPTH];
int32_t clip_depth = 0;
WM_RENDER_HOOK render_hook = nullptr;

} // namespace

bool wm_push_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (clip_depth >= WM_CLIP_STACK_DEPTH) return false;
    IMAGE& screen = screen_image;
    clip_stack[clip_depth++] = CLIP{screen.clip_x1, screen.clip_y1, screen.clip_x2, screen.clip_y2};
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int32_t nx1 = std::max<int32_t>(x1, screen.clip_x1);
    int32_t ny1 = std::max<int32_t>(y1, screen.clip_y1);
    int32_t nx2 = std::min<int32_t>(x2, screen.clip_x2);
    int32_t ny2 = std::min<int32_t>(y2, screen.clip_y2);
    if (nx1 > nx2 || ny1 > ny2) {
        // Nothing left to draw in: an empty clip.
        screen.clip_x1 = 0;
        screen.clip_y1 = 0;
        screen.clip_x2 = -1;
        screen.clip_y2 = -1;
    } else {
        screen.set_clip_rect(nx1, ny1, nx2, ny2);
    }
    return true;
}

void wm_pop_clip() {
    if (clip_depth == 0) return;
    const CLIP& c = clip_stack[--clip_depth];
    IMAGE& screen = screen_image;
    screen.clip_x1 = c.x1;
    screen.clip_y1 = c.y1;
    screen.clip_x2 = c.x2;
    screen.clip_y2 = c.y2;
}

int32_t wm_clip_depth() {
    return clip_depth;
}

void set_wm_render_hook(WM_RENDER_HOOK hook) {
    render_hook = hook;
}

void wm_render_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    wm_add_dirty_rect(x1, y1, x2, y2);
    if (render_hook) render_hook();
}

void wm_redraw_all_areas() {
    if (screen_image.is_empty()) return;
    wm_invalidate_screen();
    if (render_hook) render_hook();
}

[[noreturn]] void wm_fatal_error(const char* source_file, int32_t line, const char* text) {
    char message[1024];
    snprintf(message, sizeof(message), "FATAL ERROR %s: %d - %s\n", source_file ? source_file : "", int(line),
             text ? text : "");
    debug_print(message);
    close_platform_window();
    fatal_exit_printf("%s", text ? text : "");
}

int32_t wm_shading_border_width(int32_t shading_type) {
    switch (shading_type) {
    case 0:
        return 0;
    case 1:
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

void draw_shaded_frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t edges, uint32_t colour,
                       int32_t shading_type) {
    int32_t border = wm_shading_border_width(shading_type);
    if (border <= 0) return;
    auto scale = [](uint32_t c, int32_t percent) {
        uint32_t r = std::min<uint32_t>(255, ((c >> 16) & 255) * uint32_t(percent) / 100);
        uint32_t g = std::min<uint32_t>(255, ((c >> 8) & 255) * uint32_t(percent) / 100);
        uint32_t b = std::min<uint32_t>(255, (c & 255) * uint32_t(percent) / 100);
        return (c & 0xFF000000u) | r << 16 | g << 8 | b;
    };
    uint32_t light = scale(colour, 150) | 0xFF000000u;
    uint32_t dark = scale(colour, 55) | 0xFF000000u;
    IMAGE& screen = screen_image;
    for (int32_t i = 0; i < border; ++i) {
        if (edges & 2) screen.draw_line(x1 + i, y1 + i, x2 - i, y1 + i, light, 1, false);
        if (edges & 1) screen.draw_line(x1 + i, y1 + i, x1 + i, y2 - i, light, 1, false);
        if (edges & 8) screen.draw_line(x1 + i, y2 - i, x2 - i, y2 - i, dark, 1, false);
        if (edges & 4) screen.draw_line(x2 - i, y1 + i, x2 - i, y2 - i, dark, 1, false);
    }
}

namespace {
std::vector<WM_SCREEN_OBJECT*> pending_deletions;
}

void wm_delete_later(WM_SCREEN_OBJECT* object) {
    if (object &&
        std::find(pending_deletions.begin(), pending_deletions.end(), object) == pending_deletions.end())
        pending_deletions.push_back(object);
}

void wm_run_deletions() {
    std::vector<WM_SCREEN_OBJECT*> list;
    list.swap(pending_deletions);
    for (WM_SCREEN_OBJECT* object : list)
        delete object;
}
