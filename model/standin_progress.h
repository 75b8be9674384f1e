#include "progress_dialog.h" // moved; kept for branches that still include it
