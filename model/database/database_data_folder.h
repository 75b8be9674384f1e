#pragma once
// Where the game database's reference data lives: the "database" folder of the user's data
// ($MYCUSTDATA) holds the files a user changed or added, the installation's ($APP) the ones it
// ships. A game's custom database folder comes before both.
class FOLDER;

// Points `found` at the first of the custom folder (may be null), $MYCUSTDATA/database and
// $APP/database that holds the file; false (found untouched) when none does. Nothing is created.
bool find_database_data_file(const FOLDER* custom_database_folder, const char* file_name, FOLDER& found);
// The same for a sub-folder of the "database" folder ("nation_flags").
bool find_database_data_folder(const FOLDER* custom_database_folder, const char* sub_folder, FOLDER& found);
