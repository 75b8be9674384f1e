// Mail and news: filing a message with its deliveries to the human managers, the filtered and
// sorted lists the inbox and the news screens read, the yearly clean-up of old messages, and
// messages.dat (the message records, then their deliveries; the texts live in files of their own).
#include <cstdio>

#include "data_file.h"
#include "database.h"
#include "database_stores.h"
#include "human_manager.h"
#include "mail_message.h"
#include "player.h"
#include "processing_status.h"
#include "team.h"
#include "trace_log.h"
#include "trade_log.h"
#include "world.h"

namespace {

constexpr int32_t smallest_message_bytes = 80;
constexpr int32_t smallest_recipient_bytes = 16;

int32_t compare_messages(const void* first, const void* second, int32_t reverse) {
    const auto* a = static_cast<const MAIL_MESSAGE*>(first);
    const auto* b = static_cast<const MAIL_MESSAGE*>(second);
    int32_t order = 0;
    const int32_t days = a->date.days_since(b->date);
    if (days != 0)
        order = days > 0 ? -1 : 1;
    else if (a->hype != b->hype)
        order = a->hype > b->hype ? -1 : 1;
    else if (a->message_id != b->message_id)
        order = a->message_id > b->message_id ? -1 : 1;
    return reverse ? -order : order;
}

// The message types a filter code selects: -1 every type, -2 transactions and contracts.
int32_t filter_type(int32_t code, bool league_news) {
    if (code >= 2012 && code <= 2020) {
        static const int32_t types[] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
        return types[code - 2012];
    }
    if (league_news && code == 2021) return -2;
    return -1;
}

bool type_passes(const MAIL_MESSAGE& message, int32_t type) {
    if (type == -1) return true;
    if (type == -2) return message.message_type == 1 || message.message_type == 2;
    return message.message_type == type;
}

int32_t organization_of(const TEAM& team) {
    return team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
}

// The mail-scope rules (scope 1 to 5) of a message that is not personal.
bool scope_delivers(const DATABASE& db, const MAIL_MESSAGE& m, const HUMAN_MANAGER& manager) {
    if (manager.mail_scope == 5) return m.importance != 0;
    if (m.importance == 0 || manager.team_id < 0) return false;
    if (manager.team_id == 0) {
        if (manager.mail_scope >= 3 && manager.last_league_id != 0 &&
            (m.league_id[0] == manager.last_league_id || m.league_id[1] == manager.last_league_id))
            return true;
    }
    if (manager.away) return false;
    const bool by_team = manager.mail_scope == 1;
    const bool by_organization = manager.mail_scope == 2 || manager.mail_scope == 4;
    const bool by_league = manager.mail_scope == 3 || manager.mail_scope == 4;
    if (!by_team && !by_organization && !by_league) return false;
    if (by_league && (m.league_id[0] == manager.league_id || m.league_id[1] == manager.league_id))
        return true;
    for (int32_t id : m.team_id) {
        const TEAM* team = id > 0 ? db.get_team(id) : nullptr;
        if (!team) continue;
        if (by_team && team->team_id == manager.team_id) return true;
        if (by_organization && organization_of(*team) == manager.organization_id) return true;
        if (by_league && team->league_id == manager.league_id) return true;
    }
    for (int32_t id : m.player_id) {
        const PLAYER* player = id > 0 ? db.get_player(id) : nullptr;
        if (!player) continue;
        if (by_team && player->team_id == manager.team_id) return true;
        if (by_organization && player->organization_id == manager.organization_id) return true;
        if (by_league && player->league_id == manager.league_id) return true;
    }
    return false;
}

void normalise(QELM_STRING& text, bool subject) {
    text.replace_all_text("(nl)", "\n");
    text.replace_all_text("\\n", " ");
    if (subject) text.replace_all_text("\n\n", "\n");
    text.replace_all_text("\n ", "\n");
}

template <typename T, typename FREE>
int32_t place_record(PTRARRAY& list, T* record, FREE is_free) {
    for (int32_t i = 0; i < list.get_length(); ++i) {
        T* old = list.get_as<T>(i);
        if (old && is_free(*old)) {
            delete old;
            list.items[i] = record;
            return i + 1;
        }
    }
    list.add(record);
    return list.get_length();
}

// Moves a damaged messages.dat to the first free name of "messages.dat.damaged",
// "messages.dat.damaged-2" ... so that no earlier kept copy is replaced; tells the user which.
void keep_damaged_messages_file(const FOLDER& folder, const char* label) {
    constexpr int32_t most_kept_copies = 99;
    char name[64];
    for (int32_t n = 1; n <= most_kept_copies; ++n) {
        if (n == 1)
            std::snprintf(name, sizeof name, "messages.dat.damaged");
        else
            std::snprintf(name, sizeof name, "messages.dat.damaged-%d", int(n));
        if (folder.file_exists(name)) continue;
        if (!folder.move_file("messages.dat", folder, name)) break;
        trace_log("The messages file is damaged: the game goes on without mail and keeps the file as", label,
                  name);
        return;
    }
    trace_log("The messages file is damaged and could not be kept aside; the next save replaces it.", label);
}

} // namespace

void free_message_record(void* item) {
    delete static_cast<MAIL_MESSAGE*>(item);
}
void free_message_recipient_record(void* item) {
    delete static_cast<MESSAGE_RECIPIENT*>(item);
}

int32_t DATABASE::store_message(MAIL_MESSAGE* message) {
    QELM_STRING body = message->get_text();
    normalise(body, false);
    message->set_text(body.c_str());
    QELM_STRING subject = message->get_subject();
    normalise(subject, true);
    message->set_subject(subject.c_str());
    message->message_id =
        place_record(messages, message, [](const MAIL_MESSAGE& old) { return old.deleted != 0; });
    return message->message_id;
}

void DATABASE::add_message_recipient(MESSAGE_RECIPIENT* recipient) {
    recipient->id = place_record(message_recipients, recipient,
                                 [](const MESSAGE_RECIPIENT& old) { return old.deleted != 0; });
}

int32_t DATABASE::add_message(MAIL_MESSAGE* message, uint8_t flag) {
    const int32_t id = store_message(message);
    const MAIL_MESSAGE& m = *message;
    auto deliver_to = [this, id, flag](const HUMAN_MANAGER& manager) {
        auto* recipient = new MESSAGE_RECIPIENT;
        recipient->message_id = id;
        recipient->human_manager_id = manager.id;
        recipient->response_needed = flag;
        add_message_recipient(recipient);
    };
    for (int32_t i = 0; i < human_managers.get_length(); ++i) {
        const HUMAN_MANAGER* manager = human_managers.get_as<HUMAN_MANAGER>(i);
        if (!manager) continue;
        bool delivered = false;
        bool filter = true;
        if (m.importance == 0 && m.recipient_id == manager->id) {
            delivered = true;
            filter = false;
            const bool new_game = world && world->new_game;
            if (m.notify && !new_game && manager == current_human_manager && !manager->away) {
                const TRADE* trade = m.trade_id > 0 ? get_trade(m.trade_id) : nullptr;
                const bool proposal = trade && trade->team_ids[1] == manager->team_id;
                if (manager->has_manager_duties() && manager->notify_trade_proposals && proposal)
                    set_processing_status(true, 6, "You have received a trade proposal!");
                else if (manager->notify_personal_messages && !proposal)
                    set_processing_status(true, 6, "You have received a personal message!");
            }
        } else if (m.recipient_id == -1 &&
                   ((m.importance == 3 && m.league_id[0] == manager->league_id) || m.importance == 5)) {
            delivered = true;
            filter = false;
        } else {
            delivered = scope_delivers(*this, m, *manager);
        }
        bool skip_watch_list = false;
        if (delivered && filter && manager->mail_scope >= 3 && m.importance != 0 && m.message_type >= 0 &&
            m.message_type < MESSAGE_TYPE_COUNT && !manager->receive[m.message_type]) {
            delivered = false;
            skip_watch_list = m.message_type == MESSAGE_INJURY;
        }
        if (!delivered && !skip_watch_list && manager->use_watch_list && m.importance != 0)
            for (int32_t player_id : m.player_id)
                if (player_id > 0 && manager->watches(player_id)) deliver_to(*manager);
        if (delivered) deliver_to(*manager);
    }
    return id;
}

MESSAGE_RECIPIENT* DATABASE::find_message_recipient(int32_t message_id, int32_t manager_id) const {
    for (int32_t i = 0; i < message_recipients.get_length(); ++i) {
        auto* recipient = message_recipients.get_as<MESSAGE_RECIPIENT>(i);
        if (recipient && !recipient->deleted && recipient->message_id == message_id &&
            recipient->human_manager_id == manager_id)
            return recipient;
    }
    return nullptr;
}

void DATABASE::get_mail_list(PTRARRAY& list, int32_t code, bool unread_only, int32_t manager_id) const {
    if (!current_human_manager) return;
    list.clear();
    if (manager_id == 0) manager_id = current_human_manager->id;
    const int32_t type = filter_type(code, false);
    if (code == 2011) unread_only = true;
    for (int32_t i = message_recipients.get_length() - 1; i >= 0; --i) {
        const auto* recipient = message_recipients.get_as<MESSAGE_RECIPIENT>(i);
        if (!recipient || recipient->deleted || recipient->human_manager_id != manager_id) continue;
        if (unread_only && recipient->read) continue;
        MAIL_MESSAGE* message = get_message(recipient->message_id);
        if (message && type_passes(*message, type)) list.add(message);
    }
    list.sort(compare_messages);
}

void DATABASE::get_player_news_list(PTRARRAY& list, int32_t player_id, int32_t code) const {
    list.clear();
    const int32_t type = filter_type(code, false);
    for (int32_t i = 0; i < messages.get_length(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (!message || message->deleted || !type_passes(*message, type)) continue;
        for (int32_t id : message->player_id)
            if (id == player_id) {
                list.add(message);
                break;
            }
    }
    list.sort(compare_messages);
}

void DATABASE::get_team_news_list(PTRARRAY& list, int32_t team_id, int32_t code) const {
    list.clear();
    const int32_t type = filter_type(code, false);
    for (int32_t i = 0; i < messages.get_length(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (!message || message->deleted || !type_passes(*message, type)) continue;
        for (int32_t id : message->team_id)
            if (id == team_id) {
                list.add(message);
                break;
            }
    }
    list.sort(compare_messages);
}

void DATABASE::get_news_list(PTRARRAY& list, int32_t league_id, int32_t code) const {
    list.clear();
    const int32_t type = filter_type(code, true);
    for (int32_t i = 0; i < messages.get_length(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (!message || message->deleted || !type_passes(*message, type)) continue;
        const bool wanted = league_id != 0
                                ? message->league_id[0] == league_id || message->league_id[1] == league_id
                                : message->league_id[0] != 0 && message->importance != 0;
        if (wanted) list.add(message);
    }
    list.sort(compare_messages);
}

void DATABASE::purge_old_messages(int32_t keep_setting) {
    if (keep_setting == 3 || !world) return;
    const int32_t keep = keep_setting == 2 ? 9 : 1;
    const int32_t oldest_year = world->current_date.year - keep;
    for (int32_t i = 0; i < messages.get_length(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (!message || message->date.year >= oldest_year) continue;
        message->deleted = 1;
        for (int32_t j = 0; j < message_recipients.get_length(); ++j) {
            auto* recipient = message_recipients.get_as<MESSAGE_RECIPIENT>(j);
            if (recipient && !recipient->deleted && recipient->message_id == message->message_id)
                recipient->deleted = 1;
        }
    }
}

void DATABASE::clear_messages() {
    trace_log("Closing message objects", "clear_messages");
    messages.free_all();
    message_recipients.free_all();
    // The text files are found through this game's folder, which goes when the game closes.
    if (mail_message_folder && mail_message_folder == get_folder(DB_FOLDER_MESSAGES))
        mail_message_folder = nullptr;
}

bool DATABASE::load_messages() {
    clear_messages();
    const char* label = "load_messages";
    trace_log("Loading messages", label);
    mail_message_folder = get_folder(DB_FOLDER_MESSAGES);
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    STORE_OPEN opened = open_store_file(*this, "messages.dat", label, &message_data_version,
                                        smallest_message_bytes, &file, &count);
    // A messages file whose header does not read loads as no mail at all. It is moved aside
    // first: the next save writes a new messages.dat, which would destroy the only copy.
    if (opened == STORE_OPEN_BAD_HEADER && game_folder) keep_damaged_messages_file(*game_folder, label);
    if (opened != STORE_OPEN_OK) return opened != STORE_OPEN_FAILED;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i) {
        auto* message = new MAIL_MESSAGE;
        ok = message->get_from_data_device(*file) && messages.add(message);
        if (!ok) delete message;
    }
    int32_t recipients = 0;
    ok = ok && read_store_count(*file, smallest_recipient_bytes, &recipients);
    for (int32_t i = 0; ok && i < recipients; ++i) {
        auto* recipient = new MESSAGE_RECIPIENT;
        ok = recipient->get_from_data_device(*file);
        if (ok && get_message(recipient->message_id)) {
            if (!message_recipients.add(recipient)) {
                delete recipient;
                ok = false;
            }
        } else {
            delete recipient;
        }
    }
    if (!ok) trace_log("Could not load record!", label);
    close_data_file(&file);
    return ok;
}

bool DATABASE::save_messages() {
    if (!game_folder) return false;
    mail_message_folder = get_folder(DB_FOLDER_MESSAGES);
    int32_t texts = 0;
    for (int32_t i = 0; i < messages.get_length(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (message && message->text_is_modified && message->texts_loaded() && message->save_text_file())
            ++texts;
    }
    char line[64];
    std::snprintf(line, sizeof line, "Saved message text files: %d", int(texts));
    trace_log(line, "save_messages");

    DATA_FILE* file = open_record_file_for_writing("messages.dat");
    if (!file) return false;
    message_data_version = CURRENT_MESSAGE_VERSION;
    bool ok = write_record_file_header(*file, "messages.dat", CURRENT_MESSAGE_VERSION, messages.get_length());
    for (int32_t i = 0; ok && i < messages.get_length(); ++i) {
        auto* message = messages.get_as<MAIL_MESSAGE>(i);
        if (!message) {
            // An empty slot keeps its id through a deleted placeholder.
            message = new MAIL_MESSAGE;
            message->deleted = 1;
            message->text_is_modified = 0;
            message->message_id = i + 1;
            messages.items[i] = message;
        }
        ok = message->put_to_data_device(*file);
    }
    ok = ok && file->write_int(message_recipients.get_length());
    for (int32_t i = 0; ok && i < message_recipients.get_length(); ++i) {
        auto* recipient = message_recipients.get_as<MESSAGE_RECIPIENT>(i);
        if (!recipient) {
            recipient = new MESSAGE_RECIPIENT;
            recipient->deleted = 1;
            recipient->id = i + 1;
            message_recipients.items[i] = recipient;
        }
        ok = recipient->put_to_data_device(*file);
    }
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}
