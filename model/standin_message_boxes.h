#include "message_boxes.h" // moved; kept for branches that still include it
