// The check behind the clash dialog's Check button: both services read
// once, then each link of the first against the links of the second that
// its plan box meets. The dialog stays responsive meanwhile, with Check
// refused and Close deferred until the walk has ended.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "clash_sources.h"
#include "clashes_dlg_controls.h"
#include "core/messages.h"
#include "database/network/link_records.h"
#include "database/points/database_utilities.h"
#include "paced_status.h"
#include "pipes/clash_check.h"
#include "pipes/clashes_dlg.h"
#include "platform/ui/win_app.h"

void CClashesDlg::OnCheck() {
    // A Check that reaches the dialog while one runs would walk the same tables again.
    if (m_running)
        return;
    m_running = true;
    m_stop = false;
    GetDlgItem(kCheck)->EnableWindow(FALSE);
    RunCheck();
    GetDlgItem(kCheck)->EnableWindow(TRUE);
    m_running = false;
    if (const int end = std::exchange(m_endAfterCheck, 0); end == IDOK)
        Close();
    else if (end == IDCANCEL)
        CDialog::OnCancel();
}

namespace {

// All links of a service, read once; empty when stopped.
std::vector<ClashLink> ReadLinks(CClashSource& source, const bool& stop, CPacedStatus& pacer) {
    std::vector<ClashLink> links;
    LinkRecord record;
    for (bool first = true; !stop && source.Next(record, first); first = false) {
        links.push_back(clashLinkOf(record));
        record = LinkRecord();
        if (pacer.Due())
            PeekAndPump();
    }
    return links;
}

std::string Status(const std::string& first, const ClashLink& a, const std::string& second,
                   const ClashLink& b) {
    return "Checking " + first + ": " + a.node + " to " + a.nextNode + " with " + second + ": " + b.node +
           " to " + b.nextNode;
}

}  // namespace

void CClashesDlg::RunCheck() {
    Controls& c = *m_controls;
    CClashFormatGrid& grid = c.grid;
    const double clearance = c.clearance.GetValue();
    grid.Clear();
    grid.SetMaxRow(1);
    SetHeadings();
    const std::string firstText = ServiceText(kFirstService), secondText = ServiceText(kSecondService);
    const int firstIndex = static_cast<const CComboBox*>(GetDlgItem(kFirstService))->GetCurSel();
    const int secondIndex = static_cast<const CComboBox*>(GetDlgItem(kSecondService))->GetCurSel();
    grid.SetBusy(true);

    CClashSource first, second;
    bool ready = first.Open(firstIndex, m_hWnd) && second.Open(secondIndex, m_hWnd);
    if (ready && firstIndex >= kClashFirstDatabase && secondIndex >= kClashFirstDatabase &&
        first.DatabasePath() == second.DatabasePath()) {
        ErrorMessage("Cannot check pipe database clashes onto itself", m_hWnd);
        ready = false;
    }
    ready = ready && first.HasReader() && second.HasReader() &&
            !(firstIndex < kClashFirstDatabase && firstIndex == secondIndex);
    if (!ready) {
        // No row is left behind: the marker layer takes one marker per row.
        grid.SetMaxRow(0);
        grid.SetBusy(false);
        return;
    }

    CPacedStatus pacer;
    const std::vector<ClashLink> firstLinks = ReadLinks(first, m_stop, pacer);
    const std::vector<ClashLink> secondLinks = ReadLinks(second, m_stop, pacer);
    first.Close();
    second.Close();
    PeekAndPump();

    CClashIndex index(secondLinks);
    std::vector<ClashFinding> found;
    int count = 0;
    for (std::size_t i = 0; i < firstLinks.size() && !m_stop && !secondLinks.empty(); ++i) {
        found.clear();
        index.Find(firstLinks[i].pipe, static_cast<int>(i), clearance, found);
        if (pacer.Due()) {
            dbfDispStatus(
                Status(firstText, firstLinks[i], secondText, secondLinks[index.LastLookedAt()]).c_str(), 4);
            PeekAndPump();
        }
        for (const ClashFinding& clash : found) {
            const int row = ++count;
            char heading[16];
            std::snprintf(heading, sizeof heading, "%d", row);
            grid.SetServices(firstText.c_str(), secondText.c_str());
            grid.SetMarkerPen(c.pen.GetPen());
            grid.SetRowText(row, heading);
            grid.SetTextRC(row, 1, clashElementText(firstLinks[clash.first]).c_str());
            grid.SetTextRC(row, 2, clashElementText(secondLinks[clash.second]).c_str());
            grid.SetNumberRC(row, 3, clash.gap);
            grid.SetNumberRC(row, 4, clash.vertical);
            grid.SetNumberRC(row, 5, clash.horizontal);
            grid.SetMaxRow(count + 1);
        }
    }
    grid.SetMaxRow(count);
    dbfDispStatus(nullptr, 5);
    grid.SetBusy(false);
}
