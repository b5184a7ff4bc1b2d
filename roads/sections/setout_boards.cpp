// The profile (batter) board listing: at each chainage of the range a board
// beyond the toe of each outermost batter, its pole offset, angle, bank
// length, plan position and nail level, in the report window and, when
// asked, in a comma-separated file put in place whole when the walk ends.

#include <cmath>
#include <cstdio>
#include <string>

#include "core/axis_transform.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "runners/setting_out_runners.h"
#include "sections/chainage_range_walk.h"
#include "sections/section_wizard.h"
#include "sections/setout_board_file.h"
#include "sections/setout_report.h"
#include "sections/setout_work.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One side's board.
struct Board {
    double poleOffset = 0.0;
    double angle = 0.0;
    double bankLength = 0.0;
    double y = 0.0;
    double x = 0.0;
    double nail = 0.0;
};

// The batter from its inner point a to the outermost point b of a side
// (side -1 left, +1 right), carried on outward by the board offset and
// raised by the boning distance. The slope runs left to right, so that the
// angle is positive for a batter falling away from the road.
Board BoardOn(const SECTMEM& a, const SECTMEM& b, double boardOffset, double boning, double side) {
    const double run = side * (b.offset - a.offset);
    const double rise = side * (b.elevation - a.elevation);
    const double slope = rise / (run + kSectionDivisorGuard);
    Board board;
    board.bankLength = std::hypot(run, rise) + std::hypot(slope * boardOffset, boardOffset);
    board.poleOffset = b.offset + side * boardOffset;
    board.nail = b.elevation + side * slope * boardOffset + boning;
    board.angle = -side * (std::atan(slope) * 180.0 / kPi);
    return board;
}

// The plan position of each board from the chainage's frame; both at 0
// where the chainage has no connections.
void PlaceBoards(CSetOutWork& work, Board& left, Board& right) {
    if (dbfTriplet(work.chainageRecord, work.transform) == 0)
        return;
    coreTranParam(work.transform);
    for (Board* board : {&left, &right})
        coreConback(board->y, board->x, board->poleOffset, 0.0, work.transform);
}

void ListBoardsAt(CSetOutWork& work, double chainage, BoardFile& file) {
    const ConstructionValues& v = roadModules().construction;
    double found = chainage;
    const unsigned record = dbfFindChainage(found, 1);
    if (record == 0 || dbfGrabChg(record, &work.chainageRecord) == 0)
        work.chainageRecord = CHGBASE{};
    XSECTION& section = work.check;
    section.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, v.checkLayer, &section) == 0)
        section.count = 0;
    const int n = section.count;
    if (n < 3) {
        char text[96];
        std::snprintf(text, sizeof text, "Insufficient data at chainage %.3lf", chainage);
        ErrorMessage(text, roadFrameWindow());
        SetOutLine("");
        return;
    }
    const SECTMEM* p = section.points;
    Board left = BoardOn(p[1], p[0], v.batterBoard, v.boneDistance, -1.0);
    Board right = BoardOn(p[n - 2], p[n - 1], v.batterBoard, v.boneDistance, 1.0);
    PlaceBoards(work, left, right);
    SetOutPrintf("  %10.3lf %7.2lf %4.0lf %6.2lf  %9.2lf %10.2lf %9.3lf", chainage, left.poleOffset,
                 left.angle, left.bankLength, left.y, left.x, left.nail);
    SetOutPrintf("            %7.2lf %4.0lf %6.2lf  %9.2lf %10.2lf %9.3lf", right.poleOffset, right.angle,
                 right.bankLength, right.y, right.x, right.nail);
    const std::string label = BoardChainageLabel(chainage);
    file.Line(label, 'l', {left.y, left.x, left.nail, left.poleOffset, left.angle, left.bankLength});
    file.Line(label, 'r', {right.y, right.x, right.nail, right.poleOffset, right.angle, right.bankLength});
    SetOutLine("");
}

}  // namespace

void CSetOutWork::ListProfileBoards() {
    ConstructionValues& v = roadModules().construction;
    if (DisplayBTRangeDetailsDlg() == 0 || DisplayBTProfileDetailsDlg() == 0)
        return;
    SetOutReportSetup();
    BoardFile file;
    if (v.spreadsheet != 0 && !file.Choose())
        return;
    EmptySections();
    dbfDispStatus("Listing profile boards (Esc to cancel)", 4);
    SetOutLine("  Profile Board Data");
    SetOutPrintf("  ==================        Boning distance %.3lfm", v.boneDistance);
    SetOutLine("");
    SetOutLine("     Stn.     Hr.Off  Ang   Dist     Nail Y     Nail X    Nail Z");
    SetOutLine("     ====     ======  ===   ====     ======     ======    ======");
    SetOutLine("");
    WalkChainageRange(v.range.start, v.range.stop, v.escape, [&](double chainage) {
        ListBoardsAt(*this, chainage, file);
        return true;
    });
    file.Commit();
    SetOutLine("");
    dbfDispStatus(nullptr, 5);
}
