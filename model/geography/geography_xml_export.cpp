// Writing the geography as geography XML, in the layout the reader takes back.
#include <cstdio>
#include <string>

#include "date_helpers.h"
#include "folder.h"
#include "geography.h"
#include "number_text.h"
#include "progress_dialog.h"
#include "text_file.h"
#include "trace_log.h"

namespace {

class XML_WRITER {
public:
    explicit XML_WRITER(TEXT_FILE& file) : file(file) {}

    // Starts "<NAME" at a depth of tabs; attributes follow; then finish_open or finish_empty.
    void open(int tabs, const char* element) {
        line.assign(tabs, '\t');
        line += '<';
        line += element;
    }
    void attribute(const char* name, const char* value) {
        line += ' ';
        line += name;
        line += "=\"";
        line += value;
        line += '"';
    }
    void text_attribute(const char* name, const QELM_STRING& value) {
        QELM_STRING escaped(value.c_str());
        escaped.html_escape();
        attribute(name, escaped.c_str());
    }
    void int_attribute(const char* name, int32_t value) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", value);
        attribute(name, number);
    }
    void finish_open() { emit(">\n"); }
    void finish_empty() { emit(" />\n"); }
    void close(int tabs, const char* element) {
        line.assign(tabs, '\t');
        line += "</";
        line += element;
        emit(">\n");
    }
    void plain(const char* text) {
        line.clear();
        emit(text);
    }

private:
    TEXT_FILE& file;
    std::string line;

    void emit(const char* end) {
        line += end;
        file.write_text(line.c_str());
    }
};

void time_zone_attributes(XML_WRITER& out, const GEOGRAPHIC_BASE& record) {
    if (!record.has_valid_time_zone()) return;
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", double(record.time_zone));
    out.attribute("time_zone", number);
    out.attribute("observes_dst", record.observes_dst ? "1" : "0");
}

// One ETHNICITY line per language share.
void write_shares(XML_WRITER& out, int tabs, const GEOGRAPHIC_BASE& record) {
    out.open(tabs, "ETHNICITIES");
    out.finish_open();
    for (int32_t i = 0; i < record.language_share_count(); ++i) {
        out.open(tabs, "ETHNICITY");
        out.int_attribute("lid", record.language_at(i));
        out.int_attribute("pct", record.share_at(i));
        out.finish_empty();
    }
    out.close(tabs, "ETHNICITIES");
}

void write_city(XML_WRITER& out, const CITY& city) {
    out.open(4, "CITY");
    out.int_attribute("id", city.id);
    out.text_attribute("name", city.name);
    out.int_attribute("pop", city.population);
    out.attribute("lat", format_decimal_string(city.latitude, 7).c_str());
    out.attribute("long", format_decimal_string(city.longitude, 7).c_str());
    out.text_attribute("abbr", city.abbreviation);
    time_zone_attributes(out, city);
    if (city.altitude > 0) {
        char number[8];
        std::snprintf(number, sizeof number, "%hd", int16_t(city.altitude));
        out.attribute("altitude", number);
    }
    if (city.language_share_count() == 0) {
        out.finish_empty();
        return;
    }
    // Languages of a city are written too, so that a re-read file keeps them.
    out.int_attribute("lid", city.own_main_language());
    out.finish_open();
    write_shares(out, 5, city);
    out.close(4, "CITY");
}

void write_state(XML_WRITER& out, const GEOGRAPHY& geography, const STATE& state) {
    out.open(3, "STATE");
    out.int_attribute("id", state.id);
    out.text_attribute("name", state.name);
    out.int_attribute("pop", state.population);
    out.text_attribute("abbr", state.abbreviation);
    time_zone_attributes(out, state);
    if (state.language_share_count() > 0) out.int_attribute("lid", state.own_main_language());
    out.finish_open();
    if (state.language_share_count() > 0) write_shares(out, 4, state);
    out.open(4, "CITIES");
    out.finish_open();
    for (int32_t i = 0; i < geography.cities.length; ++i)
        if (const CITY* city = geography.cities.get_as<CITY>(i); city && city->state == &state)
            write_city(out, *city);
    out.close(4, "CITIES");
    out.close(3, "STATE");
}

void write_nation(XML_WRITER& out, const GEOGRAPHY& geography, const NATION& nation) {
    out.open(2, "NATION");
    out.int_attribute("id", nation.id);
    out.text_attribute("name", nation.name);
    if (!(nation.short_name == nation.name)) out.text_attribute("short", nation.short_name);
    out.int_attribute("pop", nation.population);
    int32_t language = nation.language_shares
                           ? nation.own_main_language()
                           : (nation.continent ? nation.continent->own_main_language() : 0);
    out.int_attribute("lid", language);
    out.int_attribute("gender", nation.gender);
    out.int_attribute("bbqual", nation.baseball_quality);
    out.text_attribute("abbr", nation.abbreviation);
    out.text_attribute("dem", nation.demonym);
    time_zone_attributes(out, nation);
    // The reader drops a nation without capital and cannot find the USA without its mark.
    if (nation.capital_id > 0) out.int_attribute("capid", nation.capital_id);
    if (nation.use_hardcoded_ml_player_origins) out.attribute("use_hardcoded_ml_player_origins", "1");
    if (nation.this_is_the_usa) out.attribute("this_is_the_usa", "1");
    out.finish_open();
    write_shares(out, 3, nation);
    out.open(3, "STATES");
    out.finish_open();
    for (int32_t i = 0; i < geography.states.length; ++i)
        if (const STATE* state = geography.states.get_as<STATE>(i); state && state->nation == &nation)
            write_state(out, geography, *state);
    out.close(3, "STATES");
    out.close(2, "NATION");
}

void write_region(XML_WRITER& out, const REGION& region) {
    out.open(1, "REGION");
    out.int_attribute("id", region.id);
    out.text_attribute("name", region.name);
    if (region.sort_order != 0) out.int_attribute("sort_order", region.sort_order);
    out.finish_open();
    if (region.nations.length > 0) {
        out.open(2, "REGION_NATIONS");
        out.finish_open();
        for (int32_t i = 0; i < region.nations.length; ++i)
            if (const NATION* member = region.nation_at(i)) {
                out.open(2, "REGION_NATION");
                out.int_attribute("id", member->id);
                out.finish_empty();
            }
        out.close(2, "REGION_NATIONS");
    }
    if (region.states.length > 0) {
        out.open(2, "REGION_STATES");
        out.finish_open();
        for (int32_t i = 0; i < region.states.length; ++i)
            if (const STATE* member = region.state_at(i)) {
                out.open(2, "REGION_STATE");
                out.int_attribute("id", member->id);
                out.finish_empty();
            }
        out.close(2, "REGION_STATES");
    }
    out.close(1, "REGION");
}

bool export_failure(QELM_STRING& message, const char* text, const char* name) {
    message.assign(text);
    if (name) message.append(name);
    trace_log(message.c_str(), "export_world_data_to_xml");
    return false;
}

} // namespace

bool GEOGRAPHY::export_world_data_to_xml(const FOLDER& folder, const char* target_name,
                                         QELM_STRING& message) {
    message.assign("");
    if (!target_name || !*target_name)
        return export_failure(message, "Missing target_name parameter", nullptr);
    TEXT_FILE* file = folder.open_text_file(target_name, TEXT_FILE_WRITE);
    if (!file) return export_failure(message, "Could not create file ", target_name);
    open_progress_dialog("Export World Data", "Please wait...", nations.length);

    XML_WRITER out(*file);
    out.plain("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n");
    out.open(0, "WORLD");
    out.attribute("id", "1");
    out.attribute("name", "default");
    QELM_STRING version("ZANT Zuzederurozu ");
    version.append(get_current_date_time_string(15));
    out.text_attribute("fileversion", version);
    out.finish_open();

    out.open(1, "LANGUAGES");
    out.finish_open();
    for (int32_t i = 0; i < languages.length; ++i)
        if (const auto* language = languages.get_as<LANGUAGE>(i)) {
            out.open(1, "LANGUAGE");
            out.int_attribute("id", language->id);
            out.text_attribute("name", language->name);
            out.finish_empty();
        }
    out.close(1, "LANGUAGES");

    out.open(1, "CONTINENTS");
    out.finish_open();
    for (int32_t c = 0; c < continents.length; ++c) {
        const CONTINENT* continent = continents.get_as<CONTINENT>(c);
        if (!continent) continue;
        out.open(1, "CONTINENT");
        out.int_attribute("id", continent->id);
        out.text_attribute("name", continent->name);
        out.int_attribute("population", continent->population);
        out.text_attribute("abbr", continent->abbreviation);
        out.text_attribute("dem", continent->demonym);
        if (continent->language_share_count() > 0) out.int_attribute("lid", continent->own_main_language());
        out.finish_open();
        if (continent->language_share_count() > 0) write_shares(out, 2, *continent);
        out.open(2, "NATIONS");
        out.finish_open();
        for (int32_t n = 0; n < nations.length; ++n) {
            const NATION* nation = get_nation_at(n);
            if (!nation || nation->continent != continent) continue;
            write_nation(out, *this, *nation);
            step_progress_dialog();
        }
        out.close(2, "NATIONS");
        out.close(1, "CONTINENT");
    }
    out.close(1, "CONTINENTS");

    out.open(1, "REGIONS");
    out.finish_open();
    for (int32_t r = 0; r < regions.length; ++r)
        if (const REGION* region = get_region_at(r)) write_region(out, *region);
    out.close(1, "REGIONS");
    out.close(0, "WORLD");

    bool written = close_text_file(file);
    close_progress_dialog();
    // A full disk must not pass for a finished export.
    if (!written) return export_failure(message, "Could not write file ", target_name);
    return true;
}
