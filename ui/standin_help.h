#pragma once
// Stand-in for the in-game browser and help system until they exist: the help manager's page
// look-ups and its entry points, and the browser panel that shows a page inside a dialog. The
// help system will own HELP_MANAGER and BROWSER_PANEL and keep these calls.
#include <cstdint>

#include "qelm_string.h"
#include "wm_widgets.h"

class HELP_MANAGER {
public:
    virtual ~HELP_MANAGER() = default;
    // The address of the help page for a topic name, or for a page or dialog's three indices.
    virtual QELM_STRING get_help_page_by_name(const char* name);
    virtual QELM_STRING get_help_page(int32_t first, int32_t second, int32_t third);
    // Opens help (kind 1 a page or topic, 2 a dialog) in the help dialog; nothing while one is
    // open. Answers 0.
    virtual int32_t show_help(WM_SCREEN_OBJECT* caller, int32_t kind, int32_t first, int32_t second,
                              int32_t reserved, const char* topic_name, bool in_web_browser);
    int32_t shown_count = 0;
};

// The program's help system; null when there is none.
extern HELP_MANAGER* help_manager;
// Help for a dialog: show_help of kind 2.
int32_t show_dialog_help(int32_t first, int32_t second);

// A page of the in-game browser laid into a panel; asks its owner's callback with value 2 and
// the address as data to open an address in the external browser.
class BROWSER_PANEL : public WM_SCREEN_OBJECT {
public:
    QELM_STRING address;
    BROWSER_PANEL(int32_t px, int32_t py, int32_t w, int32_t h, WM_SCREEN_OBJECT* owner, const char* page);
    void draw() override;
    // What a click on an outside link does.
    int32_t open_externally(const char* target);
    WM_SCREEN_OBJECT* owner = nullptr;
};
