#pragma once
// Every skin name the program looks up, in one table: the catalogue's names and the names
// that pages, panels and dialogs ask for at call time, prefixed variants spelled out. The skin
// check lists the ones a skin lacks.
#include <cstdint>

class WM_PTM_APP_INFO;

enum SKIN_NAME_KIND : uint8_t { SKIN_STYLE_SET, SKIN_CONSTANT, SKIN_IMAGE, SKIN_COLOUR, SKIN_FONT };

struct SKIN_NAME {
    SKIN_NAME_KIND kind;
    const char* name;
};

// The registered names (catalogue first, then the call-time names); duplicates removed.
const SKIN_NAME* registered_skin_names(int32_t* count);
const char* skin_name_kind_text(SKIN_NAME_KIND kind);

// Calls `missing` for every registered name the skin lacks (an image also counts as missing when
// its file did not load); returns how many.
int32_t check_skin_names(WM_PTM_APP_INFO& app, void (*missing)(const SKIN_NAME& name, void* user),
                         void* user);
