#pragma once
// The human manager record now lives in human_manager.h; kept for the files that include it.
#include "human_manager.h"
