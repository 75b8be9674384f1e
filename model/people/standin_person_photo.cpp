#include "standin_person_photo.h"

std::string get_person_photo_path(const PERSON&) {
    return "";
}
