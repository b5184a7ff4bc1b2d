// The kerb names typed into a kerb sheet turned into the kerb numbers the
// design file and the level generation use, kept in the sheet's hidden
// columns; a name no kerb library holds is asked about, and the kerb
// selector picks the kerb for that cell.

#include <cmath>
#include <cstdio>
#include <string>

#include "database/road/kerb_group.h"
#include "edges/edge_control.h"
#include "platform/ui/message_box.h"
#include "spread/spread_frame.h"

namespace {

EdgeKerbSelector& KerbSelector() {
    static EdgeKerbSelector selector = nullptr;
    return selector;
}

// The number of the first kerb named exactly name, searching the groups in
// their order; 0 when none is.
int KerbNumberOfName(UI_LIST& groups, const std::string& name) {
    for (UI_ELEMENT* e = groups.First(); e; e = e->Next()) {
        auto* group = static_cast<CKerbGroup*>(e);
        const int base = group->GetGroupBase();
        for (int number = base; number < base + kKerbsPerGroup; ++number) {
            const std::string kerb = group->GetKerbName(number);
            if (kerb.empty())
                break;
            if (kerb == name)
                return number;
        }
    }
    return 0;
}

}  // namespace

void edgeSetKerbSelector(EdgeKerbSelector selector) {
    KerbSelector() = selector;
}

int edgeSelectKerb(UI_LIST* groups, int kerbIndex, std::string& name) {
    name.clear();
    return KerbSelector() ? KerbSelector()(groups, kerbIndex, name) : -1;
}

void CEdgeControl::ResolveKerbNames() {
    if (!m_pSpread)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    const bool dual = edgeState().dualCarriageway != 0;
    const int lastNameColumn = dual ? 5 : 3;
    const int numberOffset = dual ? 4 : 2;
    const int last = sheet.LastFilledRow();
    for (int row = 1; row <= last; ++row)
        for (int column = 2; column <= lastNameColumn; ++column) {
            const int numberColumn = column + numberOffset;
            const double kerb = sheet.NumberRC(row, numberColumn);
            const int kerbNumber = EdgeWholeNumber(kerb);
            const std::string name = sheet.TextRC(row, column);
            // An empty name is a cleared one only where the number names a
            // kerb: one no library holds (its library missing) shows empty
            // and is kept, not lost with the next save.
            if (name == dbfGetKerbString(&m_kerbGroups, kerbNumber))
                continue;
            if (name.empty()) {
                if (std::fabs(kerb) > 1e-12)
                    sheet.NumberRC(row, numberColumn, 0);
                continue;
            }
            if (const int found = KerbNumberOfName(m_kerbGroups, name)) {
                sheet.NumberRC(row, numberColumn, found);
                continue;
            }
            char text[512];
            std::snprintf(text, sizeof text,
                          "Kerb %s could not be found in the selected Kerb Libraries. Do you want to specify the "
                          "correct one?",
                          name.c_str());
            if (MessageBox(nullptr, text, "Kerb not found", MB_YESNO | MB_ICONWARNING) != IDYES)
                continue;
            // The cell's kerb as its kerb menu picks it.
            std::string chosen;
            const int picked = edgeSelectKerb(&m_kerbGroups, kerbNumber, chosen);
            if (picked <= 0)
                continue;
            sheet.TextRC(row, column, chosen.c_str());
            sheet.NumberRC(row, numberColumn, picked);
        }
}
