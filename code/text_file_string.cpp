// Kept apart from text_file.cpp so that programs reading lines into plain buffers do not pull
// in the string class.
#include "qelm_string.h"
#include "text_file.h"

bool TEXT_FILE::read_line_string(QELM_STRING& line) {
    std::string text;
    bool got = read_whole_line(text);
    line.assign(text.c_str(), int32_t(text.size()));
    return got;
}
