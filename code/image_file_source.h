#pragma once
// Where the picture loader and saver find their files: full paths, or names in a FOLDER (whose
// reads fall back to a case-blind match). Internal to the image file code.
#include <cstdint>
#include <vector>

class DATA_DEVICE;
class DATA_FILE;
class IMAGE;

class IMAGE_FILE_SOURCE {
public:
    virtual ~IMAGE_FILE_SOURCE() = default;
    virtual bool exists(const char* name) = 0;
    virtual DATA_FILE* open(const char* name, int32_t mode, int32_t byte_order, bool gzip) = 0;
    virtual bool remove(const char* name) = 0;
};

// The whole rest of a device; false when a read fails or the data passes `limit` bytes.
bool read_rest_of_device(DATA_DEVICE& device, std::vector<uint8_t>& bytes, int64_t limit);

bool load_image_from_source(IMAGE& image, IMAGE_FILE_SOURCE& source, const char* name, int32_t want_width,
                            int32_t want_height);
bool save_image_to_source(const IMAGE& image, IMAGE_FILE_SOURCE& source, const char* name);
// Reads one file of the source; the content chooses the decoder (PCX only by the extension).
bool load_one_image_file(IMAGE& image, IMAGE_FILE_SOURCE& source, const char* name);

// The scaling a load asks for with its wanted width and height (not above 0 for neither).
bool apply_wanted_size(IMAGE& image, int32_t want_width, int32_t want_height);
// Sizes a decoder accepts: sides 1..32767 and at most image_decode_pixel_limit pixels.
bool decodable_size(int64_t width, int64_t height);
