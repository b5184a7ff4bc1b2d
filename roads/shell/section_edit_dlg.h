#pragma once
// The section editor's table: one layer's cross section at a chainage in a
// grid of 200 rows (offset, elevation, ID, code), stepped chainage by
// chainage through the open road's section file. Find creates a chainage it
// does not find; leaving a changed section, by any way out, offers to save
// it first. The layer is the section module's.

#include <memory>

#include "core/number_edit.h"
#include "database/road/road_records.h"
#include "database/strings/xsection.h"
#include "shell/dialog_fields.h"

class CGridWindow;

class CSectionEditDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 169;
    static constexpr int kChainageLabel = 1399, kChainage = 1226, kGrid = 1471, kFind = 1170, kNext = 1173,
                         kPrevious = 1329, kInsertLine = 1330, kDeleteLine = 1331, kSave = 1176, kExit = 1332;
    static constexpr long kRows = kSectionCapacity;

    explicit CSectionEditDlg(CWnd* parent);
    ~CSectionEditDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Escape and the close box: the changed section offered for saving, as
    // Exit does, then the dialog ends as cancelled.
    void OnCancel() override;
    void OnDestroy() override;

    // The section into the grid, the table's controls enabled, row 1 active.
    void ShowSection();
    // Yes to "Save changes to cross section" stores it; asked only when changed.
    void AskSaveChanges();

    CGridWindow* Grid() const { return m_grid.get(); }
    const XSECTION& Section() const { return m_section; }
    bool Changed() const { return m_changed != 0; }

private:
    void Find();
    void Step(bool forward);
    void InsertLine();
    void DeleteLine();
    void Save();
    void EnableTable(BOOL enable);
    // The active data row, 0 when no data cell is active.
    long ActiveRow() const;
    void Renumber(long from);
    void ShowAt(double chainage);

    CFloatEdit m_chainage;
    int m_changed = 0;
    XSECTION m_section{};
    CHGBASE m_record{};
    std::unique_ptr<CGridWindow> m_grid;
};
