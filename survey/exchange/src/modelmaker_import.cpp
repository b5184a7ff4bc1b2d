/*
 * Imports a ModelMaker TOT file as points joined by the edges of its triangles.
 * surveyImportModelMaker fills a command with steps for choosing, scanning and importing, and
 * hands it to surveyRunImport. The import pass adds the points first and notes each one's database
 * reference in a map, then reads on in the same stream and turns the triangles' point numbers into
 * lines through that map.
 */
#include "survey/exchange/modelmaker_import.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/mmtot_import_dlg.h"
#include "survey/exchange/modelmaker_model.h"
#include "survey/exchange/point_reference_map.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr char kAddingPoints[] = "Adding points to database (Esc to cancel)";
// The least size of the square the model's points are laid out on.
constexpr double kLeastSquare = 10;

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

// Only kTriangles leads on to the second pass; kCancelled is kept apart so that the user's own
// stop brings no message about missing triangles.
enum class PointsEnd { kTriangles, kNoTriangles, kCancelled };

// The point lines up to "TRIANGLE", each point number's entry in the map:
// the point added, 0 for a zero point. A point the database refuses stops
// the pass before the triangles.
PointsEnd AddPoints(FILE* file, long count, PointReferenceMap& map) {
    std::string line;
    // The first line is read and dropped, so it is never taken for a point.
    if (!surveyReadTextLine(file, line))
        return PointsEnd::kNoTriangles;
    const std::uint16_t surface = importCommandSettings().destinationSurface;
    ImportProgress progress(count, ImportProgress::Hundredth(count), kAddingPoints);
    while (surveyReadTextLine(file, line)) {
        if (line == kModelMakerTriangles)
            return PointsEnd::kTriangles;
        SURVCOORD rec{};
        const int kind = surveyReadModelMakerPoint(line, rec);
        // A zero point still takes an entry, or every later number would slip by one. If points 1
        // and 3 are stored as 57 and 58 and point 2 is zero, the map holds 57, 0, 58, and corner 3
        // finds 58 at index 2. A line that is no point takes no entry.
        if (kind != kModelMakerNoPoint) {
            unsigned ref = 0;
            if (kind == kModelMakerPoint) {
                rec.surface = surface;
                if (dbfAddCoord(rec, ref) != 1) {
                    ErrorMessage(kImportAddError, MainWindow());
                    return PointsEnd::kNoTriangles;
                }
                progress.Step();
            }
            if (!map.Append(ref))
                return PointsEnd::kNoTriangles;
        }
        if (surveyImportCancelled())
            return PointsEnd::kCancelled;
    }
    return PointsEnd::kNoTriangles;
}

// Each triangle's edges between points of the file as plain lines (the
// database makes a line once, and none across surfaces); an edge at a zero
// point is none. A corner beyond the file's points ends the pass.
void AddTriangles(FILE* file, const PointReferenceMap& map) {
    dbfDispStatus("Creating triangles", 4);
    std::string line;
    for (long number = 1; surveyReadTextLine(file, line); ++number) {
        char status[64];
        std::snprintf(status, sizeof status, "Creating triangles - Line %ld", number);
        dbfDispStatus(status, 4);
        const std::array<long, 3> corners = surveyModelMakerTriangle(line);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const long a = corners[i];
            // The remainder closes the triangle: corners 4, 7, 9 give the edges 4-7, 7-9 and 9-4.
            const long b = corners[(i + 1) % corners.size()];
            // Skips just the edges at such a corner: 5, 0, 8 still gives 8-5.
            if (a <= 0 || b <= 0)
                continue;
            const std::optional<std::uint32_t> refA = map.At(a - 1);
            const std::optional<std::uint32_t> refB = map.At(b - 1);
            if (!refA || !refB)
                return;
            if (*refA != 0 && *refB != 0)
                dbfAddLine(*refA, *refB, 0, 0);
        }
    }
}

void AddModel(long count) {
    FILE* file = coreFileOpen(importCommandSettings().userFile.c_str(), "rb");
    if (file == nullptr)
        return;
    PointReferenceMap map;
    if (!map.IsOpen()) {
        coreFileClose(file);
        return;
    }
    const PointsEnd end = AddPoints(file, count, map);
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
    if (end == PointsEnd::kNoTriangles)
        InfoMessage("No triangle data found", MainWindow());
    // The map is sealed between the last Append and the first At. The stream now stands just after
    // the "TRIANGLE" line, where AddTriangles starts.
    if (end == PointsEnd::kTriangles && map.Seal())
        AddTriangles(file, map);
    coreFileClose(file);
}

}  // namespace

void surveyImportModelMaker() {
    // Captured by reference: the scan sets it and the import pass reads it, so the scan has to run
    // first.
    long count = 0;
    SurveyImportCommand command;
    command.choose = [] {
        // The order matters, as the constants dialog previews the user file and sets the surface
        // before the surface dialog opens. A step that is cancelled keeps the later ones from
        // opening.
        return surveyChooseImportFile("Model Maker File to Import...", "ModelMaker", "tot") &&
               surveyMMTotImportDialog() == 1 &&
               surveySurfaceSelectDialog(importCommandSettings(), nullptr, false) == 1;
    };
    command.scan = [&](std::optional<ImportSquare>& square) {
        count = surveyScanModelMakerFile();
        // A negative count ends the import with no message from here; zero is reported below.
        if (count < 0)
            return false;
        if (count == 0) {
            ErrorMessage("No points found in data file", MainWindow());
            return false;
        }
        square = surveySiteLimitsSquare(importCommandSettings().siteLimits, kLeastSquare);
        return true;
    };
    command.importStatus = kAddingPoints;
    command.importPass = [&] { AddModel(count); };
    surveyRunImport(command);
}
