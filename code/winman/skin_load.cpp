// Choosing a skin folder, loading it from "skin.bin" or rebuilding it from its text files, and
// the font size modifier.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../config_file.h"
#include "../folder.h"
#include "../font.h"
#include "../mytools/colour.h"
#include "image_cache.h"
#include "skin_records.h"

namespace {

SKIN_PROGRESS_CALLBACK progress_callback = nullptr;
void* progress_object = nullptr;

// Lists the sub-folders and the files ending in `extension` (case-sensitive, hidden included).
template <typename F>
void for_each_file(const FOLDER& folder, const char* extension, F&& on_file) {
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    folder.list_entries(true, true, false, &entries, &count, nullptr, FOLDER_FILTER_ENDS);
    int32_t folder_count = count;
    folder.list_entries(false, true, true, &entries, &count, extension, FOLDER_FILTER_ENDS);
    for (int32_t i = 0; i < count; ++i)
        on_file(entries[i], i < folder_count);
    free(entries);
}

void macro_path_of(const FOLDER& folder, char (&out)[2048]) {
    memset(out, 0, sizeof out);
    folder.get_macro_path(out, sizeof out);
}

// Constants: a type word, a blank and the value; anything else is a string of the whole value.
void add_constant_entry(const char* key, const char* value, void* user) {
    auto* app = static_cast<WM_PTM_APP_INFO*>(user);
    if (!app->add_constant()) return;
    WM_PTM_CONSTANT_INFO* constant = app->constants[app->constant_count - 1];
    constant->set_name(key);
    const char* blank = value ? strchr(value, ' ') : nullptr;
    int32_t type = -1;
    if (blank && blank != value) {
        std::string word(value, size_t(blank - value));
        type = PARAMETER::type_from_name(word.c_str());
    }
    if (type < 0) {
        constant->value.set_type(PARAMETER_STRING);
        constant->value.set_from_text(PARAMETER_VALUE, value ? value : "");
        return;
    }
    constant->value.set_type(type);
    const char* rest = blank + 1;
    if (type == PARAMETER_STRING || type == PARAMETER_POINTER) {
        if (type == PARAMETER_STRING) constant->value.set_from_text(PARAMETER_VALUE, rest);
        return;
    }
    constant->value.set_from_text(PARAMETER_MINIMUM, rest);
    constant->value.set_from_text(PARAMETER_MAXIMUM, rest);
    constant->value.set_from_text(PARAMETER_VALUE, rest);
}

struct IMAGE_ENTRY_CONTEXT {
    WM_PTM_APP_INFO* app;
    char folder[2048];
};

void add_image_entry(const char* key, const char* value, void* user) {
    auto* context = static_cast<IMAGE_ENTRY_CONTEXT*>(user);
    WM_PTM_APP_INFO* app = context->app;
    if (!app->add_image()) return;
    WM_PTM_IMAGE_INFO* image = app->images[app->image_count - 1];
    image->set_name(key);
    image->set_folder(context->folder);
    image->set_file_name(value);
    image->fetch_image(0);
}

void add_colour_entry(const char* key, const char* value, void* user) {
    auto* app = static_cast<WM_PTM_APP_INFO*>(user);
    if (!app->add_colour()) return;
    WM_PTM_COLOUR_INFO* colour = app->colours[app->colour_count - 1];
    colour->set_name(key);
    colour->colour = parse_colour(value, 0xFF000000u);
}

template <typename F>
void read_cfg_folder(const FOLDER& folder, F&& on_config) {
    for_each_file(folder, ".cfg", [&](const FOLDER_ENTRY& entry, bool is_folder) {
        FOLDER inner = folder;
        if (is_folder) {
            if (inner.enter(entry.name)) read_cfg_folder(inner, on_config);
            return;
        }
        skin_load_progress();
        config_file config(&folder, entry.name, true);
        on_config(config, folder);
    });
}

int32_t adjust_size(int32_t v, int32_t modifier, int32_t smaller_threshold) {
    switch (modifier) {
    case -1:
        v = v >= smaller_threshold ? v - 2 : v - 1;
        break;
    case 1:
        v = v >= 13 ? v + 2 : v + 1;
        break;
    case 2:
        v = v >= 13 ? v + 3 : v + 2;
        break;
    default:
        break;
    }
    if (v > 0 && (v & 1)) v = v < 16 ? v + 1 : v - 1;
    return v;
}

// The user's skins come first; an installed skin is found when the user has none of that name.
bool find_skin_folder(const char* name, FOLDER& out, const char*& base_macro) {
    static const char* const bases[2] = {"$MYCUSTDATA", "$MYAPPDATA"};
    for (const char* base : bases) {
        FOLDER folder;
        if (folder.set(base) && folder.enter("skins") && folder.enter(name)) {
            out = folder;
            base_macro = base;
            return true;
        }
    }
    return false;
}

struct FONT_NAME_CONTEXT {
    WM_PTM_APP_INFO* app;
    const FOLDER* skin;
};

// "fonts.cfg" of a skin: font name -> file name, the file looked for in the skin's fonts folder,
// the user's and the installation's fonts folders, then the system's DejaVu folder. A skin thus
// names its faces without carrying font files.
void add_named_font(const char* key, const char* value, void* user) {
    auto* context = static_cast<FONT_NAME_CONTEXT*>(user);
    WM_PTM_APP_INFO* app = context->app;
    if (!key || !*key || !value || !*value) return;
    for (int32_t i = 0; i < app->font_count; ++i)
        if (compare_record_names(app->fonts[i]->name, key) == 0) return;
    FOLDER candidates[4];
    int32_t count = 0;
    FOLDER folder = *context->skin;
    if (folder.enter("fonts")) candidates[count++] = folder;
    if (folder.set("$MYCUSTDATA") && folder.enter("fonts")) candidates[count++] = folder;
    if (folder.set("$MYAPPDATA") && folder.enter("fonts")) candidates[count++] = folder;
    if (folder.set(platform_font_folder)) candidates[count++] = folder;
    for (int32_t i = 0; i < count; ++i) {
        if (!candidates[i].file_exists(value)) continue;
        skin_load_progress();
        if (!app->add_font()) return;
        WM_PTM_FONT_INFO* font = app->fonts[app->font_count - 1];
        font->set_name(key);
        font->set_file_name(value);
        char path[2048];
        macro_path_of(candidates[i], path);
        font->set_folder(path);
        font->load();
        return;
    }
}

void load_font_names(WM_PTM_APP_INFO& app, const FOLDER& skin) {
    if (!skin.file_exists("fonts.cfg")) return;
    config_file config(&skin, "fonts.cfg", true);
    FONT_NAME_CONTEXT context{&app, &skin};
    config.for_each_entry(add_named_font, &context);
}

} // namespace

IMAGE* skin_screen_image = nullptr;

void skin_load_progress() {
    if (progress_callback) progress_callback(progress_object);
}

bool skin_cache_folder(const char* skin_name, FOLDER& out) {
    FOLDER folder;
    if (!skin_name || !goto_cache_folder(folder)) return false;
    if (!folder.enter("skin_cache", true) || !folder.enter(skin_name, true)) return false;
    out = folder;
    return true;
}

bool is_valid_skin_folder(const char* name, const char* base_macro) {
    if (!name || !*name) return false;
    FOLDER folder;
    bool found = base_macro && folder.set(base_macro) && folder.enter("skins");
    if (!found && !(folder.set("$APPDATA") && folder.enter("skins"))) return false;
    if (!folder.enter(name)) return false;
    FOLDER style_sets = folder;
    return folder.file_exists("defaults.cfg") && folder.folder_exists("constants") &&
           folder.folder_exists("images") && folder.folder_exists("colours") &&
           style_sets.enter("style_sets") && style_sets.file_exists("default.ss");
}

void WM_PTM_APP_INFO::load_fonts(const FOLDER& folder) {
    static int32_t depth = 0;
    ++depth;
    auto add = [&](const FOLDER& where, const char* file) {
        skin_load_progress();
        if (!add_font()) return;
        WM_PTM_FONT_INFO* font = fonts[font_count - 1];
        font->set_file_name(file);
        std::string base(file);
        base.resize(base.size() >= 4 ? base.size() - 4 : 0);
        font->set_name(base.c_str());
        char path[2048];
        macro_path_of(where, path);
        font->set_folder(path);
    };
    for_each_file(folder, ".ttf", [&](const FOLDER_ENTRY& entry, bool is_folder) {
        if (is_folder) {
            FOLDER inner = folder;
            if (inner.enter(entry.name)) load_fonts(inner);
        } else {
            add(folder, entry.name);
        }
    });
    for_each_file(folder, ".otf", [&](const FOLDER_ENTRY& entry, bool is_folder) {
        if (!is_folder) add(folder, entry.name);
    });
    --depth;
    if (depth == 0) {
        sort_fonts();
        for (int32_t i = 0; i < font_count; ++i)
            fonts[i]->load();
    }
}

void WM_PTM_APP_INFO::load_style_sets(const FOLDER& folder, bool rewrite) {
    for_each_file(folder, ".ss", [&](const FOLDER_ENTRY& entry, bool is_folder) {
        if (is_folder) {
            FOLDER inner = folder;
            if (inner.enter(entry.name)) load_style_sets(inner, rewrite);
            return;
        }
        skin_load_progress();
        if (!add_style_set()) return;
        WM_STYLE_SET* style = style_sets[style_set_count - 1];
        {
            config_file config(&folder, entry.name, true);
            style->read_text(config, folder, this);
        }
        if (rewrite) {
            folder.delete_file(entry.name);
            config_file config(&folder, entry.name, false);
            style->write_text(config, folder, this);
        }
    });
}

void WM_PTM_APP_INFO::load_constants(const FOLDER& folder) {
    read_cfg_folder(
        folder, [&](config_file& config, const FOLDER&) { config.for_each_entry(add_constant_entry, this); });
}

void WM_PTM_APP_INFO::load_images(const FOLDER& folder) {
    read_cfg_folder(folder, [&](config_file& config, const FOLDER& where) {
        IMAGE_ENTRY_CONTEXT context{this, {}};
        macro_path_of(where, context.folder);
        config.for_each_entry(add_image_entry, &context);
    });
}

void WM_PTM_APP_INFO::load_colours(const FOLDER& folder) {
    read_cfg_folder(
        folder, [&](config_file& config, const FOLDER&) { config.for_each_entry(add_colour_entry, this); });
}

WM_PAGE_TOOL_MANAGER& page_tool_manager() {
    static WM_PTM_APP_INFO app_info;
    static WM_PAGE_TOOL_MANAGER manager;
    if (!manager.app_info) {
        manager.app_info = &app_info;
        if (!registered_app_info()) register_app_info(&app_info);
    }
    return manager;
}

bool WM_PAGE_TOOL_MANAGER::load_skin(const char* name, int32_t modifier, bool force_rebuild,
                                     SKIN_PROGRESS_CALLBACK callback, void* callback_object) {
    if (!name || !*name || strlen(name) > 258) return false;
    FOLDER skin;
    const char* base_macro = nullptr;
    if (!find_skin_folder(name, skin, base_macro)) return false;
    WM_PTM_APP_INFO& app = *app_info;
    skin_loaded = false;
    app.reset();
    progress_callback = callback;
    progress_object = callback_object;

    // The compiled file lives with the user's data, so an installed skin is never written to.
    FOLDER cache;
    bool have_cache = skin_cache_folder(name, cache);
    last_load_rebuilt = false;
    if (!force_rebuild && have_cache && app.load_skin_file(cache)) {
        skin_loaded = true;
    } else {
        if (!is_valid_skin_folder(name, base_macro)) {
            progress_callback = nullptr;
            progress_object = nullptr;
            return false;
        }
        last_load_rebuilt = true;
        app.reset();
        FOLDER fonts = skin;
        if (fonts.enter("fonts")) {
            app.load_fonts(fonts);
        } else {
            static const char* const font_bases[2] = {"$MYCUSTDATA", "$MYAPPDATA"};
            for (const char* base : font_bases) {
                FOLDER other;
                if (other.set(base) && other.enter("fonts")) {
                    app.load_fonts(other);
                    break;
                }
            }
        }
        load_font_names(app, skin);
        app.sort_fonts();
        style_set_image_load_flags = 1;
        skin_image_cache().flush();
        FOLDER part = skin;
        if (part.enter("style_sets")) app.load_style_sets(part, false);
        app.sort_style_sets();
        if ((part = skin, part.enter("constants"))) app.load_constants(part);
        app.sort_constants();
        if ((part = skin, part.enter("images"))) app.load_images(part);
        app.sort_images();
        if ((part = skin, part.enter("colours"))) app.load_colours(part);
        app.sort_colours();
        skin_loaded = true;
        if (have_cache && app.save_skin_file(cache)) {
            FOLDER settings;
            if (settings.set("$MYPREFDATA")) {
                config_file app_cfg(&settings, "app.cfg");
                app_cfg.write_int(name, 1);
            }
        }
    }

    config_file defaults(&skin, "defaults.cfg", true);
    char value[CONFIG_VALUE_SIZE];
    if (defaults.read("font_name", value, sizeof value) && skin_screen_image)
        skin_screen_image->default_font_id = font_id_by_name(value, &app);
    int16_t size = 0;
    if (defaults.read_short("font_x_sz", size)) {
        if (size > 0 && skin_screen_image) skin_screen_image->default_font_x_size = size;
        base_font_x_size = size;
    }
    if (defaults.read_short("font_y_sz", size)) {
        if (size > 0 && skin_screen_image) skin_screen_image->default_font_y_size = size;
        base_font_y_size = size;
    }
    apply_font_size_modifier(modifier);
    snprintf(current_skin_name, sizeof current_skin_name, "%s", name);
    progress_callback = nullptr;
    progress_object = nullptr;
    return true;
}

void WM_PAGE_TOOL_MANAGER::apply_font_size_modifier(int32_t modifier) {
    int32_t x = adjust_size(base_font_x_size, modifier, 12);
    int32_t y = adjust_size(base_font_y_size, modifier, 12);
    if (skin_screen_image) {
        if (x > 0) skin_screen_image->default_font_x_size = int16_t(x);
        if (y > 0) skin_screen_image->default_font_y_size = int16_t(y);
    }
    WM_PTM_APP_INFO& app = *app_info;
    for (int32_t i = 0; i < app.style_set_count; ++i) {
        WM_STYLE_SET* style = app.style_sets[i];
        style->font_y_sz = int16_t(adjust_size(style->font_y_sz, modifier, 12));
        style->font_x_sz = int16_t(adjust_size(style->font_x_sz, modifier, 14));
    }
}
