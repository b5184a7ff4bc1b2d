#pragma once
// The "Select items to archive" dialog: a check list of the components a
// project names, each ticked at start; the user unticks what stays out of the
// archive. After DoModal the six selections are read.

#include "platform/ui/check_list_box.h"
#include "platform/ui/dialog.h"

// The dialog's check list; a check list box with no behaviour of its own.
class COptionCheckList : public CCheckListBox {};

class CArchiveDlg : public CDialog {
public:
    static constexpr int kResourceId = 481;
    static constexpr int kList = 1912;
    // Components in the order of the selections and of the list's items.
    static constexpr int kComponents = 6;
    static constexpr const char* kItemTexts[kComponents] = {
        "Drawing", "DTM/Vazuv/Strings", "Sewer/Erf Connections", "Stormwater", "Water", "Map"};

    // Which components the project names: drawing, point database with roads
    // and strings, sewer with erf connections, stormwater, water, GIS project.
    CArchiveDlg(bool drawing, bool terrain, bool sewer, bool storm, bool water, bool map,
                CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The component's selection (index in the order above).
    bool Selected(int component) const { return m_selections[component]; }
    bool AnySelected() const;

private:
    // Copies every item's check state into the selection of its component.
    void TakeChecks();

    bool m_selections[kComponents];
    COptionCheckList m_list;
};
