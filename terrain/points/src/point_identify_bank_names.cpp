/*
 * Changes a point's name to show its bank mark and reports the old name beside the new one. Only
 * the record in memory is changed; the caller has to store it.
 */
#include "point_identify_bank_names.h"

#include <cstdio>
#include <cstring>

#include "database/points/surfaces.h"
#include "point_identify_report.h"
#include "point_identify_state.h"
#include "terrain/point_identify.h"

namespace {

// Indexed by the bank type, so the order must stay 0 shoulder, 1 top, 2 bottom.
constexpr const char* kPrefixes[] = {"sb", "tb", "bb"};
// A name this long loses its last two characters, so that the prefix fits.
constexpr std::size_t kShortestCut = 14;

}  // namespace

void terrainStripNamePrefix(char* name, const char* prefix) {
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(name, prefix, length) == 0)
        std::memmove(name, name + length, std::strlen(name + length) + 1);
}

void terrainRenameBankPoint(SURVCOORD& rec, int type) {
    char oldName[sizeof rec.name];
    // The old name is copied first: the report needs it, and snprintf must not read from the
    // buffer it writes to.
    std::memcpy(oldName, rec.name, sizeof oldName);
    oldName[sizeof oldName - 1] = '\0';
    if (type == kBankUnmarked) {
        rec.surface = dbfStripSurfFlags(rec.surface, nullptr);
        // One pass in table order, so "sbtbA1" loses both prefixes and becomes "A1".
        for (const char* prefix : kPrefixes)
            terrainStripNamePrefix(rec.name, prefix);
    } else {
        // A name of 13 characters grows to 15, while one of 14 keeps 12 and stays at 14. A prefix
        // already there is kept: "sbA1" marked as top becomes "tbsbA1".
        const std::size_t length = std::strlen(oldName);
        const int kept = static_cast<int>(length >= kShortestCut ? length - 2 : length);
        std::snprintf(rec.name, sizeof rec.name, "%s%.*s", kPrefixes[type], kept, oldName);
    }
    terrainReportLine("  %-16s  %-16s", oldName, rec.name);
}
