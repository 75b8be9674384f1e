#pragma once
// The catalogue reader behind TEXT_ENGINE's loads.
#include <cstdint>

class FOLDER;
class TEXT_ENGINE;

// Empties the engine's categories, version and problems, then reads the file `name` of `folder`,
// or `text` of `length` bytes when there is no folder. False when the document is not
// well-formed or cannot be read; what was read before stays.
bool parse_text_catalogue(TEXT_ENGINE& engine, const FOLDER* folder, const char* name, const char* text,
                          int32_t length);
