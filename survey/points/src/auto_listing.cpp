/*
 * Lists the filtered points of the point database to the report, in database order or sorted.
 * ListAutomatic takes both commands through their dialogs, then hands over to ListInFileOrder or
 * ListSorted by the listing kind chosen. The file-order listing prints during the walk; the sorted
 * one first walks to collect keys with point references, then reads each point again in key order.
 * Both rely on the shared listing settings and filter, which the dialogs must have filled
 * beforehand.
 */
#include <functional>

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/points/list_dialog_runners.h"
#include "survey/points/list_report.h"
#include "survey/points/list_sort_file.h"
#include "survey/points/listing_frame.h"
#include "survey/points/listing_kinds.h"
#include "survey/points/point_listings.h"

namespace {

constexpr char kListing[] = "Listing coordinates (Esc to cancel)";
constexpr char kSorting[] = "Sorting list (Esc to cancel)";

// Kept set once Escape was seen.
bool ListingEscaped() {
    // The flag lives in the shared listing settings, so once it is set the walk, the sort and the
    // printing all see it without polling again.
    int& escape = listCommandSettings().escapeFlag;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

// Every point the filter passes, in the database's order, until visit
// answers false.
void WalkFilteredPoints(const std::function<bool(const SURVCOORD&, unsigned)>& visit) {
    const NAMEFILT& filter = surveyWork().filter;
    SURVCOORD rec{};
    // Reference 0 ends the walk, so an empty database never reaches visit.
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if (dbfPassesFilter(&rec, &filter) != 0 && !visit(rec, ref))
            return;
}

// The end of a listing that ran its course.
void ListCount(long count) {
    surveyOutputNewLine();
    surveyOutputLine("  %ld points listed", count);
    surveyOutputNewLine();
}

void ListInFileOrder() {
    dbfDispStatus(kListing, 4);
    surveyListHeading();
    long count = 0;
    bool escaped = false;
    WalkFilteredPoints([&](const SURVCOORD& rec, unsigned) {
        surveyListAutoPoint(rec);
        ++count;
        // Polled after the point is printed: Escape seen at the third point leaves three points
        // listed and no count line.
        escaped = ListingEscaped();
        return !escaped;
    });
    if (escaped)
        surveyOutputNewLine();
    else
        ListCount(count);
}

// The choice between AddName and AddNumber has to agree with the key type ListSorted opens the
// file with, so a new sort key needs both places changed.
bool AddSortKey(ListSortFile& file, const SURVCOORD& rec, unsigned ref) {
    switch (listCommandSettings().sortKey) {
        case kSortByX:
            return file.AddNumber(rec.x, ref);
        case kSortByY:
            return file.AddNumber(rec.y, ref);
        case kSortByHeight:
            return file.AddNumber(rec.z, ref);
        default:
            return file.AddName(rec.name, ref);
    }
}

// The keys written and sorted; false when Escape or a failed write or read
// of the work file ended the listing before its heading.
bool SortKeys(ListSortFile& file) {
    dbfDispStatus(kSorting, 4);
    bool written = true;
    bool escaped = false;
    WalkFilteredPoints([&](const SURVCOORD& rec, unsigned ref) {
        written = AddSortKey(file, rec, ref);
        // A failed write ends the walk without polling for Escape.
        escaped = written && ListingEscaped();
        return written && !escaped;
    });
    return written && !escaped && file.Sort(ListingEscaped);
}

void ListSorted() {
    const int key = listCommandSettings().sortKey;
    ListSortFile file(key == kSortByName ? ListSortFile::Keys::kName : ListSortFile::Keys::kNumber);
    if (!file.IsOpen() || !SortKeys(file))
        return;
    dbfDispStatus(nullptr, 2);
    dbfDispStatus(kListing, 1);
    surveyListHeading();
    const std::vector<std::uint32_t>& order = file.Order();
    // Entry 0 is no point, hence the start at 1 and the count of size less 1: four entries list
    // three points.
    for (std::size_t i = 1; i < order.size(); ++i) {
        unsigned ref = 0;
        SURVCOORD rec{};
        // The work file yields only a reference, so the record is fetched again; a failure ends
        // the listing without a count.
        if (!file.Reference(order[i], ref) || !dbfGrabCoord(rec, ref))
            return;
        surveyListAutoPoint(rec);
        if (ListingEscaped()) {
            surveyOutputNewLine();
            return;
        }
    }
    ListCount(static_cast<long>(order.size()) - 1);
}

void ListAutomatic(int type) {
    // Evaluated left to right: surveyBeginListing has to come first because it resets the state
    // the dialogs then fill.
    if (!surveyBeginListing(type) || surveySortDetailsDialog() == 0 || surveyListConstants() == 0 ||
        dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0)
        return;
    surveyOutputSetup();
    {
        // The polls let waiting messages run only every few milliseconds.
        const CPacedMessagePolls paced;
        // Any kind other than kListSorted lists in database order.
        if (listCommandSettings().kind == kListSorted)
            ListSorted();
        else
            ListInFileOrder();
    }
    dbfDispStatus(nullptr, 5);
}

}  // namespace

void surveyListAutoYX() {
    ListAutomatic(kListAutoYX);
}

void surveyListAutoYXZ() {
    ListAutomatic(kListAutoYXZ);
}
