#include "standin_debug_info.h"

bool program_debug_information = false;
