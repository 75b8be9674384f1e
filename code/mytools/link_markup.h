#pragma once
// The interface's text markup and its web forms. A link tag is "<" + shown text + ":" + kind +
// "#" + target + ">" (kinds player, team, coach, manager, help, page; value styles such as
// "<55:value_high#0>"); "(nl)" is a line break. Reports and history files use HTML anchors.
#include <cstdint>

#include "qelm_string.h"

// Every link tag becomes its shown text, in place: the "<" goes, then the tag's part from its
// ":" through its ">" (through the end when no ">" follows); a "<" without a ":" before the
// next ">" only loses the "<".
void remove_link_markup(QELM_STRING& text);
void strip_link_markup(QELM_STRING& text);
// Only ":page#" tags become their shown text (used after the other tags became HTML).
void strip_page_links(QELM_STRING& text);

// "\n" and "(nl)" become "<br>"; player, team, coach and manager tags become anchors to
// "../players/player_N.html", "../teams/team_N.html" and "../coaches/coach_N.html" (managers
// too), help tags to "../../../../../help/help_<topic>.html" (the report pages' depth, which
// convert_report_links_to_markup reads back); other tags stay.
void convert_link_markup_to_html(QELM_STRING& text);
void convert_markup_links_to_html(QELM_STRING& text);
void convert_links_to_html(QELM_STRING& text);
void convert_link_markup(QELM_STRING& text);

// Value styles: ":value_bold#" becomes "<b>" text "</b>"; ":value_very_high#", ":value_high#",
// ":value_medium#", ":value_low#" and ":value_very_low#" a span coloured #2299BB, #33AA55,
// #b6af00, #fa7000 or #DD5533.
void convert_value_markup_to_html(QELM_STRING& text);
void convert_value_styles_to_html(QELM_STRING& text);

// Report anchors (to players, teams, coaches or help pages) back into link tags with the
// anchor's text; QELM_STRING::convert_report_links under its tools name.
void convert_report_links_to_markup(QELM_STRING& text);

// A copy with every blank written "%20"; one of three rotating per-thread results.
const char* escape_blanks_for_url(const char* text);
const char* encode_spaces_in_url(const char* text);
// True for a non-empty text of hexadecimal digits only.
bool is_hex_text(const char* text);
