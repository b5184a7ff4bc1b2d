// The level book's cross sections stored as an ASCII sections file: one
// block per chainage, "Chainage,<chainage>,Pts,<count>", the points'
// offsets and elevations in offset order, a line of one blank.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/strings/xsection.h"
#include "output/output_wnd.h"
#include "platform/win/paths.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/level_book.h"
#include "survey/fieldbooks/level_reduce.h"
#include "survey/fieldbooks/level_row.h"

namespace {

constexpr int kPathSize = 260;

// A section point's offset: its name as a number, or the constant it names;
// false when it names neither.
bool OffsetOfName(const char* name, const std::array<double, 26>& constants, double& offset) {
    // The numeric form is tried first: "-3.5" gives -3.5. A single letter takes the constant's
    // current value, "C" being constants[2]; a longer name with letters, such as "C1", gives no
    // offset.
    if (surveyIsNumericName(name) != 0) {
        offset = std::atof(name);
        return true;
    }
    if (surveyLevelIsConstant(name[0]) && name[1] == '\0') {
        offset = constants[name[0] - 'A'];
        return true;
    }
    return false;
}

// The block of one section into the listing and the file; false when the
// file was not written.
bool WriteSection(const XSECTION& section, double chainage, FILE* out) {
    COutputWnd& output = *surveyState().output;
    char line[512];
    std::snprintf(line, sizeof line, "  Chainage %9.3lf Pts %4d", chainage, section.count);
    output.Add(line);
    // The count is written ahead of the points, so exactly section.count lines must follow it.
    bool written = std::fprintf(out, "Chainage,%.3lf,Pts,%d\n", chainage, section.count) > 0;
    for (int i = 0; i < section.count; ++i) {
        const SECTMEM& point = section.points[i];
        std::snprintf(line, sizeof line, "  %10.3lf%10.3lf", point.offset, point.elevation);
        output.Add(line);
        // Once a write has failed no more points go to the file, but the listing still runs to the
        // end of the section.
        written = written && std::fprintf(out, "%.3lf,%.3lf\n", point.offset, point.elevation) > 0;
    }
    output.NewLine();
    return written && std::fputs(" \n", out) >= 0;
}

}  // namespace

// Reads from the section's first '#' row to the end of the book and not just to the next one, so a
// chainage entered in several places is gathered into one section. Chainages are matched as text:
// "100" and "100.0" are two sections.
void surveyLevelCollectSection(const char* chainage, int firstRow, XSECTION& section,
                               const std::array<double, 26>& constants, LevelReduction& reduction) {
    // A copy, because this scan runs ahead of the caller. Constants redefined further down apply
    // here from their row on, while the caller goes on from its own row with the values valid
    // there.
    std::array<double, 26> local = constants;
    bool inSection = false;
    LevelObservation row;
    for (int r = firstRow; surveyLevelReadRow(row, r) != 0; ++r) {
        if (row.code == '#') {
            inSection = std::strcmp(row.name, chainage) == 0;
            if (inSection)
                reduction.Row(r).taken = 1;
        } else if (surveyLevelIsConstant(row.code)) {
            local[row.code - 'A'] = row.backsight;
        } else if ((row.code == 'c' || row.code == 'i') && inSection) {
            double offset = 0;
            // A reading whose name gives no offset is left out. The elevation is the one the
            // reduction stored for this row, so the reduction must have run before.
            if (OffsetOfName(row.name, local, offset))
                dbfAddOffsetElevation(offset, reduction.Row(r).elevation, 0, 0, &section);
        }
        if (surveyLevelEscaped())
            break;
    }
}

void surveyLevelStoreSections(LevelReduction& reduction) {
    char path[kPathSize + 1] = "";
    if (dbfSelectSaveFile(path, "Save ASCII sections as...", "Data", "dat", 0) == 0)
        return;
    // The file takes effect with Commit at the end; the paths that do not reach it leave nothing
    // new in its place.
    AtomicFile file(winLocalPath(path));
    FILE* out = file.Open();
    if (out == nullptr) {
        const std::string text = std::string("Error opening :- ") + path;
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
        return;
    }
    COutputWnd& output = *surveyState().output;
    auto section = std::make_unique<XSECTION>();
    // The capacity is set once, before any point is added; count is what is reset for each
    // section.
    section->capacity = kSectionCapacity;
    output.Add("  Section Listing");
    output.Add("  ===============");
    output.NewLine();
    // Marks from an earlier store would make its sections be skipped, and the reduction has left
    // the constants at their values from the end of the book. Both are put back to their starting
    // state.
    for (LevelRowResult& result : reduction.rows)
        result.taken = 0;
    reduction.constants.fill(0);
    bool written = true;
    LevelObservation row;
    for (int r = 1; written && surveyLevelReadRow(row, r) != 0; ++r) {
        if (surveyLevelIsConstant(row.code)) {
            // Kept up to date row by row, so each section begins with the constants defined above
            // it.
            reduction.constants[row.code - 'A'] = row.backsight;
        } else if (row.code == '#' && reduction.Row(r).taken == 0) {
            section->count = 0;
            section->chainage = surveyLevelChainage(row.name);
            surveyLevelCollectSection(row.name, r, *section, reduction.constants, reduction);
            // A chainage without usable points gets no block.
            if (section->count > 0)
                written = WriteSection(*section, section->chainage, out);
            if (surveyLevelBook().EscapeFlag() != 0)
                break;
        }
        if (surveyLevelEscaped())
            break;
    }
    // What was written before an Esc stays.
    if (!written || !file.Commit()) {
        const std::string text = std::string("Error writing to file ") + path;
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
    }
    output.NewLine();
}
