#include "text_catalogue_check.h"

#include <algorithm>
#include <cstdio>

#include "qelm_string.h"
#include "text_category_registry.h"
#include "text_conditions.h"
#include "text_engine.h"
#include "text_fields.h"

namespace {

bool passes(const int32_t* kinds, int32_t kind) {
    for (int32_t i = 0; i < TEXT_CATEGORY_MAX_SUBJECTS && kinds[i]; ++i)
        if (kinds[i] == kind) return true;
    return false;
}

// Whether a subject of `kind` is found among the passed kinds, with the table's fallbacks.
bool kind_available(const int32_t* kinds, int32_t kind) {
    if (kind == 0 || passes(kinds, kind)) return true;
    const bool person = passes(kinds, SUBJECT_PLAYER) || passes(kinds, SUBJECT_COACH) ||
                        passes(kinds, SUBJECT_HUMAN_MANAGER) || passes(kinds, SUBJECT_OWNER);
    switch (kind) {
    case SUBJECT_PERSON:
        return person;
    case SUBJECT_HUMAN_MANAGER:
        return person || passes(kinds, SUBJECT_PERSON);
    case SUBJECT_LEAGUE:
    case SUBJECT_SUB_LEAGUE:
        return passes(kinds, SUBJECT_TEAM);
    default:
        return false;
    }
}

void add(TEXT_CHECK_REPORT& report, const char* kind, int32_t category, int32_t text, int32_t line,
         const std::string& detail) {
    TEXT_CHECK_FINDING finding;
    finding.kind = kind;
    finding.category_id = category;
    finding.text_id = text;
    finding.line = line;
    finding.detail = detail;
    report.findings.push_back(finding);
}

} // namespace

bool TEXT_CHECK_REPORT::has_faults() const {
    return std::any_of(findings.begin(), findings.end(),
                       [](const TEXT_CHECK_FINDING& f) { return f.kind != "unregistered"; });
}

std::string TEXT_CHECK_REPORT::summary_line() const {
    char line[256];
    std::snprintf(
        line, sizeof line,
        "categories %d texts %d registered %d missing %d below-minimum %d bad-tokens %d bad-conditions %d",
        int(categories), int(texts), int(registered), int(missing), int(below_minimum), int(bad_tokens),
        int(bad_conditions));
    return line;
}

std::vector<std::string> find_text_tokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find("[%", at);
        if (open == std::string::npos) break;
        const size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        tokens.push_back(text.substr(open + 2, close - open - 2));
        at = close + 1;
    }
    return tokens;
}

std::string check_text_token(const std::string& token, const int32_t* kinds) {
    std::string lower = token;
    for (char& c : lower)
        c = latin1_to_lower(c);
    const TEXT_RESOLVER& resolver = find_text_resolver(lower);
    if (&resolver == &help_resolver) {
        const size_t first = lower.find('=');
        const bool two =
            first != std::string::npos && first > 0 && lower.find('=', first + 1) != std::string::npos;
        return two ? "" : "a help link needs a topic and a label";
    }
    std::string work = lower;
    if (resolver.markers) take_slot_marker(work, resolver.markers);
    const TEXT_FIELD* field = find_text_field(resolver, work);
    if (!field) return "unknown field";
    const int32_t kind = resolver.kind ? resolver.kind : field->needs_kind;
    if (kinds && !kind_available(kinds, kind)) return "no subject of kind " + std::to_string(kind);
    return "";
}

TEXT_CHECK_REPORT check_text_catalogue(const TEXT_ENGINE& engine) {
    TEXT_CHECK_REPORT report;
    for (const TEXT_LOAD_PROBLEM& problem : engine.problems) {
        ++report.load_problems;
        add(report, "load", problem.category_id, problem.text_id, problem.line, problem.message);
    }
    report.categories = int32_t(engine.categories.size());
    auto area_of = [&](const char* name) -> TEXT_CHECK_AREA& {
        for (TEXT_CHECK_AREA& area : report.areas)
            if (area.area == name) return area;
        report.areas.push_back(TEXT_CHECK_AREA{name, 0, 0});
        return report.areas.back();
    };
    for (const TEXT_CATEGORY* category : engine.categories) {
        report.texts += int32_t(category->text_objects.size());
        const TEXT_CATEGORY_ROW* row = find_text_category_row(category->id);
        TEXT_CHECK_AREA& area = area_of(row ? row->area : "unregistered");
        ++area.categories;
        area.texts += int32_t(category->text_objects.size());
        if (!row) add(report, "unregistered", category->id, 0, 0, "category present but not registered");
        for (const TEXT_OBJECT* object : category->text_objects) {
            for (const std::string& token : find_text_tokens(object->text)) {
                const std::string fault = check_text_token(token, row ? row->kinds : nullptr);
                if (fault.empty()) continue;
                ++report.bad_tokens;
                add(report, "bad-token", category->id, object->id, 0, "[%" + token + "]: " + fault);
            }
            for (const TEXT_CONDITION& condition : object->conditions) {
                if (text_condition_has_test(condition.code)) continue;
                ++report.bad_conditions;
                add(report, "bad-condition", category->id, object->id, 0,
                    "condition code " + std::to_string(condition.code) + " has no test");
            }
        }
    }
    int32_t rows = 0;
    const TEXT_CATEGORY_ROW* registry = text_category_rows(rows);
    report.registered = rows;
    for (int32_t i = 0; i < rows; ++i) {
        const TEXT_CATEGORY* category = engine.find_category(registry[i].id);
        if (!category) {
            ++report.missing;
            add(report, "missing", registry[i].id, 0, 0, "registered category not in the catalogue");
        } else if (int32_t(category->text_objects.size()) < registry[i].minimum_texts) {
            ++report.below_minimum;
            add(report, "below-minimum", registry[i].id, 0, 0,
                std::to_string(category->text_objects.size()) + " texts, at least " +
                    std::to_string(registry[i].minimum_texts) + " wanted");
        }
    }
    return report;
}
