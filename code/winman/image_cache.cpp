#include "image_cache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "../folder.h"
#include "skin_text.h"

namespace {

char* copy_text(const char* text) {
    if (!text) return nullptr;
    size_t length = strlen(text);
    char* copy = static_cast<char*>(malloc(length + 1));
    if (copy) memcpy(copy, text, length + 1);
    return copy;
}

void set_folder_text(char (&out)[2048], const char* text) {
    memset(out, 0, sizeof out);
    if (text) skin_text::copy_bounded(out, sizeof out, text);
}

bool load_into(IMAGE& image, const char* folder_text, const char* name) {
    FOLDER folder;
    if (!folder.set(folder_text)) return false;
    return image.load_file(folder.file_path(name));
}

} // namespace

IMAGE_CACHE_ENTRY::IMAGE_CACHE_ENTRY() {
    image.cache_owner = this;
}

IMAGE_CACHE_ENTRY::~IMAGE_CACHE_ENTRY() {
    free(file_name);
}

IMAGE_CACHE::~IMAGE_CACHE() {
    clear();
}

IMAGE_CACHE& skin_image_cache() {
    // Never destroyed: program-lifetime style sets give their pieces back after other statics end.
    static IMAGE_CACHE* cache = new IMAGE_CACHE;
    return *cache;
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::entry_of(const IMAGE* image) {
    return image ? static_cast<IMAGE_CACHE_ENTRY*>(image->cache_owner) : nullptr;
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::entry_at(int32_t index) const {
    return index >= 0 && index < entry_count() ? entries[size_t(index)] : nullptr;
}

IMAGE* IMAGE_CACHE::get_image(const char* folder, const char* name, uint32_t flags, int32_t, int32_t) {
    if (!name) return nullptr;
    if (!folder) folder = "";
    for (IMAGE_CACHE_ENTRY* entry : entries) {
        if (entry->stale || entry->is_private) continue;
        if (!entry->file_name || strcmp(entry->file_name, name) != 0 || strcmp(entry->folder, folder) != 0)
            continue;
        if (flags & RELOAD) {
            ++disk_loads;
            if (!load_into(entry->image, folder, name)) entry->image.setup(0, 0);
            entry->image.cache_owner = entry;
        }
        ++entry->use_count;
        return entry->image.width >= 1 ? &entry->image : nullptr;
    }
    if (flags & CACHE_ONLY) return nullptr;

    auto* entry = new IMAGE_CACHE_ENTRY;
    set_folder_text(entry->folder, folder);
    entry->file_name = copy_text(name);
    entry->use_count = 1;
    ++disk_loads;
    if (load_into(entry->image, folder, name) && entry->image.width >= 1) {
        entry->natural_width = uint16_t(entry->image.width);
        entry->natural_height = uint16_t(entry->image.height);
        if ((flags & NATURAL_SIZE) || entry->requested_width == 0xFFFF || entry->requested_height == 0xFFFF) {
            entry->requested_width = entry->natural_width;
            entry->requested_height = entry->natural_height;
        }
        entries.push_back(entry);
        return &entry->image;
    }
    if (flags & DROP_FAILED) {
        delete entry;
        return nullptr;
    }
    // A negative entry, so the next request for the file does not touch the disk again.
    entry->image.setup(0, 0);
    entries.push_back(entry);
    return nullptr;
}

void IMAGE_CACHE::remove(IMAGE_CACHE_ENTRY* entry) {
    auto found = std::find(entries.begin(), entries.end(), entry);
    if (found != entries.end()) entries.erase(found);
    delete entry;
}

void IMAGE_CACHE::release(IMAGE_CACHE_ENTRY* entry) {
    if (!entry) return;
    --entry->use_count;
    if (entry->use_count <= 0 && (entry->stale || entry->is_private)) remove(entry);
}

void IMAGE_CACHE::release_image(IMAGE* image) {
    IMAGE_CACHE_ENTRY* entry = entry_of(image);
    if (entry && std::find(entries.begin(), entries.end(), entry) != entries.end()) release(entry);
}

void IMAGE_CACHE::add_use(IMAGE* image) {
    IMAGE_CACHE_ENTRY* entry = entry_of(image);
    if (entry) ++entry->use_count;
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::copy_entry(IMAGE_CACHE_ENTRY* entry) {
    auto* copy = new IMAGE_CACHE_ENTRY;
    memcpy(copy->folder, entry->folder, sizeof copy->folder);
    copy->file_name = copy_text(entry->file_name);
    copy->requested_width = entry->requested_width;
    copy->requested_height = entry->requested_height;
    copy->natural_width = entry->natural_width;
    copy->natural_height = entry->natural_height;
    copy->stale = entry->stale;
    copy->use_count = 1;
    copy->image = entry->image;
    copy->image.cache_owner = copy;
    if (entry->image.width > 0 && copy->image.is_empty()) {
        delete copy;
        return nullptr;
    }
    entries.push_back(copy);
    return copy;
}

void IMAGE_CACHE::make_private(IMAGE** image) {
    if (!image || !*image || entries.empty()) return;
    IMAGE_CACHE_ENTRY* entry = entry_of(*image);
    if (!entry) return;
    if (entry->use_count > 1 || entry->at_natural_size()) {
        IMAGE_CACHE_ENTRY* copy = copy_entry(entry);
        if (!copy) return;
        release(entry);
        *image = &copy->image;
        copy->is_private = true;
    } else {
        entry->is_private = true;
    }
}

void IMAGE_CACHE::scale_shared(IMAGE** image, int32_t width, int32_t height, bool force_copy) {
    if (int16_t(width) < 0 || int16_t(height) < 0 || !image || !*image || entries.empty()) return;
    IMAGE_CACHE_ENTRY* entry = entry_of(*image);
    if (!entry) return;
    if (entry->requested_width == uint16_t(width) && entry->requested_height == uint16_t(height)) return;
    if (!entry->is_private) {
        for (IMAGE_CACHE_ENTRY* other : entries) {
            if (other == entry || other->is_private || other->stale) continue;
            if (other->requested_width != uint16_t(width) || other->requested_height != uint16_t(height))
                continue;
            if (!other->file_name || !entry->file_name || strcmp(other->file_name, entry->file_name) != 0 ||
                strcmp(other->folder, entry->folder) != 0)
                continue;
            ++other->use_count;
            *image = &other->image;
            release(entry);
            return;
        }
    }
    if (entry->use_count > 1 || force_copy || entry->at_natural_size()) {
        bool was_private = entry->is_private;
        IMAGE_CACHE_ENTRY* copy = copy_entry(entry);
        if (!copy) return;
        copy->is_private = was_private;
        release(entry);
        entry = copy;
        *image = &copy->image;
    }
    entry->image.resize(width, height, true);
    entry->image.cache_owner = entry;
    entry->requested_width = uint16_t(width);
    entry->requested_height = uint16_t(height);
}

void IMAGE_CACHE::flush() {
    std::vector<IMAGE_CACHE_ENTRY*> kept;
    for (IMAGE_CACHE_ENTRY* entry : entries) {
        if (entry->use_count <= 0) {
            delete entry;
        } else {
            entry->stale = true;
            kept.push_back(entry);
        }
    }
    entries.swap(kept);
}

void IMAGE_CACHE::clear() {
    for (IMAGE_CACHE_ENTRY* entry : entries)
        delete entry;
    entries.clear();
}

bool IMAGE_CACHE::put_to_data_device(DATA_DEVICE& device) {
    int32_t count = 0;
    for (IMAGE_CACHE_ENTRY* entry : entries)
        if (!entry->is_private && !entry->stale) ++count;
    if (!device.write_byte(RECORD_VERSION) || !device.write_int(count)) return false;
    for (IMAGE_CACHE_ENTRY* entry : entries) {
        if (entry->is_private || entry->stale) continue;
        if (!device.write_block(entry->folder, sizeof entry->folder)) return false;
        int32_t length = entry->file_name ? int32_t(strlen(entry->file_name)) : 0;
        if (!device.write_int(length) || (length > 0 && !device.write_block(entry->file_name, length)))
            return false;
        if (!device.write_ushort(entry->requested_width) || !device.write_ushort(entry->requested_height) ||
            !device.write_ushort(entry->natural_width) || !device.write_ushort(entry->natural_height))
            return false;
        if (!entry->image.put_to_data_device(device)) return false;
    }
    return true;
}

bool IMAGE_CACHE::get_from_data_device(DATA_DEVICE& device) {
    flush();
    uint8_t version = 0;
    int32_t count = 0;
    if (!device.read_byte(version) || !device.read_int(count) || count < 0) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* entry = new IMAGE_CACHE_ENTRY;
        bool ok = true;
        if (version >= 2) {
            ok = device.read_block(entry->folder, sizeof entry->folder);
            entry->folder[sizeof entry->folder - 1] = 0;
        } else {
            FOLDER folder;
            ok = folder.get_from_data_device(device);
            if (ok) set_folder_text(entry->folder, folder.path);
        }
        int32_t length = 0;
        ok = ok && device.read_int(length) && length >= 0 && device.length_fits(length);
        if (ok && length > 0) {
            entry->file_name = static_cast<char*>(malloc(size_t(length) + 1));
            ok = entry->file_name && device.read_block(entry->file_name, length);
            if (ok) entry->file_name[length] = 0;
        }
        ok = ok && device.read_ushort(entry->requested_width) &&
             device.read_ushort(entry->requested_height) && device.read_ushort(entry->natural_width) &&
             device.read_ushort(entry->natural_height) && entry->image.get_from_data_device(device);
        entry->image.cache_owner = entry;
        if (!ok) {
            delete entry;
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}
