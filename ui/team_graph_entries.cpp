#include "team_graph_entries.h"

void clear_graph_entries(PTRARRAY& entries) {
    for (int32_t i = 0; i < entries.get_length(); ++i)
        delete entries.get_as<TEAM_GRAPH_ENTRY>(i);
    entries.free_all();
}
