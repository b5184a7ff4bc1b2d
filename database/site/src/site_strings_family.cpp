#include "site_strings_family.h"

#include <cstring>
#include <vector>

#include "database/points/site_display.h"
#include "database/site/site_strings.h"
#include "database/strings/derived_strings.h"
#include "database/strings/plot_settings.h"
#include "database/strings/strings_file.h"

namespace {

std::string NameOf(const char (&field)[32]) {
    return {field, strnlen(field, sizeof field)};
}

}  // namespace

void dbfPlotDerivedStrings(const char* name, int& escaped, FILE* file, const char* listedName, int mode,
                           SiteStringsDrawn& drawn) {
    const std::string section = dbfPlotSection(listedName);
    drawn.insert(name);
    // A stack rather than recursion: a family may be as deep as its file has
    // blocks. Each entry is drawn, then its derived strings are taken up.
    struct Entry {
        std::string name;
        bool draw;
    };
    std::vector<Entry> pending{{name, false}};
    while (!pending.empty()) {
        const Entry current = pending.back();
        pending.pop_back();
        if (current.draw)
            dbfPlotString(current.name.c_str(), file,
                          dbfReadStringPlotSettings(section.c_str(), current.name.c_str()));
        STR_HEADER header;
        if (dbfGetStringHeader(current.name.c_str(), &header, file) == 0)
            continue;
        if (dbfCheckEscape(escaped, 0) != 0)
            return;
        if (header.master != 0) {
            header.master = 0;
            dbfAddStringHeader(&header, file, "");
            dbfRecalcStrings(current.name.c_str(), 0, file, 1, mode);
        }
        // The first derived string and all it leads to come before the second.
        for (const std::string& child : {NameOf(header.child2), NameOf(header.child1)})
            if (!child.empty() && drawn.insert(child).second)
                pending.push_back({child, true});
    }
}
