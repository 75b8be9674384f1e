// The list of zbtool season's audit blocks, filled by the blocks' files as the program starts.
#include "zbtool_season_audit.h"

#include <cstring>

namespace {

// A function's static, so that blocks registering from other files' initialisers find it made.
std::vector<ZBTOOL_SEASON_AUDIT_ENTRY>& audit_list() {
    static std::vector<ZBTOOL_SEASON_AUDIT_ENTRY> list;
    return list;
}

} // namespace

bool zbtool_register_season_audit(const ZBTOOL_SEASON_AUDIT_ENTRY& entry) {
    audit_list().push_back(entry);
    return true;
}

const std::vector<ZBTOOL_SEASON_AUDIT_ENTRY>& zbtool_season_audits() {
    return audit_list();
}

bool zbtool_season_audit_list(const char* list, std::vector<const ZBTOOL_SEASON_AUDIT_ENTRY*>& out,
                              std::string& unknown) {
    out.clear();
    unknown.clear();
    const std::string text = list ? list : "";
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string name = text.substr(start, end - start);
        const ZBTOOL_SEASON_AUDIT_ENTRY* found = nullptr;
        for (const ZBTOOL_SEASON_AUDIT_ENTRY& entry : audit_list())
            if (name == entry.name) found = &entry;
        if (!found) {
            unknown = name;
            return false;
        }
        out.push_back(found);
        start = end + 1;
    }
    return !out.empty();
}
