#pragma once
// The crossing-pipes dialog with what its lists and road box hold, the tips
// its controls give and the help it opens, taken when OK is pressed.

#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "database/points/crossing_pipes_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"

class WatchedCrossingPipesDlg : public CCrossingPipesDlg {
public:
    using CCrossingPipesDlg::CCrossingPipesDlg;
    // Runs the dialog headless: the script's steps, then OK.
    INT_PTR Ok(const std::string& script = {}) {
        uiQueueAnswer(IDOK, script);
        return DoModal();
    }
    void OnOK() override {
        m_plot = Entries(kPlotList);
        m_available = Entries(kAvailableList);
        auto* roads = static_cast<CComboBox*>(GetDlgItem(kRoadCombo));
        m_road = roads->GetCurSel() + 1;
        m_roadEnabled = roads->IsWindowEnabled() != 0;
        m_roadNames.resize(static_cast<std::size_t>(roads->GetCount()));
        for (int i = 0; i < roads->GetCount(); ++i)
            roads->GetLBText(i, m_roadNames[static_cast<std::size_t>(i)]);
        m_tipsShown = EnableToolTips(FALSE) != FALSE;  // tells whether they were on
        for (int id : {kRemove, kPlotList, kRoadCombo, kSelect, kAvailableList, kRoadLabel, int{IDOK}})
            m_tips[id] = AskedToolTip(*this, id);
        uiClearAnswers();
        OnHelpInfo(nullptr);
        m_help = uiModalRecords();
        CCrossingPipesDlg::OnOK();
    }
    std::vector<std::string> Entries(int id) {
        auto* list = static_cast<CListBox*>(GetDlgItem(id));
        std::vector<std::string> entries(static_cast<std::size_t>(list->GetCount()));
        for (int i = 0; i < list->GetCount(); ++i)
            list->GetText(i, entries[static_cast<std::size_t>(i)]);
        return entries;
    }
    std::vector<std::string> m_plot, m_available, m_roadNames;
    int m_road = 0;
    bool m_roadEnabled = false;
    bool m_tipsShown = false;
    std::map<int, std::string> m_tips;
    std::vector<ModalRecord> m_help;
};

using Entries = std::vector<std::string>;
