#include "survey/fieldbooks/section_row.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/section_book.h"

namespace {

enum SectionColumn { kCode = 1, kName, kVertical, kDistance, kStadia };

// By index, from 1: CL, then left and right outwards.
constexpr std::array<std::string_view, kSectionStations> kStationCodes{"CL", "L1", "L2", "L3", "L4", "L5",
                                                                       "R1", "R2", "R3", "R4", "R5"};
constexpr std::string_view kStationRun = "CLL1L2L3L4L5R1R2R3R4R5";

}  // namespace

int surveySectionReadRow(SectionObservation& row, int r) {
    row = SectionObservation{};
    FieldBookRowCells cells(surveySectionBook().Window(), r);
    if (!cells.inSheet())
        return 0;
    row.code = cells.letter(kCode);
    cells.name(kName, row.name);
    row.vertical = cells.angle(kVertical);
    row.distance = cells.number(kDistance);
    row.stadia = cells.number(kStadia);
    return cells.empty() ? 0 : 1;
}

void surveySectionSplitName(const char* name, std::string& code, std::string& comment) {
    const std::string_view text(name);
    const auto slash = text.find('/');
    if (slash != std::string_view::npos) {
        code = text.substr(0, slash);
        comment = text.substr(slash + 1);
        return;
    }
    code = text;
    comment = text.size() >= 2 && kStationRun.find(text) != std::string_view::npos ? code : " ";
}

int surveySectionStationIndex(const std::string& code) {
    if (code.size() < 2)
        return 0;
    const auto found =
        std::find(kStationCodes.begin(), kStationCodes.end(), std::string_view(code).substr(0, 2));
    return found == kStationCodes.end() ? 0 : static_cast<int>(found - kStationCodes.begin()) + 1;
}

int surveySectionLateralOrder(int station) {
    // CL 11; Ln 11 - 2n; Rn 11 + 2n.
    if (station == 1)
        return 11;
    return station <= 6 ? 11 - 2 * (station - 1) : 11 + 2 * (station - 6);
}
