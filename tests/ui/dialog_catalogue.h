#pragma once
// Every dialog and page of the game's screens and every dialog of the window manager, one row
// each (a dialog whose layout follows its content has a row per layout), for the tests that build
// them all at once. A new dialog joins those tests by one row in dialog_catalogue.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class DATABASE;
class HELP_MANAGER;
class STORYLINE_ENGINE;
class WM_SCREEN_OBJECT;

struct DIALOG_CATALOGUE_ROW {
    const char* class_name; // the class as ui/ or code/winman/ declares it
    const char* variant;    // what this row's content shows; "" for the plain one
    // Builds it at the current screen size over the catalogue's content; the caller owns it.
    // A dialog is shown as a floating object; a page's row builds the page into a manager of the
    // screen's size and returns that manager.
    WM_SCREEN_OBJECT* (*make)();
    // WM_LAYOUT_FAULT_KIND bits the row is let off, and why: a row is let off nothing without
    // a reason.
    uint32_t allowed_faults;
    const char* reason;

    // "NEWS_DIALOG (three links)".
    std::string name() const;
    // "NEWS_DIALOG_three_links": the name as a file name.
    std::string file_name() const;
};

std::span<const DIALOG_CATALOGUE_ROW> dialog_catalogue();

// The program state the catalogue's dialogs read, installed while it lives: a loaded game with
// a few storylines, a help system, a known achievement and a news item. The bookmarks a row
// makes are gone when it ends.
class DIALOG_CATALOGUE_CONTENT {
public:
    DIALOG_CATALOGUE_CONTENT();
    ~DIALOG_CATALOGUE_CONTENT();
    DIALOG_CATALOGUE_CONTENT(const DIALOG_CATALOGUE_CONTENT&) = delete;
    DIALOG_CATALOGUE_CONTENT& operator=(const DIALOG_CATALOGUE_CONTENT&) = delete;

private:
    std::unique_ptr<DATABASE> database;
    std::unique_ptr<STORYLINE_ENGINE> engine;
    std::unique_ptr<HELP_MANAGER> help;
};
