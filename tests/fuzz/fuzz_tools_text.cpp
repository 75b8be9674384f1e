// Runs the tools' readers of outside text over arbitrary bytes: the news server's reply, colour
// texts from skins and file names, the markup converters and the password scramble reader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "colour.h"
#include "link_markup.h"
#include "news_reply.h"
#include "secret_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    const char* c = text.c_str();

    NEWS_ITEM item;
    if (parse_news_reply(c, item)) {
        if (item.id <= 0 || item.title.is_empty() || item.message.is_empty()) __builtin_trap();
        for (const QELM_STRING& url : item.link_url)
            if (!url.is_empty() && !is_safe_news_link(url.c_str())) __builtin_trap();
    }

    uint32_t argb = 0;
    parse_colour(argb, c);
    uint32_t colours[9];
    parse_colors_from_file_name(c, colours, 9);

    QELM_STRING markup(c);
    remove_link_markup(markup);
    if (std::strchr(markup.c_str(), '<')) __builtin_trap(); // every "<" goes
    QELM_STRING html(c);
    convert_link_markup_to_html(html);
    convert_value_markup_to_html(html);
    strip_page_links(html);
    convert_report_links_to_markup(html);

    std::string plain = UTILITY_FUNCTIONS::get_decrypted_string(c, "key");
    std::string again = UTILITY_FUNCTIONS::get_encrypted_string(plain.c_str(), "key");
    if (std::string(UTILITY_FUNCTIONS::get_decrypted_string(again.c_str(), "key")) != plain) __builtin_trap();
    return 0;
}
