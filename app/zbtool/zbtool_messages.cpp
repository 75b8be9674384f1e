// zbtool messages: lists a game's message store: each message's id, date, type, importance,
// hype, sender, recipients, ids and subject, and with --text its body (--html as the reports
// render them). Reads only.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "database.h"
#include "mail_message.h"
#include "text_file.h"
#include "zbtool.h"
#include "zbtool_text_game.h"

namespace {

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool messages: %s\n", reason);
    return 2;
}

// "YYYY-MM-DD".
bool read_date(const char* text, CALENDAR_DATE& date) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text, "%d-%d-%d%c", &year, &month, &day, &rest) != 3) return false;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    date = CALENDAR_DATE(day, month, year);
    return true;
}

std::string id_list(const int32_t* ids, int32_t count) {
    std::string out;
    for (int32_t i = 0; i < count; ++i)
        if (ids[i] != 0) out += (out.empty() ? "" : ",") + std::to_string(ids[i]);
    return out.empty() ? "-" : out;
}

std::vector<int32_t> recipients_of(const DATABASE& game, int32_t message_id) {
    std::vector<int32_t> managers;
    for (int32_t i = 0; i < game.message_recipients.get_length(); ++i) {
        const auto* r = static_cast<const MESSAGE_RECIPIENT*>(game.message_recipients.get(i));
        if (r && !r->deleted && r->message_id == message_id) managers.push_back(r->human_manager_id);
    }
    return managers;
}

void print_body(const char* label, const QELM_STRING& text) {
    std::printf("  %s:\n", label);
    std::string body = text_to_utf8(text.c_str());
    size_t start = 0;
    while (start <= body.size()) {
        const size_t end = body.find('\n', start);
        const std::string line =
            body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos && line.empty()) break;
        std::printf("    %s\n", line.c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

int run_messages(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(
            argc, argv,
            {{"--manager", true}, {"--type", true}, {"--since", true}, {"--text", false}, {"--html", false}},
            1, 1, arguments))
        return 2;
    long long manager = 0, type = -1;
    if (!zbtool_number_option(arguments, "messages", "--manager", 1, INT32_MAX, manager) ||
        !zbtool_number_option(arguments, "messages", "--type", 0, MESSAGE_TYPE_COUNT - 1, type))
        return 2;
    CALENDAR_DATE since;
    if (arguments.has("--since") && !read_date(arguments.value("--since"), since))
        return refuse("--since needs a date as YYYY-MM-DD");
    int exit_code = 0;
    std::unique_ptr<DATABASE> game = zbtool_open_game_for_texts("messages", arguments.words[0], exit_code);
    if (!game) return exit_code;
    int32_t listed = 0;
    for (int32_t i = 0; i < game->messages.get_length(); ++i) {
        auto* m = static_cast<MAIL_MESSAGE*>(game->messages.get(i));
        if (!m || m->deleted) continue;
        if (type >= 0 && m->message_type != type) continue;
        if (since.is_valid() && m->date.days_since(since) < 0) continue;
        const std::vector<int32_t> managers = recipients_of(*game, m->message_id);
        if (manager && std::find(managers.begin(), managers.end(), int32_t(manager)) == managers.end())
            continue;
        std::string to;
        for (int32_t id : managers)
            to += (to.empty() ? "" : ",") + std::to_string(id);
        std::printf(
            "message %d %04d-%02d-%02d %s importance %d hype %d sender %d/%d recipients %s players %s "
            "teams %s leagues %s trade %d: %s\n",
            int(m->message_id), m->date.get_year(), m->date.get_month(), m->date.get_day(),
            get_message_type_name(m->message_type), int(m->importance), int(m->hype), int(m->sender_type),
            int(m->sender_id), to.empty() ? "-" : to.c_str(), id_list(m->player_id, 5).c_str(),
            id_list(m->team_id, 5).c_str(), id_list(m->league_id, 2).c_str(), int(m->trade_id),
            text_to_utf8(m->get_subject().c_str()).c_str());
        if (arguments.has("--text")) print_body("text", m->get_text());
        if (arguments.has("--html")) {
            QELM_STRING html;
            m->get_subject_html(html);
            print_body("subject html", html);
            m->get_text_html(html);
            print_body("text html", html);
        }
        ++listed;
    }
    std::printf("messages %d\n", int(listed));
    zbtool_print_text_counters();
    zbtool_close_game_for_texts(game);
    return 0;
}

const bool registered = zbtool_register(
    {"messages",
     "GAME.lg [--manager ID] [--type T] [--since YYYY-MM-DD] [--text] [--html]: list the game's messages "
     "(id, date, type, importance, hype, sender, recipients, ids and subject), with their bodies as stored "
     "or as HTML",
     run_messages});

} // namespace
