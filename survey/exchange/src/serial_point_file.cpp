/*
 * Reads a text point file into the database and joins the successive points of a serial block with
 * lines. Each line is either a keyword, which starts a fresh block, or a record, which is read,
 * mapped to its surface, filtered and then stored. The block carries the last stored point from
 * one record to the next, so the lines must be taken in file order. The surface map, radius,
 * options and filter come from shared import state and must be set beforehand.
 */
#include "survey/exchange/serial_point_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/line_crossing.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr char kAdding[] = "Adding file to database (Esc to cancel)";

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

enum class LineKind { kRecord, kRandom, kSerial };

// A keyword counts only wholly within the line's first seven characters.
LineKind KindOf(const std::string& line) {
    // Seven characters leave room for one character before a six-letter keyword: " SERIAL" counts,
    // but with two blanks in front only "SERIA" falls within the head.
    std::string head = line.substr(0, 7);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (head.find("RANDOM") != std::string::npos)
        return LineKind::kRandom;
    if (head.find("SERIAL") != std::string::npos)
        return LineKind::kSerial;
    return LineKind::kRecord;
}

// The block being read and the point the next serial one joins.
struct Block {
    // Records before the first keyword line are taken as random.
    bool serial = false;
    bool first = true;
    unsigned previous = 0;
    double y = 0, x = 0;
};

bool FarEnough(const Block& block, const SURVCOORD& rec, double radius) {
    double distance = 0, direction = 0;
    coreSurvJoin(block.x, block.y, rec.x, rec.y, distance, direction);
    // The tolerance lets a point lying on the radius pass despite rounding. With radius 0 the
    // bound is slightly negative, so even a coincident point passes.
    return distance >= radius - (radius * 1e-12 + 1e-12);
}

// Adds the record as its block takes it; false when the database refused it.
bool AddToBlock(SURVCOORD& rec, Block& block) {
    const ImportCommandSettings& import = importCommandSettings();
    const bool later = block.serial && !block.first;
    // A point too near is passed over without an error and leaves the block as it was. With radius
    // 5 and points at 0, 3 and 6 along a line, 3 is dropped and 6 is measured from 0 and joined to
    // it.
    if (later && !FarEnough(block, rec, import.radius))
        return true;
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) != 1) {
        ErrorMessage(kImportAddError, MainWindow());
        return false;
    }
    // When the crossing check rules the line out, the point still stays and the next one joins
    // from it.
    if (later && block.previous != 0 &&
        !(surveyImportState().options.checkCrossing && surveyLineCrossesExisting(block.previous, ref)))
        dbfAddLine(block.previous, ref, 1, 0);
    block.first = false;
    block.previous = ref;
    block.y = rec.y;
    block.x = rec.x;
    return true;
}

// A point record of the line, the flags of its surface kept over the
// surface map's destination; false when it adds nothing. Its lines are its
// block's: record numbers a layout reads into its line slots are no points.
bool TakeRecord(const ASCII_LAYOUT& layout, const std::string& line, SURVCOORD& rec) {
    surveyReadLayoutPoint(layout, line, rec);
    if (surveyIsZeroRecord(rec))
        return false;
    std::fill(std::begin(rec.lines), std::end(rec.lines), 0u);
    rec.features = 0;
    unsigned short flags = 0;
    const unsigned short surface = dbfStripSurfFlags(rec.surface, &flags);
    rec.surface = static_cast<std::uint16_t>(flags | importCommandSettings().surfaceMap[surface]);
    // The filter sees the record after mapping, with its destination surface and no lines.
    return !surveyImportState().options.filter || dbfPassesFilter(&rec, &surveyWork().filter) != 0;
}

}  // namespace

bool AddSerialFile(const ASCII_LAYOUT& layout, const char* path, long count) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    dbfDispStatus(kAdding, 4);
    {
        ImportProgress progress(count, ImportProgress::Hundredth(count), kAdding);
        Block block;
        std::string line;
        while (surveyReadTextLine(file, line)) {
            const LineKind kind = KindOf(line);
            if (kind != LineKind::kRecord) {
                // The members not named return to their defaults, so no line runs from one block
                // into the next.
                block = {kind == LineKind::kSerial};
            } else {
                progress.Step();
                SURVCOORD rec{};
                if (TakeRecord(layout, line, rec) && !AddToBlock(rec, block))
                    break;
            }
            if (surveyImportCancelled())
                break;
        }
    }
    coreFileClose(file);
    dbfDispStatus(nullptr, 5);
    // A cancel or a refused point also ends here with true, and the points added before it stay;
    // false means only that the file did not open.
    return true;
}
