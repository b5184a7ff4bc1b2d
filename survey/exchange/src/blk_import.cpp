/*
 * Imports the points of a BLK file and then the lines between them. The scan opens the file and
 * numbers its records, which gives the total and the limits. The import pass walks them again in
 * the same order, adds each point and writes one temporary entry with its database reference and
 * the numbers of the points it links to. Lines wait for a second pass over those entries, because
 * a link may lead to a point not yet added.
 */
#include "survey/exchange/blk_import.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/constants_runner.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/blk_file.h"
#include "survey/exchange/blk_line_file.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"

namespace {

constexpr char kProcessing[] = "Processing old data file (Esc to cancel)";
constexpr char kCrossReferencing[] = "Cross-referencing lines";

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

struct Offsets {
    double y = 0;
    double x = 0;
    double height = 0;
};

// Choose, Scan and Pass run in that order on one object: Choose makes the reader and the line file
// that the others use without testing for them.
class BlkImport {
public:
    bool Choose() {
        m_reader = blkAllocateReader();
        if (!m_reader) {
            ErrorMessage("Unable to allocate virtual memory", MainWindow());
            return false;
        }
        if (!surveyChooseImportFile("Quorvale File to Import...", "Quorvale BLK", "blk", true))
            return false;
        int lo = projGetLO();
        if (surveyConstantsDialog(lo, m_offsets.y, m_offsets.x, m_offsets.height, 0) != 1)
            return false;
        // Made before the scan, so a missing temporary file ends the command before a point is
        // added.
        m_lines.emplace();
        if (!m_lines->IsOpen()) {
            ErrorMessage("Unable to create temporary line file", MainWindow());
            return false;
        }
        return true;
    }

    bool Scan(std::optional<ImportSquare>& square) {
        dbfDispStatus("Opening old data file", 4);
        // Numbering runs only on a file that opened. If it fails the file is still open, hence the
        // close below; the fault text outlives it.
        const bool read = blkOpenFile(*m_reader, importCommandSettings().userFile.c_str()) == 1 && Enumerate();
        dbfDispStatus(nullptr, 5);
        if (!read) {
            blkCloseFile(*m_reader);
            ErrorMessage(m_reader->fault.c_str(), MainWindow());
            return false;
        }
        // A copy, so the shared limits keep the file's own coordinates while the square covers the
        // points where the offsets will put them.
        ImportSiteLimits moved = importCommandSettings().siteLimits;
        moved.minY += m_offsets.y;
        moved.maxY += m_offsets.y;
        moved.minX += m_offsets.x;
        moved.maxX += m_offsets.x;
        square = surveySiteLimitsSquare(moved, 10);
        return true;
    }

    void Pass() {
        try {
            const bool walked = AddPoints();
            // Closing here leaves numbered intact, and the lines need nothing else from the
            // reader.
            blkCloseFile(*m_reader);
            if (walked)
                CrossReference();
        } catch (const std::exception&) {
            ErrorMessage("Error importing BLK file\nImport has been cancelled", MainWindow());
        }
        // Reached after success, cancellation and a caught exception alike, so the temporary file
        // goes each time.
        m_lines.reset();
    }

private:
    bool Enumerate() {
        dbfDispStatus("Enumerating data points", 4);
        return blkNumberRecords(*m_reader, importCommandSettings().siteLimits);
    }

    // Every record as a point, its line file entry behind it; false when
    // Escape or a refused point stopped the walk, which then makes no line.
    bool AddPoints() {
        const long total = m_reader->numbered;
        ImportProgress progress(total, ImportProgress::Hundredth(total), kProcessing);
        int& escape = importCommandSettings().escapeFlag;
        BlkRecord record;
        // Must meet the records in the order of the numbering, with one entry each: the entry at
        // index n - 1 then belongs to record n.
        for (unsigned address = blkFirstRecord(*m_reader, record); address != 0;
             address = blkNextRecord(*m_reader, record, address)) {
            if (dbfCheckEscape(escape, 1) != 0)
                return false;
            BlkPoint point = blkDecodeRecord(record);
            unsigned flags = 0;
            const unsigned surface = blkSurfaceFlags(point.surfaceByte, flags);
            SURVCOORD rec{};
            dbfPackStruct(point.name, point.y + m_offsets.y, point.x + m_offsets.x, point.height + m_offsets.height,
                          static_cast<unsigned short>(surface | flags), rec);
            BlkLineEntry entry;
            // Fills entry.ref, so it has to come before Append.
            if (dbfAddCoord(rec, entry.ref) != 1) {
                ErrorMessage(kImportAddError, MainWindow());
                return false;
            }
            blkRecordLinks(*m_reader, point, entry.links);
            if (!m_lines->Append(entry))
                break;
            progress.Step();
        }
        return true;
    }

    void CrossReference() {
        if (!m_lines->Reopen()) {
            ErrorMessage("Unable to open temporary line file", MainWindow());
            return;
        }
        dbfDispStatus(kCrossReferencing, 4);
        const long total = m_reader->numbered;
        ImportProgress progress(total, ImportProgress::Hundredth(total), kCrossReferencing);
        for (long g = 0; g < total; ++g) {
            const std::optional<BlkLineEntry> entry = m_lines->At(g);
            if (!entry)
                return;
            for (const std::uint16_t k : entry->links) {
                if (k == 0)
                    continue;
                // Numbers start at 1 and entries at 0: a link of 3 reads entry 2. Two records that
                // name each other pass the pair to dbfAddLine twice, once from each end.
                const std::optional<BlkLineEntry> other = m_lines->At(k - 1);
                if (!other)
                    return;
                dbfAddLine(entry->ref, other->ref, 0, 0);
            }
            progress.Step();
        }
    }

    std::unique_ptr<BlkReader> m_reader;
    std::optional<BlkLineFile> m_lines;
    Offsets m_offsets;
};

}  // namespace

void surveyImportBLK() {
    BlkImport import;
    SurveyImportCommand command;
    // The callbacks refer to import, so it has to live until surveyRunImport returns.
    command.choose = [&] { return import.Choose(); };
    // The reader shows its own statuses: the opening, then the numbering.
    command.scanStatus = nullptr;
    command.scan = [&](std::optional<ImportSquare>& square) { return import.Scan(square); };
    command.leastRescaleSize = 500;
    command.importStatus = kProcessing;
    command.importPass = [&] { import.Pass(); };
    command.end = ImportEnd::kRefreshOnly;
    surveyRunImport(command);
}
