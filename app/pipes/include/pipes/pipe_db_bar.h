#pragma once
// CPipeDbBar: the bar of the pipe database sheet (template 428) choosing the
// database the sheet shows, and adding, editing and removing databases. The
// databases themselves are the sheet's slots; the bar's list holds their
// names in slot order.

#include <memory>
#include <vector>

#include "platform/ui/controls.h"
#include "database/points/pipe_database_list.h"
#include "platform/ui/dialog_bar.h"


class CPipeDbSpread;
class CToolTipCtrl;

class CPipeDbBar : public CDialogBar {
public:
    static constexpr UINT kTemplateId = 428;
    static constexpr int kListId = 1787, kAddId = 1797, kEditId = 1784, kRemoveId = 1785;

    static const DlgTemplate& Template();

    CPipeDbBar();
    ~CPipeDbBar() override;

    BOOL Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) override;
    void SetSheet(CPipeDbSpread* sheet) { m_sheet = sheet; }
    // The project's list into the sheet's empty slots, a missing table asked
    // for; entry 0 selected.
    void LoadList();
    // Entries not loaded (their prompt cancelled, or an entry without a
    // file and those after it): kept for the list written at closing.
    const std::vector<PipeDatabaseEntry>& Unloaded() const { return m_unloaded; }
    bool HasActiveDatabase() const;
    int CurrentIndex() const { return m_current; }
    CComboBox& List() { return m_list; }
    CToolTipCtrl* ToolTips() const { return m_toolTip.get(); }

    void OnSelChange();
    void OnAddDatabase();
    void OnEditDatabase();
    void OnRemoveDatabase();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void RebuildList();
    void Switch(int showSlot);

    CPipeDbSpread* m_sheet = nullptr;
    CComboBox m_list;
    int m_current = 0;
    std::vector<PipeDatabaseEntry> m_unloaded;
    std::unique_ptr<CToolTipCtrl> m_toolTip;
};
