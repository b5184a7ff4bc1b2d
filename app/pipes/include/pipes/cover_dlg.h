#pragma once
// The minimum link cover check of the sewer or storm network: each link's
// cover over its pipe along the terrain's ground against the minimum covers
// its two nodes require, less a tolerance; the problem links listed in a
// grid (shown in the CAD window or opened in a long section from it),
// printed, and marked on a CAD layer when the dialog closes.

#include <memory>

#include "platform/ui/dialog.h"

class CCoverFormatGrid;
class TINIFile;

class CCoverDlg : public CDialog {
public:
    static constexpr int kResourceId = 441;
    static constexpr int kGrid = 1846, kCheck = 1848, kTolerance = 1847, kPrint = 442, kMarkerBox = 1776,
                         kLayer = 1595, kPen = 1849;

    // kind 0 the sewer network, 1 the storm network.
    CCoverDlg(CWnd* parent, int kind);
    ~CCoverDlg() override;

    BOOL OnInitDialog() override;
    // Ends the dialog with the settings saved and, when asked, the marker
    // layer written; during a check the dialog ends when the walk has stopped.
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKillFocus(CWnd* newWnd) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The findings' grid: row n from 1 holds the link, the two covers, the
    // lowest cover, its distance from A and both nodes' X and Y.
    const CCoverFormatGrid& Grid() const;

private:
    void OnCheck();
    void RunCheck();
    void OnPrint();
    void Close(int result);

    struct Controls;
    std::unique_ptr<Controls> m_controls;
    int m_kind;
    TINIFile* m_settings = nullptr;
    bool m_stop = false;
    bool m_checking = false;
    int m_closeAfterCheck = 0;  // IDOK or IDCANCEL pressed during a check
};

// SEWERGRAPHICALLINKCOVER and STORMGRAPHICALLINKCOVER: the check over the
// main frame.
void SewerGraphicalLinkCoverCommand();
void StormGraphicalLinkCoverCommand();
