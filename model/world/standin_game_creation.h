#pragma once
// Stand-in for the new-game creation step the consistency pass runs: every club without a
// ballpark gets one, and the shared "Spring Ballpark" is added when it is missing.
class DATABASE;

// Default: a park named after the club for every club (neither deleted nor all-star) without
// one, and the shared spring park.
void database_create_missing_parks(DATABASE& database);
