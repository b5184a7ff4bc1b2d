#pragma once
// The sewer update for erf connections: "Update Network" lowers the sewer
// links so that the erf connections that cannot drain can (erf_update.h)
// and lists the nodes whose earlier fixed invert or slope it changed; Print
// prints that list; closing keeps the layer and pen in [UpdateNetwork] and,
// when asked, draws the listed nodes as markers on a CAD layer.

#include <memory>

#include "platform/ui/dialog.h"

class CUpdateGrid;
class TINIFile;
class UI_LIST;

class NetworkUpdateForErfConDlg : public CDialog {
public:
    static constexpr int kResourceId = 489;
    static constexpr int kGrid = 1945, kMarkerBox = 1776, kLayer = 1595, kPen = 1947, kPrint = 442,
                         kUpdate = 1946;

    // Takes the sewer network's settings file.
    explicit NetworkUpdateForErfConDlg(CWnd* parent);
    ~NetworkUpdateForErfConDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    void OnUpdateNetwork();
    void OnPrint();
    // The level update, its changed nodes written to the grid as rows.
    bool UpdateLevels();

    CUpdateGrid& Grid();
    int RowCount() const { return m_rows; }

private:
    struct Controls;
    void SetUpGrid();

    std::unique_ptr<Controls> m_controls;
    TINIFile* m_settings;
    std::unique_ptr<UI_LIST> m_previous;  // none until the first update
    int m_rows = 0;
};
