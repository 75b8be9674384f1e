#pragma once
// HYPER_TEXT_BASE shows a tagged text as a flow of labels and link buttons in a skinned
// background: plain words are labels, words tagged with a value style are labels in that
// style, every other tagged word is a button whose click the derived class wires up.
#include <cstdint>

#include "tagged_text.h"
#include "wm_widgets.h"

class WM_PAGE_TOOL_MANAGER;

class HYPER_TEXT_BASE : public WM_SCREEN_OBJECT, public TAGGED_TEXT {
public:
    // Corners inclusive; the prefix (may be null) goes before every style name.
    HYPER_TEXT_BASE(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    const char* prefix);

    // Re-parses the text and lays it out again.
    void set_text(const char* text) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    // Wires up one link button; called for every tagged word that is not a value style.
    virtual void set_button_callback_info(WM_BUTTON* button, const TAGGED_TEXT_TAG* tag) = 0;
    void layout();
    int32_t get_content_height() const { return content_height; }

    WM_PAGE_TOOL_MANAGER* skin = nullptr;
    char style_prefix[256] = {};
    WM_SCRIPT* background = nullptr;
    int32_t content_height = 0;
};
