#include "mail_message.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "folder.h"
#include "text_file.h"

const FOLDER* mail_message_folder = nullptr;

namespace {

bool make_text_file_name(int32_t id, char* name, size_t size) {
    return std::snprintf(name, size, "message%d.txt", int(id)) > 0;
}

} // namespace

MAIL_MESSAGE::~MAIL_MESSAGE() {
    delete subject;
    delete text;
}

const QELM_STRING& MAIL_MESSAGE::get_subject() {
    if (!subject) load_text_file();
    return *subject;
}

const QELM_STRING& MAIL_MESSAGE::get_text() {
    if (!text) load_text_file();
    return *text;
}

void MAIL_MESSAGE::set_subject(const char* value) {
    if (!subject) load_text_file();
    subject->assign(value ? value : "");
    text_is_modified = 1;
}

void MAIL_MESSAGE::set_text(const char* value) {
    if (!text) load_text_file();
    text->assign(value ? value : "");
    text_is_modified = 1;
}

void MAIL_MESSAGE::append_text(const char* value) {
    if (!value) return;
    if (!text) load_text_file();
    text->append(value);
    text_is_modified = 1;
}

void MAIL_MESSAGE::load_text_file() {
    if (!subject) subject = new QELM_STRING;
    if (!text) text = new QELM_STRING;
    if (!mail_message_folder) return;
    char name[32];
    make_text_file_name(message_id, name, sizeof name);
    TEXT_FILE* file = mail_message_folder->open_text_file(name, TEXT_FILE_READ);
    if (!file) return;
    // Lines of any length come back whole: the subject is the first line, every further line
    // is a body line ended by "\n". The body is gathered first and stored once: appending line
    // by line to the stored text measures it again each time, which a body of many short lines
    // turned into time growing with the square of the file.
    std::string line;
    if (file->read_whole_line(line)) {
        subject->assign(line.c_str(), int32_t(line.size()));
        std::string body;
        while (file->read_whole_line(line)) {
            body.append(line.c_str()); // a line's text ends at a NUL byte
            body += '\n';
        }
        text->assign(body.c_str(), int32_t(std::min<size_t>(body.size(), INT32_MAX - 1)));
    }
    close_text_file(file);
    text_is_modified = 0;
}

bool MAIL_MESSAGE::save_text_file() {
    if (!mail_message_folder) return false;
    if (!subject || !text) load_text_file();
    char name[32];
    make_text_file_name(message_id, name, sizeof name);
    TEXT_FILE* file = mail_message_folder->open_text_file(name, TEXT_FILE_WRITE);
    if (!file) return false;
    bool ok = file->write_text(subject->c_str()) && file->write_text("\n") && file->write_text(text->c_str());
    ok = close_text_file(file) && ok;
    if (ok) text_is_modified = 0;
    return ok;
}

bool MAIL_MESSAGE::get_from_data_device(DATA_DEVICE& d) {
    bool ok = d.read_int(message_id);
    for (int32_t& id : player_id)
        ok = ok && d.read_int(id);
    for (int32_t& id : team_id)
        ok = ok && d.read_int(id);
    for (int32_t& id : league_id)
        ok = ok && d.read_int(id);
    ok = ok && d.read_int(importance) && d.read_int(message_type) && d.read_int(sender_type) &&
         d.read_int(sender_id) && d.read_int(recipient_id) && d.read_int(trade_id) &&
         date.get_from_data_device(d) && d.read_byte(deleted);
    if (ok && message_data_version > 2) ok = d.read_byte(text_is_modified);
    if (ok && message_data_version > 3) ok = d.read_byte(hype);
    if (ok && message_data_version > 4) ok = d.read_int(ongoing_story_id);
    if (!ok) d.failure = 1;
    return ok;
}

bool MAIL_MESSAGE::put_to_data_device(DATA_DEVICE& d) {
    bool ok = d.write_int(message_id);
    for (int32_t id : player_id)
        ok = ok && d.write_int(id);
    for (int32_t id : team_id)
        ok = ok && d.write_int(id);
    for (int32_t id : league_id)
        ok = ok && d.write_int(id);
    return ok && d.write_int(importance) && d.write_int(message_type) && d.write_int(sender_type) &&
           d.write_int(sender_id) && d.write_int(recipient_id) && d.write_int(trade_id) &&
           date.put_to_data_device(d) && d.write_byte(deleted) && d.write_byte(text_is_modified) &&
           d.write_byte(hype) && d.write_int(ongoing_story_id);
}

bool MESSAGE_RECIPIENT::get_from_data_device(DATA_DEVICE& d) {
    bool ok = d.read_int(id) && d.read_byte(deleted) && d.read_byte(read) && d.read_byte(response_needed) &&
              d.read_byte(responded) && d.read_int(message_id) && d.read_int(human_manager_id);
    if (!ok) d.failure = 1;
    return ok;
}

bool MESSAGE_RECIPIENT::put_to_data_device(DATA_DEVICE& d) {
    return d.write_int(id) && d.write_byte(deleted) && d.write_byte(read) && d.write_byte(response_needed) &&
           d.write_byte(responded) && d.write_int(message_id) && d.write_int(human_manager_id);
}
