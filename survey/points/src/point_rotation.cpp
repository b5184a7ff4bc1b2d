#include "survey/points/point_rotation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/survey_functions.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_blocks.h"
#include "database/points/point_bulk.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/entry/survey_work.h"
#include "survey/points/point_ascii_file.h"
#include "survey/points/swing_detail_runner.h"

namespace {

// The status byte after the sequence number that marks a point written to
// the file, to be taken out of the database once the file is in place.
constexpr int kWrittenByte = 4;
constexpr std::uint8_t kWritten = 1;

HWND Owner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// Every point the filter passes away from y = x = 0 gets the next number, the
// others 0; the written marks of an earlier rotation go.
void NumberPointsToTurn() {
    const NAMEFILT& filter = surveyWork().filter;
    const CBulkBucketWrites bulk;
    std::uint32_t next = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const bool placed = !surveyIsZero(rec.y) || !surveyIsZero(rec.x);
        dbfSetWorkRef(rec, placed && dbfPassesFilter(&rec, &filter) != 0 ? ++next : 0);
        rec.work[kWrittenByte] = 0;
        dbfStoreCoordFlags(rec, ref);
    }
}

bool Numbered(const tPointImage& image) {
    return image.WorkRef() != 0;
}

// The first numbered point from the start of the database, or after ref.
unsigned NextToTurn(SURVCOORD& rec, unsigned ref) {
    return dbfNextCoordWhere(rec, ref, Numbered);
}

bool Escaped() {
    return dbfCheckEscape(surveyPointParams().escapeFlag, 1) != 0;
}

void ReportTurn(const SURVCOORD& before, const SURVCOORD& after) {
    double oldFirst = 0, oldSecond = 0, newFirst = 0, newSecond = 0;
    surveyReportOrder(before, oldFirst, oldSecond);
    surveyReportOrder(after, newFirst, newSecond);
    surveyOutputLine("  %-16s %11.3lf %13.3lf   %11.3lf %13.3lf", before.name, oldFirst, oldSecond, newFirst,
                     newSecond);
}

// One walk: a point written to another bucket leaves the last point of its
// own bucket in its place, or takes its emptied bucket out of the chain, so
// the walk goes on after the last point met that stays where it is, and
// meets the point that took the place. Points added by the turn have no
// number, so each numbered point is turned once.
void TurnInPlace(const SURVCOORD& centre, double angle) {
    const CBulkBucketWrites bulk;
    SURVCOORD rec{};
    unsigned kept = 0;
    for (unsigned ref = kept; dbfNextCoord(rec, ref) != 0; ref = kept) {
        if (dbfWorkRef(rec) == 0) {
            kept = ref;
            continue;
        }
        if (Escaped())
            return;
        SURVCOORD turned = rec;
        surveyRotateAbout(centre, angle, turned);
        dbfSetWorkRef(turned, 0);
        if (const unsigned stored = dbfEditCoord(turned, ref); stored != 0) {
            ReportTurn(rec, turned);
            // Put back into its own bucket, it holds its old place.
            if (stored == ref)
                kept = ref;
            continue;
        }
        // Refused where it would go (the database told why): it keeps its
        // place, and loses its number so that the walk does not meet it again.
        dbfSetWorkRef(rec, 0);
        dbfStoreCoordFlags(rec, ref);
        kept = ref;
    }
}

// False when the file could not be written.
bool WriteTurned(const SURVCOORD& centre, double angle, bool markWritten, PointAsciiFile& file) {
    SURVCOORD rec{};
    for (unsigned ref = NextToTurn(rec, 0); ref != 0; ref = NextToTurn(rec, ref)) {
        if (Escaped())
            return true;
        unsigned numbers[kOwnLines] = {};
        dbfNumeratedLines(rec, numbers);
        SURVCOORD turned = rec;
        surveyRotateAbout(centre, angle, turned);
        char line[kSurveyLineSize];
        surveyFormatRotatedPoint(line, sizeof line, turned, numbers);
        if (!file.Line(line))
            return false;
        ReportTurn(rec, turned);
        if (markWritten) {
            rec.work[kWrittenByte] = kWritten;
            dbfStoreCoordFlags(rec, ref);
        }
    }
    return true;
}

void RemoveWritten() {
    const CBulkBucketWrites bulk;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, nullptr);
    while (ref != 0)
        ref = rec.work[kWrittenByte] == kWritten ? dbfRemCoordGrabNext(ref, rec) : dbfNextCoord(rec, ref);
}

}  // namespace

void surveyRotateAbout(const SURVCOORD& centre, double angle, SURVCOORD& point) {
    double distance = 0, direction = 0;
    coreSurvJoin(centre.y, centre.x, point.y, point.x, distance, direction);
    if (surveyIsZero(distance))
        return;
    coreSurvPolar(centre.y, centre.x, direction + angle, distance, point.y, point.x);
}

int surveyFormatRotatedPoint(char* line, int size, const SURVCOORD& point, const unsigned (&numbers)[8]) {
    return std::snprintf(line, static_cast<std::size_t>(size),
                         "%s,%.3lf,%.3lf,%.3lf,%d,%u,%u,%u,%u,%u,%u,%u,%u", point.name, point.y, point.x,
                         point.z, static_cast<int>(dbfStripSurfFlags(point.surface, nullptr)), numbers[0],
                         numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]);
}

void surveyPointRotate() {
    if (!surveyBeginPointCommand())
        return;
    SurveyPointParams& params = surveyPointParams();
    if (surveySwingDetailDialog() == 0 || dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0)
        return;
    SURVCOORD centre{};
    char name[sizeof params.pointName];
    std::memcpy(name, params.pointName, sizeof name);
    if (dbfLookup(kLookupFind, name, centre) == 0) {
        MessageBox(Owner(), "The specified rotation point was not found.", "Point not found", MB_OK);
        return;
    }
    const bool inPlace = params.inPlace != 0;
    const bool deleteWritten = !inPlace && params.optionFlag != 0;
    PointAsciiFile file;
    if (!inPlace && !file.Choose("Select ASCII file to save to"))
        return;
    surveyOpenPointReport((std::string("Batch Rotation about ") + centre.name).c_str(),
                          {"                         Old Coordinates             New Coordinates", ""});
    surveyShowScanStatus("Swinging points (Esc to cancel)");
    NumberPointsToTurn();
    const CPacedMessagePolls paced;
    if (inPlace) {
        TurnInPlace(centre, params.angle);
        surveyClosePointReport();
        return;
    }
    const bool written = WriteTurned(centre, params.angle, deleteWritten, file);
    surveyClosePointReport();
    // The points go only once the file that holds them is in place.
    if (written && file.Commit() && deleteWritten)
        RemoveWritten();
}
