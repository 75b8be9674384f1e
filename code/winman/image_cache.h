#pragma once
// The skin's shared store of decoded images, keyed by folder text and file name with a use count
// per entry, so that the many frame pieces of the style sets that name one file share one image.
// The whole store is also written into "skin.bin" so a skin can start without image files.
#include <cstdint>
#include <vector>

#include "../data_device.h"
#include "../image.h"

struct IMAGE_CACHE_ENTRY {
    char folder[2048] = {}; // as the requester spelled it (usually folder-macro form)
    char* file_name = nullptr;
    uint16_t requested_width = 0xFFFF; // the size the image currently is scaled to
    uint16_t requested_height = 0xFFFF;
    uint16_t natural_width = 0xFFFF; // the size as loaded from its file
    uint16_t natural_height = 0xFFFF;
    IMAGE image;
    int16_t use_count = 0;
    bool is_private = false; // belongs to one user who may change its pixels
    bool stale = false;      // flushed while in use: never handed out again

    IMAGE_CACHE_ENTRY();
    ~IMAGE_CACHE_ENTRY();
    IMAGE_CACHE_ENTRY(const IMAGE_CACHE_ENTRY&) = delete;
    IMAGE_CACHE_ENTRY& operator=(const IMAGE_CACHE_ENTRY&) = delete;
    bool at_natural_size() const {
        return requested_width == natural_width && requested_height == natural_height;
    }
};

class IMAGE_CACHE : public DATA_DEVICE_CLIENT {
public:
    // get_image flags
    static constexpr uint32_t DROP_FAILED = 0x1;  // keep no entry for a file that fails to load
    static constexpr uint32_t RELOAD = 0x2;       // load the file again into a found entry
    static constexpr uint32_t NATURAL_SIZE = 0x4; // requested size becomes the natural size
    static constexpr uint32_t CACHE_ONLY = 0x8;   // never touch the disk
    static constexpr uint8_t RECORD_VERSION = 2;

    IMAGE_CACHE() = default;
    ~IMAGE_CACHE() override;
    IMAGE_CACHE(const IMAGE_CACHE&) = delete;
    IMAGE_CACHE& operator=(const IMAGE_CACHE&) = delete;

    // The shared image of folder/name with one use added, or null when it has no pixels (the use
    // counts all the same when an entry was found or kept).
    IMAGE* get_image(const char* folder, const char* name, uint32_t flags, int32_t unused_a = 0,
                     int32_t unused_b = 0);
    void release(IMAGE_CACHE_ENTRY* entry);
    // Gives back the use of an image obtained from this cache (nothing for other images).
    void release_image(IMAGE* image);
    // One more use of the image's entry (a frame image copying another's pieces).
    void add_use(IMAGE* image);
    void make_private(IMAGE** image);
    void scale_shared(IMAGE** image, int32_t width, int32_t height, bool force_copy);
    void flush();
    void clear();

    static IMAGE_CACHE_ENTRY* entry_of(const IMAGE* image);
    int32_t entry_count() const { return static_cast<int32_t>(entries.size()); }
    IMAGE_CACHE_ENTRY* entry_at(int32_t index) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // Counts files actually read from disk; tests use it to prove that a request was a hit.
    int32_t disk_loads = 0;

private:
    IMAGE_CACHE_ENTRY* copy_entry(IMAGE_CACHE_ENTRY* entry);
    void remove(IMAGE_CACHE_ENTRY* entry);
    std::vector<IMAGE_CACHE_ENTRY*> entries;
};

// The one cache of the program.
IMAGE_CACHE& skin_image_cache();
