// The token language: "[%" field "]" found from the start of the text again after each
// replacement (so tokens a replacement brings in are filled too), routed by the field's leading
// word to a resolver table, its subject chosen from the subject table.
#include <strings.h>

#include <cstring>

#include "database_records.h"
#include "league.h"
#include "qelm_string.h"
#include "team.h"
#include "text_category.h"
#include "text_fields.h"

namespace {

bool starts_with(const std::string& text, const char* word) {
    return text.compare(0, std::strlen(word), word) == 0;
}

const TEXT_RESOLVER* const resolver_order[] = {
    &player_resolver, &teamplayer_resolver, &coach_resolver,     &human_resolver,
    &person_resolver, &team_resolver,       &league_resolver,    &subleague_resolver,
    &game_resolver,   &batting_resolver,    &fielding_resolver,  &pitching_resolver,
    &injury_resolver, &help_resolver,       &ownergoal_resolver, &other_resolver,
};

// "help=topic=label" gives the help link of the label to the topic; anything else nothing.
void resolve_help(const std::string& token, std::string& out) {
    const size_t first = token.find('=');
    if (first == std::string::npos || first == 0) return;
    const size_t second = token.find('=', first + 1);
    if (second == std::string::npos) return;
    out = "<" + token.substr(second + 1) + ":help#" + token.substr(first + 1, second - first - 1) + ">";
}

} // namespace

const TEXT_RESOLVER* const* text_resolvers(int32_t& count) {
    count = int32_t(sizeof resolver_order / sizeof resolver_order[0]);
    return resolver_order;
}

const TEXT_RESOLVER& find_text_resolver(const std::string& token) {
    for (const TEXT_RESOLVER* resolver : resolver_order)
        if (resolver->word[0] && starts_with(token, resolver->word)) return *resolver;
    return other_resolver;
}

const TEXT_FIELD* find_text_field(const TEXT_RESOLVER& resolver, const std::string& name) {
    for (int32_t i = 0; i < resolver.field_count; ++i)
        if (name == resolver.fields[i].name) return &resolver.fields[i];
    return nullptr;
}

int32_t take_slot_marker(std::string& work, int32_t markers) {
    const size_t hash = work.find('#');
    if (hash == std::string::npos || hash == 0) return 0;
    for (int32_t d = 1; d <= markers; ++d) {
        const char marker[3] = {'#', char('0' + d), 0};
        const size_t at = work.find(marker, 1);
        if (at != std::string::npos && at > 0) {
            work.erase(at, 2);
            return d;
        }
    }
    return 0;
}

void resolve_text_token(const TEXT_CATEGORY& category, const std::string& token, std::string& out) {
    const TEXT_RESOLVER& resolver = find_text_resolver(token);
    if (&resolver == &help_resolver) {
        resolve_help(token, out);
        return;
    }
    std::string work = token;
    const void* subject = nullptr;
    if (resolver.kind != 0) {
        const int32_t d = resolver.markers ? take_slot_marker(work, resolver.markers) : 0;
        if (&resolver == &human_resolver) {
            if (d) subject = category.get_subject(SUBJECT_HUMAN_MANAGER, d);
            if (!subject && d) subject = category.get_subject(SUBJECT_PERSON, d);
            if (!subject) subject = category.get_subject(SUBJECT_HUMAN_MANAGER, 1);
            if (!subject) subject = category.get_subject(SUBJECT_PERSON, 1);
        } else {
            if (d) subject = category.get_subject(resolver.kind, d);
            if (!subject) subject = category.get_subject(resolver.kind, 1);
        }
        if (!subject) {
            ++text_run_counters.missing_subjects;
            return;
        }
    }
    if (const TEXT_FIELD* field = find_text_field(resolver, work)) {
        field->produce(category, subject, *field, out);
        return;
    }
    ++text_run_counters.unknown_fields;
    if (resolver.unknown == UNKNOWN_GIVES_TOKEN)
        out = token;
    else if (resolver.unknown == UNKNOWN_GIVES_WORK_TEXT)
        out = work;
}

void TEXT_CATEGORY::replace_tokens(std::string& text) {
    int32_t replacements = 0;
    for (;;) {
        if (text.empty()) return;
        const size_t open = text.find("[%");
        if (open == std::string::npos) return;
        if (open + 1 >= text.size()) return;
        const size_t close = text.find(']', open);
        if (close == std::string::npos) return;
        if (replacements >= MAX_TOKEN_REPLACEMENTS) {
            // A replacement that brings its own token back would go on for ever: the rest of the
            // text stays as written.
            ++text_run_counters.replacement_caps;
            return;
        }
        const std::string token = text.substr(open + 2, close - open - 2);
        std::string lower = token;
        for (char& c : lower)
            c = latin1_to_lower(c);
        std::string out;
        resolve_text_token(*this, lower, out);
        if (out.empty()) out = " ";
        text.replace(open, close - open + 1, out);
        ++replacements;
    }
}

const TEXT_SUBJECT* TEXT_CATEGORY::get_subject_slot(int32_t kind, int32_t n) const {
    if (!subjects) return nullptr;
    int32_t seen = 0;
    for (const TEXT_SUBJECT& slot : subjects->slots)
        if (slot.kind == kind && ++seen == n) return &slot;
    return nullptr;
}

const void* TEXT_CATEGORY::get_subject(int32_t kind, int32_t n) const {
    if (!subjects) return nullptr;
    if (const TEXT_SUBJECT* slot = get_subject_slot(kind, n)) return slot->pointer;
    if (kind == SUBJECT_LEAGUE || kind == SUBJECT_SUB_LEAGUE) {
        for (const TEXT_SUBJECT& slot : subjects->slots) {
            if (slot.kind != SUBJECT_TEAM || !slot.pointer) continue;
            const TEAM* team = static_cast<const TEAM*>(slot.pointer);
            LEAGUE* league = database_find_league(team->league_id);
            if (!league) continue;
            if (kind == SUBJECT_LEAGUE) return league;
            if (team->sub_league_id < 0 || size_t(team->sub_league_id) >= league->sub_leagues.size())
                return nullptr;
            return &league->sub_leagues[size_t(team->sub_league_id)];
        }
        return nullptr;
    }
    if (kind == SUBJECT_PERSON) {
        int32_t seen = 0;
        for (const TEXT_SUBJECT& slot : subjects->slots) {
            const bool person = slot.kind == SUBJECT_PLAYER || slot.kind == SUBJECT_COACH ||
                                slot.kind == SUBJECT_HUMAN_MANAGER || slot.kind == SUBJECT_OWNER;
            if (person && ++seen == n) return slot.pointer;
        }
    }
    return nullptr;
}
