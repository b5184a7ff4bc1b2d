/*
 * Exports the triangles of one surface in view by walking the faces that the links between its
 * points enclose. The outer perimeter is traced first and its links marked, then each point's
 * unmarked links are followed to trace, split, paint and write a face. The marks live in the
 * stored point records and are what stops a face from being taken up again from another of its
 * points, so they are cleared before the walk. The text goes to a file that is committed only at
 * the end.
 */
#include "survey/exchange/ceaser_export.h"

#include <string>
#include <vector>

#include "cad/render/tdc.h"
#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/windefs.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/ceaser_export_dlg.h"
#include "survey/exchange/ceaser_triangles.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/link_marks.h"
#include "survey/exchange/text_file_command.h"

namespace {

constexpr int kNormalDrawMode = 13;

HWND MainWindow() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// Face sets the same flag when the user answers No, so one test covers both ways of stopping.
bool Escaped() {
    return dbfCheckEscape(importCommandSettings().escapeFlag, 1) != 0;
}

// The perimeter around the points of the surface in view; false, told,
// when it does not close.
bool TracePerimeter(std::uint16_t surface, RRect& view, CArray<unsigned>& perimeter) {
    dbfDispStatus("Locating perimeter", 1);
    // Begins as a failure, so only a trace that reports a closed polygon passes.
    unsigned start = 0, next = 0, status = kPolyDeadEnd;
    dbfPolyStart(start, next, surface, &view);
    dbfFindPoly(start, next, perimeter, status, surveyState().defaultPen, 1);
    dbfDispStatus(nullptr, 2);
    if (status == kPolyClosed)
        return true;
    dbfSetErrorHook();
    ErrorMessage((std::string("No perimeter could be found\n") + dbfPolyFailureText(status)).c_str(),
                 MainWindow());
    return false;
}

// Each link of the traced polygon marked handled at the point it leaves.
void MarkLinks(const CArray<unsigned>& polygon) {
    // The polygon repeats its first point at the end, so pairs of neighbours cover every side: 4,
    // 7, 9, 4 marks 4 to 7, 7 to 9 and 9 to 4. An empty polygon marks nothing.
    for (INT_PTR i = 1; i < polygon.GetSize(); ++i)
        surveyMarkStoredLink(polygon[i - 1], polygon[i]);
}

// Marks left by an earlier run would make faces look handled and drop them from the file. Each
// cleared record is stored back, because the tracing reads the database and not this copy.
void ClearMarks(std::uint16_t surface, RRect& view) {
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &view); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfCheckSurface(rec.surface, surface) == 0)
            continue;
        surveyClearLinkMarks(rec);
        dbfStoreCoordFlags(rec, ref);
    }
}

// The partners of the links of ref not yet handled, own lines first.
void UnhandledPartners(unsigned ref, std::vector<unsigned>& partners) {
    partners.clear();
    SURVCOORD rec{};
    // Read afresh by reference, so that marks set by faces traced from earlier points are seen. A
    // record that cannot be read gives an empty list.
    if (!dbfGrabCoord(rec, ref))
        return;
    for (int slot = 0; slot < kLinkSlots; ++slot) {
        const unsigned partner = surveyLinkPartner(rec, slot);
        if (partner != 0 && !surveyLinkMarked(rec, slot))
            partners.push_back(partner);
    }
}

// Without a CAD window the painting is skipped and the export goes on. Each corner is passed as y,
// then x.
void Paint(const CeaserTriangle& t) {
    CCadWindow* cad = surveyState().cad;
    if (cad == nullptr)
        return;
    const long colour = static_cast<long>(cad->gsGetPenColor(surveyState().defaultPen)) | kDirectColour;
    const double corners[6] = {t[0].y, t[0].x, t[1].y, t[1].x, t[2].y, t[2].x};
    cad->gsDisplayFilledPolygon(3, corners, colour, colour, 0.0f, nullptr);
}

// Keeps its buffers as members so that they are reused from face to face. The settings are held by
// reference and must outlive the writer; the file is used but not closed here.
class CeaserWriter {
public:
    CeaserWriter(FILE* file, const CeaserExportSettings& settings) : m_file(file), m_settings(settings) {}

    // The face that leaves from along the line to partner: its links marked,
    // its triangles painted and written; false after a failed write (told).
    // A face that cannot be traced asks whether to go on (No: Escape).
    bool Face(unsigned from, unsigned partner) {
        unsigned status = kPolyDeadEnd;
        dbfFindPoly(from, partner, m_polygon, status, surveyState().defaultPen, 1);
        // Both answers return true, since false is kept for a failed write. No takes effect
        // through the escape flag, which WriteFaces tests right after the call. The links of such
        // a face stay unmarked.
        if (status != kPolyClosed) {
            if (MessageBox(MainWindow(), "Error in triangulating polygon\nContinue", "Error",
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
                importCommandSettings().escapeFlag = 1;
            return true;
        }
        // Marked before the split, so a polygon that yields no triangles is still counted as
        // handled. A refused split leaves the list empty, and the loop below then writes nothing.
        MarkLinks(m_polygon);
        m_splitter.Split(m_polygon, m_triangles);
        for (CeaserTriangle& triangle : m_triangles) {
            // Painted before the constants are applied, because the drawing shows the stored
            // coordinates and only the file takes the changed ones.
            Paint(triangle);
            if (m_settings.applyConstants)
                surveyApplyCeaserConstants(m_settings, triangle);
            surveyFormatCeaserLine(m_line, triangle);
            m_line += '\n';
            if (std::fwrite(m_line.data(), 1, m_line.size(), m_file) != m_line.size()) {
                surveyTellUnwrittenFile();
                return false;
            }
        }
        return true;
    }

private:
    FILE* m_file;
    const CeaserExportSettings& m_settings;
    CArray<unsigned> m_polygon;
    CeaserPolygonSplitter m_splitter;
    std::vector<CeaserTriangle> m_triangles;
    std::string m_line;
};

CeaserEnd WriteFaces(FILE* file, std::uint16_t surface, RRect& view) {
    const CPacedMessagePolls paced;
    CeaserWriter writer(file, surveyImportState().ceaser);
    std::vector<unsigned> partners;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &view); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfCheckSurface(rec.surface, surface) != 0) {
            // The partners are gathered before the first face is traced, as tracing changes the
            // marks they are chosen by.
            UnhandledPartners(ref, partners);
            for (const unsigned partner : partners) {
                if (!writer.Face(ref, partner))
                    return CeaserEnd::kWriteFailed;
                if (Escaped())
                    return CeaserEnd::kCancelled;
            }
        }
        // Tested for points of other surfaces as well, so a long run of them does not delay a
        // cancel.
        if (Escaped())
            return CeaserEnd::kCancelled;
    }
    return CeaserEnd::kCompleted;
}

}  // namespace

CeaserEnd surveyWriteCeaserTin(FILE* file) {
    const std::uint16_t surface = surveyImportState().ceaser.surface;
    RRect view{};
    dbfGetViewRect(view);
    if (CCadWindow* cad = surveyState().cad)
        cad->gsSetDrawMode(kNormalDrawMode);
    CArray<unsigned> perimeter;
    if (!TracePerimeter(surface, view, perimeter))
        return CeaserEnd::kCancelled;
    dbfDispStatus("Processing polygons (Esc to cancel)", 1);
    ClearMarks(surface, view);
    // The outside of the terrain is never traced. The search starts at the
    // leftmost point in view, which in a view of part of the terrain may lie
    // inside it: what it traced there is a face, written as the others are.
    if (!surveyCeaserWalkedAsFace(perimeter))
        MarkLinks(perimeter);
    const CeaserEnd end = WriteFaces(file, surface, view);
    dbfDispStatus(nullptr, 2);
    return end;
}

void surveyExportCeaser() {
    if (!surveyBeginImport() || surveyExportCeaserDialog() == 0)
        return;
    // Cleared before the walk, or a cancel left from an earlier command would end this one at its
    // first test.
    importCommandSettings().escapeFlag = 0;
    char path[MAX_PATH] = {};
    FILE* file = nullptr;
    const std::unique_ptr<AtomicFile> written =
        surveyOpenChosenFile(path, file, "Select Ceaser ASCII TIN File to Store to...", "TIN", "asc", 1);
    if (written == nullptr)
        return;
    const CeaserEnd end = surveyWriteCeaserTin(file);
    // A failed write returns before Commit. A cancelled walk goes on to Commit, which is how the
    // partial file is kept.
    if (end == CeaserEnd::kWriteFailed) {
        InfoMessage("Ceaser TIN file export was cancelled", MainWindow());
        return;
    }
    if (!written->Commit()) {
        surveyTellUnwrittenFile();
        InfoMessage("Ceaser TIN file export was cancelled", MainWindow());
        return;
    }
    InfoMessage(end == CeaserEnd::kCompleted ? "Ceaser TIN file export completed"
                                             : "Ceaser TIN file export was cancelled\nPartial file has been retained",
                MainWindow());
}
