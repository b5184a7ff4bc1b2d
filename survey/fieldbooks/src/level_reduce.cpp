/*
 * Reduces the level book to elevations. surveyReduceLevel makes one result entry per row, has
 * surveyLevelMisclosure find the closing error and the share of it each change point takes, then
 * has surveyLevelReduceRows turn the readings into elevations. These stay in the LevelReduction,
 * where the loop re-adjustment changes them and the section store reads them, so the reduction has
 * to run first. The rows are read afresh from the sheet in each pass, and the book's escape flag
 * carries an Esc from one stage to the next.
 */
#include "survey/fieldbooks/level_reduce.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/level_book.h"
#include "survey/fieldbooks/level_row.h"

namespace {

void Say(const char* line) {
    surveyState().output->Add(line);
}

// A change point's height: the point found, or asked for and entered.
bool EndHeight(const char* name, double& height) {
    // The copy stops at 16 characters, so the seventeenth byte stays zero and ends the string.
    char key[17] = "";
    std::strncpy(key, name, 16);
    SURVCOORD rec{};
    const unsigned ref = dbfLookup(kLookupAsk, key, rec);
    // A point asked for comes back by reference only: its record is read.
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return false;
    height = rec.z;
    return true;
}

// asLevelled is the sum of backsights less the sum of foresights, and changePoints comes in as one
// less than the change points read, the number the misclosure is divided by.
void ListMisclosure(double start, double end, double asLevelled, double misclosure, int changePoints) {
    const int p = surveyLevelDecimals();
    char line[512];
    Say("  Field Book Misclosures");
    Say("  ======================");
    Say("");
    std::snprintf(line, sizeof line, "       Start Elevation  %9.*lf", p, start);
    Say(line);
    std::snprintf(line, sizeof line, "       End Elevation    %9.*lf", p, end);
    Say(line);
    std::snprintf(line, sizeof line, "       Difference       %9.*lf", p, start - end);
    Say(line);
    std::snprintf(line, sizeof line, "       As Levelled      %9.*lf", p, asLevelled);
    Say(line);
    std::snprintf(line, sizeof line, "       Misclosure       %9.*lf", p, misclosure);
    Say(line);
    std::snprintf(line, sizeof line, "       No. of Change Points   %d", changePoints);
    Say(line);
    Say("");
}

std::string Fixed(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*lf", surveyLevelDecimals(), value);
    return text;
}

// The Point column: the name, or for a section point named by a constant
// the chainage and the constant's offset.
std::string PointColumn(const LevelObservation& row, double chainage, const LevelReduction& reduction) {
    // A constant is a name of exactly one letter, which indexes the table from 'A': "C" reads
    // constants[2]. In a book without sections such a name is printed as it stands.
    if (!reduction.sections || !surveyLevelIsConstant(row.name[0]) || row.name[1] != '\0')
        return row.name;
    char text[800];
    std::snprintf(text, sizeof text, "%.3lf (%.3lf)", chainage, reduction.constants[row.name[0] - 'A']);
    return text;
}

}  // namespace

// Looks the point up without asking for it, so a name that is not found is passed over with no
// message. Just the height of the record is replaced before it is stored again.
void surveyLevelStoreHeight(const char* name, double elevation) {
    char key[17] = "";
    std::strncpy(key, name, 16);
    SURVCOORD rec{};
    const unsigned ref = dbfLookup(kLookupFind, key, rec);
    if (ref == 0)
        return;
    rec.z = elevation;
    dbfStoreCoord(rec, ref, 1);
}

bool surveyLevelAsked(const char* question, const char* caption) {
    return MessageBox(surveyFieldBookOwner(), question, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool surveyLevelEscaped() {
    // The book's own flag is handed over, the same one surveyReduceLevel tests between its stages.
    return dbfCheckEscape(surveyLevelBook().EscapeFlag(), 1) != 0;
}

// The four outputs are zeroed first, so a return on Esc, on a book without change points or on a
// height not obtained leaves the start elevation and correction at 0. The row numbers are kept
// once found.
void surveyLevelMisclosure(LevelReduction& reduction, int& firstRow, int& lastRow, double& startElevation,
                           double& correction) {
    firstRow = lastRow = 0;
    startElevation = correction = 0;
    double backsights = 0, foresights = 0;
    int changes = 0;
    LevelObservation row;
    for (int r = 1; surveyLevelReadRow(row, r) != 0; ++r) {
        if (row.code == 'c') {
            if (firstRow == 0)
                firstRow = r;
            lastRow = r;
            // The sums take in the opening row's foresight and the closing row's backsight as
            // well. Both must be 0 for the difference to agree with the rises and falls of
            // surveyLevelReduceRows.
            backsights += row.backsight;
            foresights += row.foresight;
            ++changes;
        }
        // One '#' row makes the whole book a section book, which changes the Point column and the
        // questions asked later.
        if (row.code == '#')
            reduction.sections = true;
        if (surveyLevelEscaped())
            return;
    }
    if (firstRow == 0)
        return;
    LevelObservation first, last;
    surveyLevelReadRow(first, firstRow);
    surveyLevelReadRow(last, lastRow);
    double start = 0;
    if (!EndHeight(first.name, start))
        return;
    // A loop closes on its starting point, so the height is looked up once and used for both ends.
    double end = start;
    // A line whose end is not obtained stays open: re-adjusting it as a loop
    // would write levels reduced from 0 into its points.
    if (std::strcmp(first.name, last.name) != 0 && !EndHeight(last.name, end))
        return;
    reduction.loop = std::strcmp(first.name, last.name) == 0;
    startElevation = start;
    // The opening change point holds the known height and takes no share. For a loop of 6 change
    // points with backsights 3.200 and foresights 3.190, misclosure is 0 - 0.010 = -0.010, n is 5
    // and correction -0.002.
    const int n = std::max(changes - 1, 0);
    const double misclosure = (end - start) - (backsights - foresights);
    correction = n > 0 ? misclosure / n : 0;
    ListMisclosure(start, end, backsights - foresights, misclosure, n);
}

// Each reading is compared with the one before it. From 10.000 with a backsight of 1.500, an
// intermediate of 1.200 rises 0.300 to 10.300; a foresight of 1.700 then falls 0.500 to 9.800.
// With a correction of -0.002 at that change point its elevation is 9.798. Without listing the
// same elevations are formed but no lines are printed.
void surveyLevelReduceRows(int firstRow, int lastRow, double startElevation, double correction, bool listing,
                           LevelReduction& reduction) {
    const int p = surveyLevelDecimals();
    if (listing) {
        dbfDispStatus("Reducing field book (Esc to cancel)", 4);
        Say("  Level Reduction");
        Say("  ===============");
        Say("");
        Say("     B/S        I/S        F/S      Rise     Fall     Adj.      Elev.    Point");
        Say("     ===        ===        ===      ====     ====     ====      =====    =====");
        Say("");
    }
    // Constants take effect from their own row on, so the table starts empty and fills as the rows
    // are read.
    reduction.constants.fill(0);
    double previous = 0, reduced = 0, adjustment = 0, chainage = 0;
    LevelObservation row;
    for (int r = 1; surveyLevelReadRow(row, r) != 0; ++r) {
        std::string backsight, intermediate, foresight;
        double riseOrFall = 0;
        const bool reading = row.code == 'c' || row.code == 'i';
        // The opening change point takes the known height and has no rise or fall; its backsight
        // is what the next reading is compared with.
        if (row.code == 'c' && r == firstRow) {
            reduced = startElevation;
            previous = row.backsight;
            backsight = Fixed(row.backsight);
        } else if (row.code == 'c') {
            if (r != lastRow)
                backsight = Fixed(row.backsight);
            foresight = Fixed(row.foresight);
            riseOrFall = previous - row.foresight;
            // After a change point the instrument stands elsewhere, so the next difference starts
            // from the new backsight and not from the foresight just used.
            previous = row.backsight;
            reduced += riseOrFall;
            // Grows at change points alone; an intermediate carries the adjustment reached so far.
            // It is kept apart from reduced so that it can be listed in its own column.
            adjustment += correction;
        } else if (row.code == 'i') {
            intermediate = Fixed(row.intermediate);
            riseOrFall = previous - row.intermediate;
            previous = row.intermediate;
            reduced += riseOrFall;
        } else if (row.code == '#') {
            chainage = surveyLevelChainage(row.name);
        } else if (surveyLevelIsConstant(row.code)) {
            reduction.constants[row.code - 'A'] = row.backsight;
        }
        if (reading) {
            // The small threshold keeps rounding noise from being printed as a rise or fall of
            // zero; for equal readings both columns stay blank.
            const std::string rise = riseOrFall > 1e-12 ? Fixed(riseOrFall) : "";
            const std::string fall = riseOrFall < -1e-12 ? Fixed(-riseOrFall) : "";
            const double elevation = reduced + adjustment;
            if (listing) {
                char line[2048];
                std::snprintf(line, sizeof line, "  %9s  %9s  %9s  %7s  %7s  %7.*lf  %9.*lf  %-s",
                              backsight.c_str(), intermediate.c_str(), foresight.c_str(), rise.c_str(),
                              fall.c_str(), p, adjustment, p, elevation,
                              PointColumn(row, chainage, reduction).c_str());
                Say(line);
            }
            reduction.Row(r).elevation = elevation;
            if (reduction.writeLevels)
                surveyLevelStoreHeight(row.name, elevation);
        }
        if (surveyLevelEscaped())
            break;
    }
    if (listing)
        Say("");
}

void surveyReduceLevel() {
    CFieldBook& book = surveyLevelBook();
    if (!book.BeginBookCommand() || surveyState().output == nullptr)
        return;
    // The larger of the two counts is used, so that rows filled beyond the configured number also
    // get a result entry.
    const int rowCount = std::max(levelBookSettings().maxRows, book.Window()->LastFilledRow());
    LevelReduction reduction;
    try {
        reduction.rows.resize(static_cast<std::size_t>(rowCount));
    } catch (const std::bad_alloc&) {
        const std::string text =
            "Unable to allocate memory for " + std::to_string(rowCount) + " level observations";
        ErrorMessage(text.c_str(), surveyFieldBookOwner());
        return;
    }
    surveyState().output->Setup(TRUE);
    int firstRow = 0, lastRow = 0;
    double start = 0, correction = 0;
    surveyLevelMisclosure(reduction, firstRow, lastRow, start, correction);
    if (book.EscapeFlag() == 0) {
        // The row halfway between the first and last change points, near which the bend point is
        // proposed.
        const int middle = (firstRow + lastRow) / 2;
        if (surveyLevelAsked("OK to proceed with adjustment", "Adjust")) {
            // Not asked for a section book, whose names stand for offsets or constants.
            if (!reduction.sections && surveyLevelAsked("Write levels to points in survey file", "Levels"))
                reduction.writeLevels = true;
            surveyLevelReduceRows(firstRow, lastRow, start, correction, true, reduction);
            if (book.EscapeFlag() == 0 && reduction.loop &&
                surveyLevelAsked("RE-ADJUST onto loop turning point", "Readjust"))
                surveyLevelReadjust(middle, false, reduction);
            if (book.EscapeFlag() == 0 && reduction.sections && surveyLevelAsked("Store sections", "Store"))
                surveyLevelStoreSections(reduction);
        } else if (reduction.loop && surveyLevelAsked("Error trace on loop", "Trace")) {
            // The trace reduces with no correction, so the closing error is not shared out before
            // fore and back are compared.
            surveyLevelReduceRows(firstRow, lastRow, start, 0, false, reduction);
            surveyLevelReadjust(middle, true, reduction);
        }
    }
    surveyState().output->NewLine();
    dbfDispStatus(nullptr, 5);
}
