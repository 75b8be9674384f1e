#include "engine_settings_load.h"

#include "config_file.h"
#include "engine_tuning.h"
#include "folder.h"

namespace {

constexpr const char* ENGINE_CFG = "engine.cfg";

} // namespace

bool load_engine_settings_from(const FOLDER& installation, const FOLDER& preferences, ENGINE& engine,
                               std::string& failure) {
    const FOLDER* from = &installation;
    if (!installation.file_exists(ENGINE_CFG)) {
        from = &preferences;
        if (!preferences.file_exists(ENGINE_CFG) &&
            !write_default_engine_cfg(preferences.file_path(ENGINE_CFG))) {
            failure = "Unable to create the config file /config/engine.cfg in your application data folder! "
                      "Please reinstall Zanthe Baseball.";
            return false;
        }
    }
    config_file settings(from, ENGINE_CFG, true);
    engine.read_settings(settings);
    return true;
}

bool load_engine_settings(std::string& failure) {
    FOLDER installation, preferences;
    if (!installation.set("$APP")) {
        failure = "Unable to open the app base folder! Please reinstall Zanthe Baseball.";
        return false;
    }
    if (!preferences.set("$MYPREFDATA", true)) {
        failure =
            "Unable to open or create the application data config folder! Please reinstall Zanthe Baseball.";
        return false;
    }
    if (!load_engine_settings_from(installation, preferences, engine_tuning, failure)) return false;
    engine_tuning.load_wpa_table();
    return true;
}
