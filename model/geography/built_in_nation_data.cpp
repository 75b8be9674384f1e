// The repair of saved worlds of world data version 43, whose nation data are outdated.
#include "built_in_nation_table.h"
#include "folder.h"
#include "geography.h"

void delete_addons_list_file() {
    FOLDER folder;
    if (folder.set("$MYUSERDATA") && folder.enter("addons")) folder.delete_file("addons.xml");
}

void GEOGRAPHY::apply_built_in_nation_data() {
    for (int32_t i = 0; i < nations.length; ++i)
        if (NATION* nation = get_nation_at(i)) nation->drop_language_shares();
    for (const BUILT_IN_LANGUAGE_ROW* row = built_in_language_rows; row->nation_id != 0; ++row)
        if (NATION* nation = find_nation(row->nation_id))
            nation->add_language_share(row->language_id, row->weight);
    for (const BUILT_IN_NATION_ROW* row = built_in_nation_rows; row->nation_id != 0; ++row) {
        NATION* nation = find_nation(row->nation_id);
        if (!nation) continue;
        nation->population = row->population;
        nation->baseball_quality = row->baseball_quality;
        nation->update_quality_weight();
        if (CONTINENT* continent = find_continent(row->continent_id)) nation->continent = continent;
        if (!nation->language_shares) nation->add_language_share(row->main_language_id, 100);
        nation->language_shares->set_main_language(row->main_language_id);
        if (find_city(row->capital_id)) nation->capital_id = row->capital_id;
    }
}

void repair_world_data_version_43(GEOGRAPHY& geography) {
    delete_addons_list_file();
    const NATION* usa = geography.find_nation(geography.get_usa_nation_id());
    if (usa && usa->get_main_language() != 0) geography.apply_built_in_nation_data();
}
