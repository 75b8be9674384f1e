// The rich text box's text model: laying the text out into lines of pieces, positions in the
// laid-out text, caret moves and the caret and selection paint.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform_window.h"
#include "rich_text_box.h"
#include "skin_records.h"
#include "style_set.h"
#include "wm_scroll_bar.h"

namespace {

// The built-in looks a box draws with when the skin has no style set of the name.
struct FALLBACK_STYLE {
    const char* name;
    uint32_t fg;
    uint32_t bg;
    uint32_t highlight;
    int16_t gap;
    int16_t scrollbar_width;
};
const FALLBACK_STYLE fallback_styles[] = {
    {"TEXT_BOX_BACKGROUND", 0xFF8090A8, 0xFF141C28, NO_COLOUR, 3, 15},
    {"TEXT_BOX_WORD", 0xFFE8E8E8, NO_COLOUR, 0xFF3A5A90, 1, 15},
    {"TEXT_BOX_SCROLLBAR", 0xFF8090A8, 0xFF303A48, NO_COLOUR, 0, 12},
    {"BLANK", 0xFFFFFFFF, NO_COLOUR, NO_COLOUR, 0, 15},
};

const WM_STYLE_SET& fallback_style(const char* name) {
    static WM_STYLE_SET sets[std::size(fallback_styles)];
    static bool made = false;
    if (!made) {
        for (size_t i = 0; i < std::size(fallback_styles); ++i) {
            const FALLBACK_STYLE& f = fallback_styles[i];
            sets[i].set_name(f.name);
            sets[i].fg_colour = f.fg;
            sets[i].bg_colour = f.bg;
            sets[i].highlight_colour = f.highlight;
            sets[i].border_left_gap = sets[i].border_right_gap = f.gap;
            sets[i].border_top_gap = sets[i].border_bottom_gap = f.gap;
            sets[i].grid_scrollbar_width = f.scrollbar_width;
        }
        made = true;
    }
    for (size_t i = 0; i < std::size(fallback_styles); ++i)
        if (std::strcmp(fallback_styles[i].name, name) == 0) return sets[i];
    return sets[std::size(fallback_styles) - 1];
}

int16_t gap_or(int16_t value, int16_t otherwise) {
    return value < 0 ? otherwise : value;
}

} // namespace

WM_STYLE_SET* TEXT_BOX_BASE::skin_style(const char* name, bool with_prefix) const {
    if (!skin_manager || !skin_manager->app_info) return nullptr;
    std::string key = with_prefix && !style_prefix.empty() ? style_prefix + "_" + name : std::string(name);
    return skin_manager->app_info->find_style_set(key.c_str(), nullptr);
}

const WM_STYLE_SET* TEXT_BOX_BASE::style(const char* name, bool with_prefix) const {
    if (const WM_STYLE_SET* found = skin_style(name, with_prefix)) return found;
    return &fallback_style(name);
}

void TEXT_BOX_BASE::layout() {
    if (width <= 1 || height <= 1 || !background) return;
    const WM_STYLE_SET* back = style("TEXT_BOX_BACKGROUND");
    const WM_STYLE_SET* bar = style("TEXT_BOX_SCROLLBAR");
    if (grid) {
        grid->clear_rows();
    } else {
        int32_t left = gap_or(back->border_left_gap, 2), top = gap_or(back->border_top_gap, 2);
        int32_t right = gap_or(back->border_right_gap, 2), bottom = gap_or(back->border_bottom_gap, 2);
        int32_t x1 = background->x + left, y1 = background->y + top;
        int32_t x2 = std::max(x1, background->x + width - right - 1);
        int32_t y2 = std::max(y1, background->y + height - bottom - 1);
        grid = new WM_GRID(x1, y1, x2, y2, 1, nullptr, 0, const_cast<WM_STYLE_SET*>(style("BLANK", false)));
        grid->cell_pad_x = 0;
        grid->cell_pad_y = 0;
        TEXT_BOX_WORD blank(0, 0, -1, -1, style("TEXT_BOX_WORD"), " ");
        grid->set_row_height(std::max<int32_t>(1, blank.height));
        grid->scroll_bar_width = int16_t(bar->grid_scrollbar_width > 0 ? bar->grid_scrollbar_width : 15);
        // A skin without the bar's style gets the plain bar, not the built-in look's colours.
        grid->enable_scroll_bar(skin_style("TEXT_BOX_SCROLLBAR"));
        background->add_object(grid, false);
        line_width = grid->width;
    }
    // Text that wraps taller than the grid is laid out again narrower by the bar; narrower
    // lines only ever make more of them, so this settles in two passes.
    for (int32_t pass = 0; pass < 3; ++pass) {
        layout_pass();
        if (!(options & TEXT_BOX_MULTI_LINE)) break;
        int32_t bar_width = grid->scroll_bar ? grid->scroll_bar->width : grid->scroll_bar_width;
        int32_t usable = shows_scroll_bar() ? grid->width - bar_width : grid->width;
        if (line_width == usable) break;
        line_width = int16_t(usable);
        grid->clear_rows();
    }
    grid->update_layout();
    grid->invalidate();
    active_end = 0;
    caret = selection_start = selection_end = TEXT_BOX_POSITION{};
}

bool TEXT_BOX_BASE::shows_scroll_bar() const {
    return grid && grid->get_row_count() > 0 && grid->get_row_content_height() > grid->height;
}

int32_t TEXT_BOX_BASE::trim_to_whole_lines() {
    if (!shows_scroll_bar()) return 0;
    const int32_t cut = grid->height % std::max(1, line_height());
    if (cut > 0) resize(width, height - cut);
    return cut;
}

int32_t TEXT_BOX_BASE::first_shown_line() const {
    if (line_count() == 0) return -1;
    return std::clamp(grid->scroll_offset() / std::max(1, line_height()), 0, line_count() - 1);
}

int32_t TEXT_BOX_BASE::last_shown_line() const {
    if (line_count() == 0) return -1;
    int32_t bottom = grid->scroll_offset() + grid->height - 1;
    return std::clamp(bottom / std::max(1, line_height()), first_shown_line(), line_count() - 1);
}

// The pieces become the next grid row: each keeps its own width but the last, which takes
// what is left of the row (so clicks right of the text land on it).
void TEXT_BOX_BASE::commit_line(std::vector<TEXT_BOX_WORD*>& line) {
    std::vector<int16_t> weights;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        weights.push_back(int16_t(-std::clamp<int32_t>(line[i]->width, 0, 32767)));
    weights.push_back(1);
    int32_t row = grid->get_row_count();
    // The grid takes a row's column layout from its current columns; set directly, so that
    // placing a row does not lay every earlier row out again.
    grid->column_weights = weights;
    for (size_t i = 0; i < line.size(); ++i) {
        line[i]->interactive = interactive;
        grid->set_cell(int32_t(i), row, line[i]);
    }
    if (row < int32_t(grid->row_weights.size())) grid->row_weights[size_t(row)] = weights;
    line.clear();
}

void TEXT_BOX_BASE::layout_pass() {
    const WM_STYLE_SET* word_style = style("TEXT_BOX_WORD");
    const bool multi = options & TEXT_BOX_MULTI_LINE;
    const bool password = options & TEXT_BOX_PASSWORD;
    const bool plain = options & TEXT_BOX_PLAIN_TEXT;
    tags.clear();
    uint32_t colour = 0;
    int32_t line_x = 0;
    std::vector<TEXT_BOX_WORD*> line;
    const int32_t length = int32_t(text.size());

    auto end_line = [&](int32_t index) {
        auto* eol = new TEXT_BOX_WORD(0, 0, -1, -1, word_style, "");
        eol->start_index = eol->end_index = int16_t(index);
        line.push_back(eol);
        commit_line(line);
        line_x = 0;
    };
    auto effective = [&](uint32_t c) { return c ? c : word_style->fg_colour; };
    // The previous piece takes more text when it has text and the colour matches.
    auto joinable = [&]() -> TEXT_BOX_WORD* {
        if (line.empty()) return nullptr;
        TEXT_BOX_WORD* prev = line.back();
        if (prev->text.empty() || !prev->children.empty()) return nullptr;
        return prev->text_colour == effective(colour) ? prev : nullptr;
    };
    auto place = [&](TEXT_BOX_WORD* piece, bool drop_when_wrapped) {
        if (multi && !line.empty() && line_x + piece->width > line_width) {
            end_line(piece->start_index);
            if (drop_when_wrapped) {
                delete piece;
                return;
            }
        }
        line.push_back(piece);
        line_x += piece->width;
    };
    auto new_piece = [&](const std::string& shown, int32_t start, int32_t end) {
        auto* piece = new TEXT_BOX_WORD(0, 0, -1, -1, word_style, shown.c_str());
        if (colour) piece->text_colour = colour;
        piece->start_index = int16_t(start);
        piece->end_index = int16_t(end);
        return piece;
    };

    std::string buffer;
    int32_t buffer_start = 0;
    auto flush = [&](int32_t index) {
        if (buffer.empty()) return;
        if (TEXT_BOX_WORD* prev = joinable()) {
            int32_t old_width = prev->width;
            size_t old_length = prev->text.size();
            prev->text += buffer;
            int32_t grown = prev->measured_width() - old_width;
            if (line_x + grown <= line_width || !multi) {
                prev->width = int16_t(old_width + grown);
                prev->end_index = int16_t(index - 1);
                line_x += grown;
                buffer.clear();
                return;
            }
            prev->text.resize(old_length);
        }
        place(new_piece(buffer, buffer_start, index - 1), false);
        buffer.clear();
    };
    auto add_char = [&](int32_t index, char c) {
        if (buffer.empty()) buffer_start = index;
        buffer += password ? '*' : c;
        if (buffer.size() >= 1023) flush(index + 1);
    };
    auto blank_at = [&](int32_t index) {
        std::string shown(1, password ? '*' : ' ');
        if (TEXT_BOX_WORD* prev = joinable()) {
            int32_t old_width = prev->width;
            prev->text += shown;
            int32_t grown = prev->measured_width() - old_width;
            if (line_x + grown <= line_width || !multi) {
                prev->width = int16_t(old_width + grown);
                prev->end_index = int16_t(index);
                line_x += grown;
                return;
            }
            prev->text.pop_back();
        }
        // A wrapped blank starts the next line only where the user may type after it.
        place(new_piece(shown, index, index), !(options & TEXT_BOX_EDITABLE));
    };

    int32_t i = 0;
    while (i < length) {
        uint8_t c = uint8_t(text[size_t(i)]);
        if (c == '<' && !plain) {
            flush(i);
            size_t colon = text.find(':', size_t(i) + 1);
            size_t hash = colon == std::string::npos ? colon : text.find('#', colon + 1);
            size_t close = hash == std::string::npos ? hash : text.find('>', hash + 1);
            if (close == std::string::npos) {
                add_char(i, '<');
                ++i;
                continue;
            }
            TEXT_BOX_TAG tag;
            tag.text = text.substr(size_t(i) + 1, std::min<size_t>(colon - size_t(i) - 1, TAG_TEXT_LIMIT));
            tag.kind = text.substr(colon + 1, std::min<size_t>(hash - colon - 1, TAG_TEXT_LIMIT));
            tag.value = text.substr(hash + 1, std::min<size_t>(close - hash - 1, TAG_TEXT_LIMIT));
            if (password) tag.text.assign(tag.text.size(), '*');
            tags.push_back(tag);
            if (strcasecmp(tag.kind.c_str(), "colour") == 0) {
                colour = uint32_t(std::strtoul(tag.value.c_str(), nullptr, 10));
            } else {
                WM_SCREEN_OBJECT* object = make_tag_object(tag, colour, interactive);
                if (!object) object = new_piece(tag.text, i, int32_t(close));
                auto* holder = new TEXT_BOX_WORD(0, 0, object->width - 1, object->height - 1, word_style, "");
                holder->start_index = int16_t(i);
                holder->end_index = int16_t(close);
                object->move_to(0, 0);
                holder->add_object(object, true);
                place(holder, false);
            }
            i = int32_t(close) + 1;
            continue;
        }
        if (c >= 1 && c <= 32) {
            flush(i);
            if (c == ' ' || (c == '\n' && !multi))
                blank_at(i);
            else if (c == '\n')
                end_line(i);
            ++i;
            continue;
        }
        if (c > 32) add_char(i, char(c));
        ++i;
    }
    flush(length);
    end_line(length);
}

// ---- Positions ----

TEXT_BOX_WORD* TEXT_BOX_BASE::piece(int32_t line, int32_t word) const {
    if (!grid || line < 0 || line >= grid->get_row_count()) return nullptr;
    const auto& row = grid->rows[size_t(line)];
    // Every cell of the box's grid holds a piece.
    return word >= 0 && size_t(word) < row.size() ? static_cast<TEXT_BOX_WORD*>(row[size_t(word)]) : nullptr;
}

int32_t TEXT_BOX_BASE::row_length(int32_t line) const {
    if (!grid || line < 0 || line >= grid->get_row_count()) return 0;
    return int32_t(grid->rows[size_t(line)].size());
}

TEXT_BOX_POSITION TEXT_BOX_BASE::end_position() const {
    int32_t last = line_count() - 1;
    if (last < 0) return {};
    return {int16_t(row_length(last) - 1), int16_t(last), 0, 0};
}

int32_t TEXT_BOX_BASE::text_index_of(const TEXT_BOX_POSITION& position) const {
    TEXT_BOX_WORD* p = piece(position.line, position.word);
    return p ? p->start_index + position.character : -1;
}

TEXT_BOX_POSITION TEXT_BOX_BASE::position_of(int32_t index) const {
    TEXT_BOX_POSITION found;
    for (int32_t l = 0; l < line_count(); ++l)
        for (int32_t w = 0; w < row_length(l); ++w) {
            TEXT_BOX_WORD* p = piece(l, w);
            if (p->start_index <= index && index <= p->end_index) {
                int32_t character = index - p->start_index;
                found = {int16_t(w), int16_t(l), int16_t(p->prefix_width(character)), int16_t(character)};
            }
        }
    return found;
}

uint8_t TEXT_BOX_BASE::char_at(int32_t index) const {
    return index >= 0 && size_t(index) < text.size() ? uint8_t(text[size_t(index)]) : 0;
}

// Chooses the position inside a piece for a point at px (screen x), as a click there would.
bool TEXT_BOX_BASE::choose_in_piece(int32_t line, int32_t word, int32_t px, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_WORD* p = piece(line, word);
    if (!p) return false;
    if (word == row_length(line) - 1) {
        out = {int16_t(word), int16_t(line), 0, 0};
        return true;
    }
    if (p->text.empty()) {
        bool nearer_right = (p->x + p->width - 1 - px) < (px - p->x);
        out = {int16_t(nearer_right ? word + 1 : word), int16_t(line), 0, 0};
        return true;
    }
    int32_t offset = px - p->x;
    int32_t count = int32_t(p->text.size());
    int32_t k = 0;
    while (k < count - 1 && p->prefix_width(k + 1) < offset)
        ++k;
    int32_t left = p->prefix_width(k), right = p->prefix_width(k + 1);
    if (right - offset <= offset - left) {
        if (k == count - 1)
            out = {int16_t(word + 1), int16_t(line), 0, 0};
        else
            out = {int16_t(word), int16_t(line), int16_t(right), int16_t(k + 1)};
    } else {
        out = {int16_t(word), int16_t(line), int16_t(left), int16_t(k)};
    }
    return true;
}

bool TEXT_BOX_BASE::hit_test(int32_t px, int32_t py, TEXT_BOX_POSITION& out) const {
    if (line_count() == 0) return false;
    const int32_t first = first_shown_line(), last = last_shown_line();
    const int32_t rh = std::max(1, line_height());
    const int32_t top = grid->y + first * rh - grid->scroll_offset();
    TEXT_BOX_WORD* front = piece(first, 0);
    TEXT_BOX_WORD* back = piece(first, row_length(first) - 1);
    px = std::clamp<int32_t>(px, front->x, std::max<int32_t>(front->x, back->x + back->width - 1));
    py = std::clamp<int32_t>(py, top, top + (last - first + 1) * rh - 1);
    for (int32_t l = first; l <= last; ++l) {
        int32_t row_top = top + (l - first) * rh;
        if (py < row_top || py >= row_top + rh) continue;
        for (int32_t w = 0; w < row_length(l); ++w) {
            TEXT_BOX_WORD* p = piece(l, w);
            if (px >= p->x && px < p->x + p->width) return choose_in_piece(l, w, px, out);
        }
    }
    return false;
}

// ---- Caret moves ----

bool TEXT_BOX_BASE::caret_left(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_WORD* p = piece(from.line, from.word);
    if (!p) return false;
    bool last = from.word == row_length(from.line) - 1;
    if (!p->text.empty() && !last && from.character > 0) {
        out = {from.word, from.line, int16_t(p->prefix_width(from.character - 1)),
               int16_t(from.character - 1)};
        return true;
    }
    if (from.word == 0) {
        if (from.line == 0) return false;
        out = {int16_t(row_length(from.line - 1) - 1), int16_t(from.line - 1), 0, 0};
        return true;
    }
    TEXT_BOX_WORD* prev = piece(from.line, from.word - 1);
    int32_t character = prev->text.empty() ? 0 : int32_t(prev->text.size()) - 1;
    out = {int16_t(from.word - 1), from.line, int16_t(prev->prefix_width(character)), int16_t(character)};
    return true;
}

bool TEXT_BOX_BASE::caret_right(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_WORD* p = piece(from.line, from.word);
    if (!p) return false;
    bool last = from.word == row_length(from.line) - 1;
    if (!p->text.empty() && !last && from.character < int32_t(p->text.size()) - 1) {
        out = {from.word, from.line, int16_t(p->prefix_width(from.character + 1)),
               int16_t(from.character + 1)};
        return true;
    }
    if (!last) {
        out = {int16_t(from.word + 1), from.line, 0, 0};
        return true;
    }
    if (from.line >= line_count() - 1) return false;
    out = {0, int16_t(from.line + 1), 0, 0};
    return true;
}

bool TEXT_BOX_BASE::word_left(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_POSITION at;
    if (!caret_left(from, at)) return false;
    for (;;) {
        int32_t index = text_index_of(at);
        TEXT_BOX_WORD* p = piece(at.line, at.word);
        bool word_start = index > 0 && char_at(index - 1) == ' ' && char_at(index) != ' ';
        bool line_start = at.word == 0 && at.character == 0;
        bool tag_piece = p->text.empty() && at.word != row_length(at.line) - 1;
        TEXT_BOX_POSITION next;
        if (word_start || line_start || tag_piece || !caret_left(at, next)) break;
        at = next;
    }
    out = at;
    return true;
}

bool TEXT_BOX_BASE::word_right(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_POSITION at;
    if (!caret_right(from, at)) return false;
    for (;;) {
        int32_t index = text_index_of(at);
        TEXT_BOX_WORD* p = piece(at.line, at.word);
        // Stops right after a word's last letter.
        bool word_end = index > 0 && char_at(index - 1) != ' ' && char_at(index) == ' ';
        bool line_start = at.word == 0 && at.character == 0;
        bool tag_piece = p->text.empty() && at.word != row_length(at.line) - 1;
        TEXT_BOX_POSITION next;
        if (word_end || line_start || tag_piece || !caret_right(at, next)) break;
        at = next;
    }
    out = at;
    return true;
}

bool TEXT_BOX_BASE::caret_up(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_WORD* p = piece(from.line, from.word);
    if (!p) return false;
    if (from.line == 0) {
        if (from.word == 0 && from.character == 0) return false;
        out = {0, 0, 0, 0};
        return true;
    }
    int32_t target = p->x + from.x;
    for (int32_t w = 0; w < row_length(from.line - 1); ++w) {
        TEXT_BOX_WORD* q = piece(from.line - 1, w);
        if (target >= q->x && target < q->x + q->width) return choose_in_piece(from.line - 1, w, target, out);
    }
    return false;
}

bool TEXT_BOX_BASE::caret_down(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_WORD* p = piece(from.line, from.word);
    if (!p) return false;
    if (from.line >= line_count() - 1) {
        int32_t last = row_length(from.line) - 1;
        if (from.word == last) return false;
        out = {int16_t(last), from.line, 0, 0};
        return true;
    }
    int32_t target = p->x + from.x;
    for (int32_t w = 0; w < row_length(from.line + 1); ++w) {
        TEXT_BOX_WORD* q = piece(from.line + 1, w);
        if (target >= q->x && target < q->x + q->width) return choose_in_piece(from.line + 1, w, target, out);
    }
    return false;
}

bool TEXT_BOX_BASE::line_home(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    if (from.character <= 0) return false;
    out = {0, from.line, 0, 0};
    return true;
}

bool TEXT_BOX_BASE::line_end(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    int32_t last = row_length(from.line) - 1;
    if (last < 0 || from.word == last) return false;
    out = {int16_t(last), from.line, 0, 0};
    return true;
}

bool TEXT_BOX_BASE::text_home(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    if (from.word <= 0 && from.character <= 0) return false;
    out = {0, 0, 0, 0};
    return true;
}

bool TEXT_BOX_BASE::text_end(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const {
    TEXT_BOX_POSITION end = end_position();
    if (end.line < 0 || (from.line == end.line && from.word == end.word)) return false;
    out = end;
    return true;
}

// ---- Caret and selection paint ----

void TEXT_BOX_BASE::set_caret(const TEXT_BOX_POSITION& position) {
    caret = position;
    if (!shows_scroll_bar() || position.line < 0) return;
    const int32_t rh = std::max(1, line_height());
    const int32_t top = position.line * rh;
    const int32_t offset = grid->scroll_offset();
    const int32_t most = grid->scroll_position.get_int(PARAMETER_MAXIMUM); // the first line at the top
    if (position.line == 0)
        grid->set_scroll_value(most);
    else if (position.line == line_count() - 1)
        grid->set_scroll_value(0);
    else if (top < offset)
        grid->set_scroll_value(most - top);
    else if (top + rh > offset + grid->height)
        grid->set_scroll_value(most - (top + rh - grid->height));
}

void TEXT_BOX_BASE::show_caret() {
    if (TEXT_BOX_WORD* p = piece(caret.line, caret.word)) {
        p->caret_x = caret.x;
        p->invalidate();
    }
}

void TEXT_BOX_BASE::hide_caret() {
    if (TEXT_BOX_WORD* p = piece(caret.line, caret.word)) {
        p->caret_x = -1;
        p->invalidate();
    }
}

namespace {

bool before(const TEXT_BOX_POSITION& a, const TEXT_BOX_POSITION& b) {
    if (a.line != b.line) return a.line < b.line;
    if (a.word != b.word) return a.word < b.word;
    return a.character < b.character;
}

} // namespace

void TEXT_BOX_BASE::paint_selection() {
    if (!has_selection()) return;
    for (int32_t l = selection_start.line; l <= selection_end.line; ++l) {
        int32_t first = l == selection_start.line ? selection_start.word : 0;
        int32_t last = l == selection_end.line ? selection_end.word : row_length(l) - 1;
        for (int32_t w = first; w <= last; ++w) {
            TEXT_BOX_WORD* p = piece(l, w);
            if (!p) continue;
            bool is_start = l == selection_start.line && w == selection_start.word;
            bool is_end = l == selection_end.line && w == selection_end.word;
            int32_t from = is_start ? selection_start.x : 0;
            int32_t to = is_end ? selection_end.x - 1 : p->width - 1;
            p->selection_from_x = int16_t(to >= from ? from : -1);
            p->selection_to_x = int16_t(to >= from ? to : -1);
            p->invalidate();
        }
    }
}

void TEXT_BOX_BASE::clear_selection_paint() {
    if (!has_selection()) return;
    for (int32_t l = selection_start.line; l <= selection_end.line; ++l)
        for (int32_t w = 0; w < row_length(l); ++w) {
            TEXT_BOX_WORD* p = piece(l, w);
            p->selection_from_x = p->selection_to_x = -1;
            p->invalidate();
        }
}

void TEXT_BOX_BASE::extend_selection(const TEXT_BOX_POSITION& target, bool keep) {
    const TEXT_BOX_POSITION position = target; // the caller may pass one of the selection's ends
    const TEXT_BOX_POSITION anchor = caret;
    bool is_before = before(position, anchor);
    bool is_equal = !is_before && !before(anchor, position);
    if (!has_selection()) {
        if (is_equal) return;
        if (is_before) {
            selection_start = position;
            selection_end = anchor;
            active_end = 1;
        } else {
            selection_start = anchor;
            selection_end = position;
            active_end = 0;
        }
        return;
    }
    if (is_before) {
        selection_start = position;
        if (!keep) selection_end = anchor;
        active_end = 1;
    } else if (is_equal) {
        forget_selection();
    } else {
        if (!keep) selection_start = anchor;
        selection_end = position;
        active_end = 0;
    }
}

void TEXT_BOX_BASE::forget_selection() {
    selection_start = selection_end = TEXT_BOX_POSITION{};
    active_end = 0;
}

bool TEXT_BOX_BASE::selection_range(int32_t& start, int32_t& end) const {
    if (!has_selection()) return false;
    start = text_index_of(selection_start);
    end = text_index_of(selection_end);
    if (start > end) std::swap(start, end);
    return start >= 0;
}
