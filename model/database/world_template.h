#pragma once
// World templates: a whole game world in one ".wtp" file of "$MYCUSTDATA/world_templates" that
// new games are built from and that can be merged into a game. Loading renumbers every record it
// adds, remembers each (new id, old id) pair and rewrites the references; places are merged with
// the world's by name and dates move into the world's year.
//
// The file holds the world (its leagues follow its own fields until the world record carries
// them), then the teams, players, coaches, parks, weather records, names and scouting sets.
// Loading reads the whole file before anything joins the game: a damaged template is refused.
// A game whose world has no leagues yet takes a template with a selection in replace mode (the
// template's world becomes the game's); otherwise the template is merged into the world.
#include <cstdint>

class DATABASE;

constexpr int32_t WORLD_TEMPLATE_VERSION = 2008;
constexpr int32_t WORLD_TEMPLATE_OLD_VERSION = 20071;

// The older-layout switch that readers consult while a version-20071 template loads.
extern bool world_template_old_layout;
// The developer tools switch: with it a template may be overwritten.
extern bool developer_tools_enabled;
// The program setting "keep_it_real": selected leagues keep their clubs' nicknames.
extern bool keep_it_real_setting;

// Writes "<name>.wtp"; false when the file exists (without the developer tools switch) or
// cannot be written. A name is a plain file name: no folders.
bool save_world_template(DATABASE& database, const char* name);

// Loads a template (its file name with the extension) into the database. `selection` lists
// template league ids: leagues outside it (and not below a selected parent) end inactive and only
// the people linked to it are taken over; null (or no ids) keeps every league and person.
bool add_world_template(DATABASE& database, const int32_t* selection, int32_t selection_count,
                        const char* file_name);

// A date moved by whole years: the year never below 0, a day the month lacks in the new year
// becomes 0.
class CALENDAR_DATE;
void move_template_date(CALENDAR_DATE& date, int32_t years);
