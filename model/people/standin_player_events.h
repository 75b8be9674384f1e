#pragma once
// Stand-in for the player's memory of events (morale and popularity code): PLAYER::add_event,
// declared in player.h, records nothing until that code replaces its body here.
