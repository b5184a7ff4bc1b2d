#pragma once
// The pipe clash check (GRAPHICALCLASHES): two services and a clearance
// chosen, Check lists every place where a link of the first crosses a link
// of the second in plan with their pipes closer in level than the
// clearance; Close keeps the choices in [PipeClashes] and, when asked,
// draws the clashes as markers on a CAD layer.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CClashFormatGrid;

class CClashesDlg : public CDialog {
public:
    static constexpr int kResourceId = 202;
    static constexpr int kCheck = 1211, kFirstService = 1212, kSecondService = 1213, kClearance = 1214,
                         kGrid = 1215, kMarkerBox = 1776, kLayer = 1595, kPen = 1850;

    explicit CClashesDlg(CWnd* parent);
    ~CClashesDlg() override;

    BOOL OnInitDialog() override;
    // Close: while a check runs, it is stopped and the dialog closes after it.
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    CClashFormatGrid& Grid();
    bool CheckRunning() const { return m_running; }

private:
    struct Controls;
    void OnCheck();
    // Both services' links read and walked into the grid's rows.
    void RunCheck();
    void SetHeadings();
    // The chosen entry of a service list, at most 40 characters; empty when none.
    std::string ServiceText(int id) const;
    void Close();

    std::unique_ptr<Controls> m_controls;
    bool m_running = false;
    bool m_stop = false;
    int m_endAfterCheck = 0;  // IDOK or IDCANCEL pressed while the check ran
};

// The command word's handler: the dialog over the main frame, modal.
void GraphicalClashesCommand();
