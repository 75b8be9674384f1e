#pragma once
// The two ends of building a new game: the empty new-game database with a game name no saved
// game uses, and the owners a finished world's top-level clubs get.
class DATABASE;

// Replaces the new-game database (new_game_database) with an empty one named "New Game", or
// "New Game 2", "New Game 3" ... the first whose folder ("<name>.lg") the saved-games folder
// does not hold; the world database complexity goes back to "Complete". Returns it.
DATABASE* prepare_new_game_database();

// An owner for every club of the database that has none, unless it is removed, an all-star
// team, an affiliate or a club of a league that feeds another's draft pool.
void create_missing_team_owners(DATABASE& database);
