// How the rest of the game names, links and colours a team. The texts come from small rings
// because callers pass them straight into formatted texts, often several at once.
#include <cstring>
#include <vector>

#include "database_records.h"
#include "folder.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "text_ring.h"

QELM_STRING html_link_buffer;

namespace {

using RECENT_TEXTS = QELM_STRING_RING<3>;

void append_shown_name(QELM_STRING& out, const TEAM& team, bool with_nickname) {
    out.append(team.name.c_str());
    if (with_nickname && !team.nickname.is_empty()) {
        out.append(" ");
        out.append(team.nickname.c_str());
    }
}

} // namespace

const QELM_STRING& TEAM::get_name(bool with_nickname) {
    static RECENT_TEXTS ring;
    QELM_STRING& out = ring.take();
    if (name.is_empty()) {
        out.assign(" ");
        return out;
    }
    out.assign("");
    append_shown_name(out, *this, with_nickname);
    return out;
}

const QELM_STRING& TEAM::get_link_markup(bool with_nickname, bool nickname_only) {
    static RECENT_TEXTS ring;
    QELM_STRING& out = ring.take();
    out.assign("<");
    if (nickname_only)
        out.append(nickname.is_empty() ? name.c_str() : nickname.c_str());
    else
        append_shown_name(out, *this, with_nickname);
    out.append_printf(":team#%d>", team_id);
    return out;
}

const QELM_STRING& TEAM::get_abbr_link_markup() {
    static RECENT_TEXTS ring;
    QELM_STRING& out = ring.take();
    out.printf("<%s:team#%d>", abbr.c_str(), team_id);
    return out;
}

void TEAM::build_html_link(bool with_nickname) {
    html_link_buffer.printf("<a href=\"../teams/team_%d.html\">", team_id);
    append_shown_name(html_link_buffer, *this, with_nickname);
    html_link_buffer.append("</a>");
}

const QELM_STRING& TEAM::get_html_link(bool with_nickname) {
    static RECENT_TEXTS ring;
    build_html_link(with_nickname);
    QELM_STRING& out = ring.take();
    out = html_link_buffer;
    return out;
}

const QELM_STRING& TEAM::get_html_file_name() {
    static RECENT_TEXTS ring;
    QELM_STRING& out = ring.take();
    out.printf("team_%d.html", team_id);
    return out;
}

uint32_t TEAM::get_ballcaps_main_color() {
    if (ballcaps_main_color == 0) ballcaps_main_color = background_color;
    return ballcaps_main_color;
}

uint32_t TEAM::get_ballcaps_visor_color() {
    if (ballcaps_visor_color == 0) {
        int32_t draw = static_cast<int32_t>(static_cast<double>(qelm_rand()) / QELM_RAND_MAX * 100.0);
        ballcaps_visor_color = draw > 4 ? text_color : background_color;
    }
    return ballcaps_visor_color;
}

uint32_t TEAM::get_jersey_main_color() {
    if (jersey_main_color == 0) jersey_main_color = background_color;
    return jersey_main_color;
}

uint32_t TEAM::get_jersey_away_color() {
    if (jersey_away_color == 0) jersey_away_color = jersey_main_color;
    return jersey_away_color;
}

uint32_t TEAM::get_jersey_secondary_color() {
    if (jersey_secondary_color == 0) jersey_secondary_color = text_color;
    return jersey_secondary_color;
}

uint32_t TEAM::get_jersey_pin_stripes_color() {
    if (jersey_pin_stripes_color == 0) jersey_pin_stripes_color = text_color;
    return jersey_pin_stripes_color;
}

void TEAM::make_colors_opaque() {
    constexpr uint32_t opaque = 0xFF000000u;
    // The getters fill an unset later colour from the first three, so those go last.
    ballcaps_main_color = get_ballcaps_main_color() | opaque;
    ballcaps_visor_color = get_ballcaps_visor_color() | opaque;
    jersey_main_color = get_jersey_main_color() | opaque;
    jersey_away_color = get_jersey_away_color() | opaque;
    jersey_secondary_color = get_jersey_secondary_color() | opaque;
    jersey_pin_stripes_color = get_jersey_pin_stripes_color() | opaque;
    background_color |= opaque;
    second_color |= opaque;
    text_color |= opaque;
}

PLAYER* TEAM::find_player_by_historical_id(const char* historical) {
    if (!historical) return nullptr;
    // The working player list: the players whose team is this one.
    for (PLAYER* player : records_of<PLAYER>(database_players()))
        if (player && player->team_id == team_id && !player->deleted &&
            player->historical_id.equals(historical))
            return player;
    return nullptr;
}

double TEAM::get_defensive_efficiency() const {
    const PITCHING_STATS& p = stats.pitching;
    int32_t in_play = p.bf - p.hp - p.bb - p.k - p.hra;
    if (in_play < 1) return 0.0;
    return 1.0 - static_cast<double>(p.ha - p.hra + stats.fielding.roe) / in_play;
}

void TEAM::find_background_picture() {
    const FOLDER* logos = game_team_logo_folder();
    if (!logos || !background_picture.is_empty()) return;
    QELM_STRING base = name + "_";
    base.append(nickname.c_str());
    base.replace_text(". ", "_");
    std::vector<char> buffer(base.c_str(), base.c_str() + base.length() + 1);
    make_valid_file_name(buffer.data(), true);
    static const char* const suffixes[] = {".gz_raw", ".png", ".jpg"};
    for (const char* suffix : suffixes) {
        QELM_STRING file = QELM_STRING(buffer.data()) + suffix;
        if (logos->file_exists(file.c_str())) {
            background_picture = file;
            return;
        }
    }
}
