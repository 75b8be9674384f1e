// The text engine's usage report: how often each category and wording was chosen since the
// program started, so catalogue authors see wordings never chosen and categories that ran dry.
#include <algorithm>
#include <cstdio>

#include "folder.h"
#include "message_boxes.h"
#include "number_text.h"
#include "text_engine.h"
#include "text_file.h"

namespace {

constexpr int32_t text_object_bytes = 64;

bool by_total_count(const TEXT_OBJECT* a, const TEXT_OBJECT* b) {
    return a->total_count < b->total_count;
}

} // namespace

std::string TEXT_ENGINE::build_debug_report() {
    int64_t objects = 0, text_bytes = 0, with_conditions = 0, with_exclusions = 0;
    for (TEXT_CATEGORY* category : categories) {
        std::stable_sort(category->text_objects.begin(), category->text_objects.end(), by_total_count);
        for (const TEXT_OBJECT* object : category->text_objects) {
            ++objects;
            text_bytes += int64_t(object->text.size());
            if (!object->conditions.empty()) ++with_conditions;
            if (object->has_exclusions_1 || object->has_exclusions_2) ++with_exclusions;
        }
    }
    std::string report;
    char line[256];
    std::snprintf(line, sizeof line, "Number of categories:\t%d\n", int(categories.size()));
    report += line;
    std::snprintf(line, sizeof line, "Number of text objects:\t%lld\n", (long long)objects);
    report += line;
    report +=
        std::string("Size of text objects:\t") + get_file_size_string(objects * text_object_bytes) + "\n";
    report += std::string("Size of text strings:\t") + get_file_size_string(text_bytes) + "\n";
    std::snprintf(line, sizeof line, "Condition arrays with data:\t%lld\n", (long long)with_conditions);
    report += line;
    std::snprintf(line, sizeof line, "Mut.-ex. arrays with data\t%lld\n", (long long)with_exclusions);
    report += line;
    report += "\n\nCat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra\n";
    std::stable_sort(categories.begin(), categories.end(),
                     [](const TEXT_CATEGORY* a, const TEXT_CATEGORY* b) { return a->id < b->id; });
    for (TEXT_CATEGORY* category : categories) {
        std::stable_sort(category->text_objects.begin(), category->text_objects.end(), by_total_count);
        for (const TEXT_OBJECT* object : category->text_objects) {
            std::snprintf(line, sizeof line, "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.2f\t%d\t%d\n", int(category->id),
                          int(category->text_objects.size()), int(category->calls),
                          int(category->relaxations), int(category->failures), int(object->id),
                          int(object->conditions.size()), object->usage_chance, int(object->total_count),
                          int(object->forced_count));
            report += line;
        }
    }
    return report;
}

bool TEXT_ENGINE::write_debug_info(const FOLDER& folder) {
    constexpr const char* name = "text_engine.txt";
    folder.delete_file(name);
    TEXT_FILE* file = folder.open_text_file(name, TEXT_FILE_WRITE);
    if (!file) {
        error_msgbox("TEXT_ENGINE::write_debug_info - could not create text file");
        return false;
    }
    const std::string report = build_debug_report();
    const bool ok = file->write_text(report.c_str());
    return close_text_file(file) && ok;
}
