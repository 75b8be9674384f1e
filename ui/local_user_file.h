#pragma once
// "user.dat" in the preference folder: the local user's profile between runs. Start-up loads
// it and shutdown saves it; a missing or unreadable file leaves the profile as it was.
constexpr const char* LOCAL_USER_FILE_NAME = "user.dat";

void load_local_user();
void save_local_user();
// Points the game database's profile hook at the local user, so a new game's default manager
// takes the user's names, nation and birth date.
void install_local_user_profile_hook();
