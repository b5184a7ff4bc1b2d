#pragma once
// "Bend Point Names": the named points a long section bends at, in the order
// they are added, and the chainage of the first of them.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/dialog.h"

struct LongSectionSettings;

class CBendPointDlg : public CDialog {
public:
    static constexpr int kResourceId = 344;
    static constexpr int kStart = 1001, kName = 1002, kAdd = 1003, kList = 1004, kDelete = 1005;
    static constexpr int kMostBendPoints = 10000;

    // settings' start chainage is shown and, on OK, changed; bendPoints then
    // holds the references of the listed points, at most kMostBendPoints,
    // each one farther than the minimum distance from the one before it.
    CBendPointDlg(CWnd* parent, LongSectionSettings& settings, std::vector<std::int32_t>& bendPoints);
    ~CBendPointDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Add();
    void Delete();
    void EnableListButtons(BOOL enable);
    void BackToName();

    LongSectionSettings& m_settings;
    std::vector<std::int32_t>& m_bendPoints;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
