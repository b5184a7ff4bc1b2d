// The Crossfalls and Widths rows put back in chainage order after a row
// was moved: the row out of place goes to its place whole, every other row
// keeps its values.

#include <algorithm>
#include <string>
#include <vector>

#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCrossfallSheet = 1;
constexpr int kWidthSheet = 2;

// Row from's cells, hidden ones too, moved so that the row stands at to.
void MoveRow(CSpreadFrame& sheet, int from, int to) {
    const int columns = sheet.MaxCol();
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(columns));
    for (int c = 1; c <= columns; ++c)
        cells.push_back(sheet.TextRC(from, c));
    sheet.DeleteRows(from, from);
    sheet.InsertRows(to, to);
    for (int c = 1; c <= columns; ++c)
        sheet.TextRC(to, c, cells[static_cast<std::size_t>(c - 1)].c_str());
}

// The current sheet's rows in order, one displaced row at a time: at the
// first pair out of order, the earlier row was moved forward when it lies
// beyond the row after the pair too, else the later row was moved back.
int PutInOrder(CSpreadFrame& sheet) {
    const int last = sheet.LastFilledRow();
    std::vector<double> chainages(static_cast<std::size_t>(last) + 1);
    for (int r = 1; r <= last; ++r)
        chainages[static_cast<std::size_t>(r)] = sheet.NumberRC(r, 1);
    auto c = [&](int r) { return chainages[static_cast<std::size_t>(r)]; };
    int moved = 0;
    for (int r = 2; r <= last; ++r) {
        if (!EdgeBelow(c(r), c(r - 1)))
            continue;
        int from = r, to = r - 1;
        if (r < last && EdgeAbove(c(r - 1), c(r + 1))) {
            from = r - 1;
            to = r + 1;
            while (to < last && !EdgeBelow(c(from), c(to + 1)))
                ++to;
        } else {
            while (to > 1 && EdgeBelow(c(from), c(to - 1)))
                --to;
        }
        MoveRow(sheet, from, to);
        const double kept = c(from);
        chainages.erase(chainages.begin() + from);
        chainages.insert(chainages.begin() + to, kept);
        ++moved;
        // The rows before the lower of the two are in order still.
        r = std::max(1, std::min(from, to) - 1);
    }
    return moved;
}

}  // namespace

int CEdgeControl::PutSheetsInOrder() {
    if (!m_pSpread)
        return 0;
    CSpreadFrame& sheet = *m_pSpread;
    int moved = 0;
    for (const int s : {kCrossfallSheet, kWidthSheet}) {
        sheet.Sheet(s, 0);
        moved += PutInOrder(sheet);
    }
    sheet.Sheet(kCrossfallSheet, 0);
    if (moved)
        dbfRoadRefresh();
    return moved;
}
