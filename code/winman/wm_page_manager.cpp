#include "wm_page_manager.h"

#include <algorithm>
#include <ctime>

#include "input_state.h"
#include "key_codes.h"
#include "platform_window.h"
#include "wm_dialog.h"
#include "wm_grid.h"

WM_PAGE_MANAGER* page_manager = nullptr;

namespace {

uint32_t last_key_given = 0;

void render_through_page_manager() {
    if (page_manager) page_manager->flush_dirty_rectangles();
}

} // namespace

uint32_t next_page_entry_key() {
    uint32_t now = uint32_t(time(nullptr));
    last_key_given = now > last_key_given ? now : last_key_given + 1;
    return last_key_given;
}

void set_substitute_mouse(int16_t sx, int16_t sy, bool left_button) {
    if (!page_manager) return;
    page_manager->substitute_mouse_x = sx;
    page_manager->substitute_mouse_y = sy;
    page_manager->substitute_button = left_button ? 1 : 0;
}

// ---- WM_PAGE_ENTRY ----

WM_PAGE_ENTRY::WM_PAGE_ENTRY() : key(next_page_entry_key()) {}

void WM_PAGE_ENTRY::reset(bool call_release) {
    if (call_release && release) release(&user_value);
    create = nullptr;
    release = nullptr;
    monitor = nullptr;
    compare = nullptr;
    leave = nullptr;
    user_value = nullptr;
    keep = 0;
    key = next_page_entry_key();
}

bool WM_PAGE_ENTRY::equals(const WM_PAGE_ENTRY& other) const {
    if (create != other.create || release != other.release || monitor != other.monitor ||
        compare != other.compare || leave != other.leave || key != other.key)
        return false;
    return compare ? compare(user_value, other.user_value) : user_value == other.user_value;
}

// ---- WM_PAGE_AREA ----

WM_PAGE_AREA::WM_PAGE_AREA() {
    reset();
}

WM_PAGE_AREA::~WM_PAGE_AREA() {
    reset();
    manager.delete_children(false);
}

void WM_PAGE_AREA::reset() {
    bool was_visible = manager.visible;
    if (current().leave) current().leave();
    manager.delete_children(false);
    manager.invalidate();
    manager.visible = was_visible;
    manager.needs_drawing = was_visible;
    for (WM_PAGE_ENTRY& entry : history)
        entry.reset(true);
    incoming.reset(false);
    refresh_request = 0;
    rebuild_request = 0;
    current_index = 0;
    history_count = 1;
    pending_index = -1;
}

// ---- WM_PAGE_MANAGER ----

WM_PAGE_MANAGER::WM_PAGE_MANAGER() {
    if (page_manager)
        wm_fatal_error("code\\winman\\wm_page_manager", 155, "Two page managers where declared");
    areas = new (std::nothrow) WM_PAGE_AREA[WM_AREA_COUNT];
    if (!areas) wm_fatal_error("code\\winman\\wm_page_manager", 163, "Unbale to allocate page manager areas");
    page_manager = this;
    area_count = WM_AREA_COUNT;
    current_area = &areas[0];
    for (int32_t i = 0; i < area_count; ++i)
        areas[i].manager.set_layer(int16_t(i));
    set_wm_render_hook(render_through_page_manager);
}

WM_PAGE_MANAGER::~WM_PAGE_MANAGER() {
    for (int32_t i = 0; i < area_count; ++i) {
        make_current(i);
        areas[i].reset();
    }
    wm_close_all_global_objects();
    wm_run_deletions();
    delete[] areas;
    areas = nullptr;
    area_count = 0;
    current_area_index = 0;
    current_area = nullptr;
    transition_duration = 0;
    focus_object = nullptr;
    mouse_target = nullptr;
    set_wm_render_hook(nullptr);
    page_manager = nullptr;
}

void WM_PAGE_MANAGER::make_current(int32_t index) {
    current_area_index = int16_t(index);
    current_area = &areas[index];
}

void WM_PAGE_MANAGER::build_page(WM_PAGE_ENTRY& entry) {
    if (entry.create) entry.create(this);
    if (!focus_object) focus_next();
}

void WM_PAGE_MANAGER::rebuild_area(int32_t index, bool close_floating) {
    WM_PAGE_AREA& a = areas[index];
    make_current(index);
    bool was_visible = a.manager.visible;
    if (a.current().leave) a.current().leave();
    a.manager.delete_children(close_floating);
    a.manager.invalidate();
    a.manager.visible = was_visible;
    build_page(a.current());
}

void WM_PAGE_MANAGER::update_area(int32_t index) {
    WM_PAGE_AREA& a = areas[index];
    make_current(index);
    bool was_visible = a.manager.visible;
    if (a.incoming.create || a.pending_index != -1) {
        a.manager.hide(true);
        if (a.current().leave) a.current().leave();
        a.manager.delete_children(false);
        if (a.pending_index == -1) {
            if (a.current().equals(a.incoming)) a.current().keep = 0;
            if (a.current().keep) {
                ++a.current_index;
                if (a.current_index >= WM_PAGE_HISTORY) {
                    a.history[0].reset(true);
                    for (int32_t i = 1; i < WM_PAGE_HISTORY; ++i)
                        a.history[i - 1] = a.history[i];
                    a.history[WM_PAGE_HISTORY - 1] = WM_PAGE_ENTRY();
                    a.current_index = WM_PAGE_HISTORY - 1;
                    a.history_count = WM_PAGE_HISTORY;
                }
            } else {
                a.current().reset(true);
            }
            for (int32_t i = a.current_index + 1; i < a.history_count; ++i)
                a.history[i].reset(true);
            a.history_count = a.current_index + 1;
            a.current() = a.incoming;
        } else {
            if (!a.current().keep) {
                a.current().reset(true);
                // The dropped entry leaves the history: the later ones close up.
                for (int32_t i = a.current_index + 1; i < a.history_count; ++i)
                    a.history[i - 1] = a.history[i];
                a.history[a.history_count - 1] = WM_PAGE_ENTRY();
                if (a.pending_index > a.current_index) --a.pending_index;
                a.history_count = std::max(1, a.history_count - 1);
            }
            a.current_index = std::clamp(a.pending_index, 0, a.history_count - 1);
        }
        a.incoming.reset(false);
        a.pending_index = -1;
        if (a.current().create) a.current().create(this);
        if (!focus_object) focus_next();
        a.manager.invalidate();
        if (was_visible) a.manager.show(true);
        a.manager.visible = was_visible;
        a.manager.needs_drawing = was_visible;
        a.refresh_request = 0;
        a.rebuild_request = 0;
    } else if (a.refresh_request && a.manager.visible) {
        a.refresh_request = 0;
        if (a.current().leave) a.current().leave();
        a.manager.delete_children(false);
        a.manager.invalidate();
        build_page(a.current());
        flush_dirty_rectangles();
    }
}

void WM_PAGE_MANAGER::update_all_areas(int32_t first_area) {
    if (first_area < 0 || first_area >= area_count) first_area = 0;
    for (int32_t i = 0; i < area_count; ++i)
        update_area((first_area + i) % area_count);
    flush_dirty_rectangles();
}

void WM_PAGE_MANAGER::flush_dirty_rectangles() {
    IMAGE& screen = screen_image;
    if (screen.is_empty()) {
        wm_clear_dirty_rects();
        return;
    }
    WM_RECT list[WM_DIRTY_RECT_SLOTS];
    std::copy(std::begin(dirty_rectangles), std::end(dirty_rectangles), list);
    wm_clear_dirty_rects();
    for (const WM_RECT& rect : list) {
        if (rect.empty()) continue;
        screen.set_clip_rect(rect.x1, rect.y1, rect.x2, rect.y2);
        if (&background_images[0] != &screen && !background_images[0].is_empty())
            screen.blit(background_images[0], 0, 0, BLIT_COPY);
        for (int32_t i = 0; i < area_count; ++i)
            areas[i].manager.render();
        areas[0].manager.render_global_objects();
        screen.reset_clip_rect();
    }
    // Drawing during the flush (an object invalidating itself while drawn) waits for the next.
    wm_clear_dirty_rects();
}

// ---- Focus ----

void WM_PAGE_MANAGER::find_focus_candidates(WM_SCREEN_OBJECT* node, int32_t& passed, WM_SCREEN_OBJECT*& first,
                                            WM_SCREEN_OBJECT*& last, WM_SCREEN_OBJECT*& before,
                                            WM_SCREEN_OBJECT*& after) {
    if (!node) return;
    if (!node->visible) {
        if (node == focus_object) ++passed;
        return;
    }
    if (before && after) return;
    bool can = node->can_take_focus();
    if (can) {
        if (!first) first = node;
        last = node;
    }
    if (node == focus_object) {
        ++passed;
    } else if (can && !after) {
        if (passed || !focus_object)
            after = node;
        else
            before = node;
    }
    // Grid cells are its children, kept hidden while out of view, so one walk covers both.
    for (size_t i = 0; i < node->children.size() && (!before || !after); ++i)
        find_focus_candidates(node->children[i], passed, first, last, before, after);
}

bool WM_PAGE_MANAGER::focus_next() {
    return move_focus(true);
}

bool WM_PAGE_MANAGER::focus_previous() {
    return move_focus(false);
}

bool WM_PAGE_MANAGER::move_focus(bool forward) {
    int32_t passed = 0;
    WM_SCREEN_OBJECT *first = nullptr, *last = nullptr, *before = nullptr, *after = nullptr;
    if (WM_SCREEN_OBJECT* modal = wm_first_visible_global_object())
        find_focus_candidates(modal, passed, first, last, before, after);
    else
        for (int32_t i = 0; i < area_count; ++i)
            find_focus_candidates(&areas[i].manager, passed, first, last, before, after);
    WM_SCREEN_OBJECT* pick = nullptr;
    if (forward) {
        pick = after ? after : first;
    } else {
        // "before" stops the walk early once "after" is known: take the last one seen ahead.
        pick = focus_object ? before : nullptr;
        if (!pick) pick = last;
    }
    if (!pick) return false;
    pick->take_focus();
    return true;
}

static bool focus_first_in_area(WM_PAGE_MANAGER* manager, int32_t index) {
    int32_t passed = 0;
    WM_SCREEN_OBJECT *first = nullptr, *last = nullptr, *before = nullptr, *after = nullptr;
    WM_SCREEN_OBJECT* keep_focus = focus_object;
    focus_object = nullptr; // every candidate counts as "after": the first is wanted
    manager->find_focus_candidates(&manager->areas[index].manager, passed, first, last, before, after);
    focus_object = keep_focus;
    if (!first) return false;
    first->take_focus();
    return true;
}

bool WM_PAGE_MANAGER::focus_next_area() {
    if (wm_count_visible_global_objects() > 0) return false;
    int32_t start = focus_object && focus_object->layer >= 0 ? focus_object->layer : 0;
    for (int32_t i = 0; i < area_count; ++i) {
        int32_t index = (start + i) % area_count;
        if (!areas[index].manager.visible) continue;
        return focus_first_in_area(this, index);
    }
    return false;
}

bool WM_PAGE_MANAGER::focus_previous_area() {
    if (wm_count_visible_global_objects() > 0) return false;
    int32_t start = focus_object ? (focus_object->layer >= 0 ? focus_object->layer : 0) : 1;
    for (int32_t i = 0; i < area_count; ++i) {
        int32_t index = ((start - i) % area_count + area_count) % area_count;
        if (!areas[index].manager.visible) continue;
        return focus_first_in_area(this, index);
    }
    return false;
}

// ---- One frame ----

int32_t WM_PAGE_MANAGER::carry_out(int32_t code, int32_t a) {
    if (code >= 5 && code <= 36 && cursor_showing != 6) {
        set_mouse_cursor(6);
        cursor_showing = 6;
    }
    if (code >= 10 && code <= 32) focus_seen = true;
    switch (code) {
    case WM_RESULT_RESTART_ANIMATIONS:
        wm_restart_dialog_animations();
        return code;
    case WM_RESULT_REBUILD_AREA:
        rebuild_area(a);
        return 0;
    case WM_RESULT_REBUILD_AREA_CLOSE_FLOATING:
    case WM_RESULT_CLOSE_CHILD:
        rebuild_area(a, true);
        return 0;
    case WM_RESULT_REBUILD_AREA_RESTART:
        wm_close_all_global_objects();
        wm_restart_dialog_animations();
        rebuild_area(a, false);
        return 0;
    case WM_RESULT_REBUILD_ALL:
    case WM_RESULT_REBUILD_ALL_CLOSE_FLOATING:
    case WM_RESULT_CLOSE_ALL:
    case WM_RESULT_REBUILD_ALL_RESTART: {
        bool close_first = code != WM_RESULT_REBUILD_ALL;
        for (int32_t i = 0; i < area_count; ++i) {
            int32_t index = (a + i) % area_count;
            if (!areas[index].manager.visible) continue;
            rebuild_area(index, close_first);
            close_first = false;
        }
        if (code == WM_RESULT_REBUILD_ALL_RESTART) wm_restart_dialog_animations();
        return 0;
    }
    case WM_RESULT_CLOSE_FLOATING:
        wm_close_all_global_objects();
        return 0;
    case WM_RESULT_APPLY_PAGES:
        update_all_areas(a);
        return code;
    case WM_RESULT_CROSSFADE:
        crossfade(a);
        return code;
    case WM_RESULT_FADE_IN:
        fade_in_from_black(a);
        return code;
    case WM_RESULT_GREY_TO_COLOUR:
        grey_to_colour(a);
        return code;
    case WM_RESULT_FADE_THROUGH_BLACK:
        fade_through_black(a);
        return code;
    case WM_RESULT_FADE_THROUGH_GREY:
        fade_through_grey(a);
        return code;
    case WM_RESULT_FADE_OUT:
        fade_out_to_black();
        update_all_areas(a);
        return code;
    case WM_RESULT_COLOUR_TO_GREY:
        colour_to_grey();
        update_all_areas(a);
        return code;
    default:
        if (code >= WM_RESULT_SLIDE_FIRST && code <= WM_RESULT_SLIDE_LAST) {
            int32_t n = code - WM_RESULT_SLIDE_FIRST;
            slide(a, n % 5, n / 5);
        }
        return code;
    }
}

void WM_PAGE_MANAGER::follow_screen_size() {
    int16_t w = screen_image.width;
    int16_t h = screen_image.height;
    if (w == remembered_screen_width && h == remembered_screen_height) return;
    remembered_screen_width = w;
    remembered_screen_height = h;
    for (IMAGE& image : background_images)
        if (image.width > 0 && w > 0 && h > 0) image.resize(w, h);
    wm_invalidate_screen();
    for (int32_t i = area_count - 1; i >= 0; --i) {
        areas[i].rebuild_request = 0;
        rebuild_area(i);
    }
}

void WM_PAGE_MANAGER::check_focus(int32_t result) {
    if (focus_seen || result == WM_RESULT_SKIP_FOCUS_CHECK) return;
    if (focus_next()) return;
    if (WM_SCREEN_OBJECT* lost = focus_object) {
        focus_object = nullptr;
        if (lost->visible) lost->show(false);
        if (lost->focus_change_callback)
            lost->focus_change_callback(lost, lost->callback_value, lost->callback_data);
    }
}

static WM_SCREEN_OBJECT* find_mouse_target() {
    if (gs_mouse_x < 0 || gs_mouse_y < 0) return nullptr;
    if (floating_objects_first)
        for (WM_SCREEN_OBJECT* floating : floating_objects) {
            if (!floating->visible) continue;
            if (WM_SCREEN_OBJECT* hit = floating->object_at_point(gs_mouse_x, gs_mouse_y)) return hit;
            // A modal floating object hides what lies below it from the mouse.
            return nullptr;
        }
    return wm_object_at_point(gs_mouse_x, gs_mouse_y);
}

int32_t WM_PAGE_MANAGER::monitor() {
    update_frame_tick();
    if (remembered_screen_width == 0 && remembered_screen_height == 0) {
        remembered_screen_width = screen_image.width;
        remembered_screen_height = screen_image.height;
    }
    cursor_request = 0;
    focus_seen = false;
    int16_t real_x = gs_mouse_x;
    int16_t real_y = gs_mouse_y;
    bool real_left = (gs_mouse_buttons & MOUSE_LEFT) != 0;
    bool substituted = substitute_mouse_x != -1 && substitute_mouse_y != -1;
    if (substituted) {
        note_user_input();
        gs_mouse_x = substitute_mouse_x;
        gs_mouse_y = substitute_mouse_y;
        set_mouse_button(substitute_button != 0);
    }
    if (last_key_code == VK_TAB) {
        last_key_code = -1;
        bool shift = key_down(VK_SHIFT);
        bool ctrl = key_down(VK_CONTROL);
        if (shift && ctrl)
            focus_previous_area();
        else if (shift)
            focus_previous();
        else if (ctrl)
            focus_next_area();
        else
            focus_next();
    }

    int32_t result = 0;
    bool handled = false;
    for (int32_t i = area_count - 1; i >= 0; --i) {
        WM_PAGE_AREA& a = areas[i];
        make_current(i);
        if (!a.current().create && a.incoming.create) {
            handled = true;
            result = fade_in_flag ? WM_RESULT_FADE_IN : WM_RESULT_APPLY_PAGES;
            a.manager.show(false);
        }
        if (a.rebuild_request && a.manager.visible) {
            a.rebuild_request = 0;
            rebuild_area(i);
            handled = true;
        }
        if (result == 0) {
            int32_t code = a.manager.process(false);
            flush_dirty_rectangles();
            if (code != 0 && code != 1) {
                handled = true;
                result = code;
            }
        }
    }
    if (result == 0) {
        make_current(0);
        int32_t code = 0;
        for (size_t i = 0; i < floating_objects.size() && code == 0; ++i)
            code = floating_objects[i]->process(false);
        result = code;
        if (code != 0 && code != 1) handled = true;
    }
    int32_t code_area = 0;

    if (!handled) {
        mouse_target = find_mouse_target();
        if (WM_SCREEN_OBJECT* modal = wm_first_visible_global_object()) {
            int32_t index = modal->area_index();
            if (index >= 0 && index < area_count) {
                make_current(index);
                code_area = index;
                WM_PAGE_AREA& a = areas[index];
                if (a.current().monitor) result = a.current().monitor();
                if (result == 0) result = modal->monitor();
                if (result == 0) result = a.manager.monitor();
            }
        } else {
            for (int32_t i = area_count - 1; i >= 0 && result == 0; --i) {
                WM_PAGE_AREA& a = areas[i];
                make_current(i);
                code_area = i;
                if (a.manager.visible && a.current().monitor) result = a.current().monitor();
                if (result == 0) result = a.manager.monitor();
            }
        }
    }
    if (result != 0 && code_area != 0) code_area = 0; // codes act from area 0

    result = carry_out(result, code_area);
    follow_screen_size();
    check_focus(result);
    wm_run_deletions();
    flush_dirty_rectangles();
    present_frame(-1);
    wm_previous_mouse_buttons = gs_mouse_buttons;
    if (substituted) {
        note_user_input();
        gs_mouse_x = real_x;
        gs_mouse_y = real_y;
        set_mouse_button(real_left);
    }
    if (cursor_request <= 6 && int32_t(cursor_request) != cursor_showing) {
        set_mouse_cursor(cursor_request);
        cursor_showing = cursor_request;
    }
    return result;
}

// ---- Free functions ----

void wm_register_page(int32_t area_index, void (*create)(WM_PAGE_MANAGER*), void (*release)(void**),
                      void* page, int32_t (*monitor)(), uint8_t keep, uint32_t key, void (*leave)()) {
    if (!page_manager || !create || area_index < 0 || area_index >= page_manager->area_count) return;
    page_manager->make_current(area_index);
    WM_PAGE_AREA& a = page_manager->area(area_index);
    if (a.incoming.create) a.incoming.reset(true);
    a.incoming.create = create;
    a.incoming.release = release;
    a.incoming.user_value = page;
    a.incoming.monitor = monitor;
    a.incoming.keep = keep;
    a.incoming.key = key;
    a.incoming.leave = leave;
    a.pending_index = -1;
}

void wm_show_history_entry(int32_t index) {
    if (!page_manager) return;
    WM_PAGE_AREA& a = page_manager->area(0);
    if (index < 0 || index >= a.history_count) return;
    if (index == a.current_index) {
        a.refresh_request = 1;
        return;
    }
    page_manager->make_current(0);
    // A page registered in this same frame is dropped with its page object.
    a.incoming.reset(true);
    a.pending_index = index;
}

void wm_forget_history() {
    if (!page_manager) return;
    WM_PAGE_AREA& a = *page_manager->current_area;
    for (int32_t i = 0; i < WM_PAGE_HISTORY; ++i)
        if (i != a.current_index) a.history[i].reset(true);
    if (a.current_index != 0) {
        a.history[0] = a.history[a.current_index];
        a.history[a.current_index] = WM_PAGE_ENTRY();
        a.current_index = 0;
    }
    a.history[0].keep = 0;
    a.history_count = 1;
}

void wm_remove_history_entry(int32_t index) {
    if (!page_manager) return;
    WM_PAGE_AREA& a = page_manager->area(0);
    if (index < 0 || index >= a.history_count) return;
    if (index == a.current_index) {
        a.current().keep = 0;
        return;
    }
    a.history[index].reset(true);
    for (int32_t i = index + 1; i < a.history_count; ++i)
        a.history[i - 1] = a.history[i];
    a.history[a.history_count - 1] = WM_PAGE_ENTRY();
    --a.history_count;
    if (a.current_index > index) --a.current_index;
}

void wm_restart_dialog_animations() {
    for (WM_SCREEN_OBJECT* object : floating_objects) {
        if (!(object->flags & WM_KIND_DIALOG)) continue;
        auto* dialog = static_cast<WM_DIALOG*>(object);
        if (!dialog->animated) continue;
        dialog->animation_pending = 0;
        dialog->start_move_animation(dialog->animation_direction);
    }
}

WM_SCREEN_OBJECT* wm_object_at_point(int32_t px, int32_t py) {
    if (!page_manager) return nullptr;
    WM_SCREEN_OBJECT* top_area = nullptr;
    for (int32_t i = page_manager->area_count - 1; i >= 0; --i) {
        WM_SCREEN_OBJECT* area = &page_manager->area(i).manager;
        WM_SCREEN_OBJECT* hit = area->object_at_point(px, py);
        if (!hit) continue;
        if (hit != area) return hit;
        if (!top_area) top_area = area;
    }
    return top_area;
}

void wm_close_all_pages() {
    if (!page_manager) return;
    screen_image.reset_clip_rect();
    if (&page_manager->background_images[0] != &screen_image && !screen_image.is_empty() &&
        platform_window_is_open())
        page_manager->background_images[0] = screen_image;
    for (int32_t i = 0; i < page_manager->area_count; ++i) {
        page_manager->make_current(i);
        WM_PAGE_AREA& a = page_manager->area(i);
        a.manager.hide(true);
        if (a.current().leave) a.current().leave();
        a.manager.delete_children(false);
        a.current().reset(true);
    }
    wm_close_all_global_objects();
}

void repaint_now(WM_SCREEN_OBJECT& object) {
    if (page_manager && WM_SCREEN_OBJECT::is_global_object(&object)) {
        wm_render_rectangle(object.x, object.y, object.x + object.width - 1, object.y + object.height - 1);
    } else {
        object.render();
        wm_clear_dirty_rects();
    }
    present_frame(screen_index_of(object.x, object.y));
}
