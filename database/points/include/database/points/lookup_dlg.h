#pragma once
// The point dialog "Enter Coordinate": a point is typed in (name, the three
// coordinates, its surface) or looked up in the point database by name with
// "Search". After OK the caller reads the record and the reference (non-zero
// only when the point was found by Search).

#include <cstdint>
#include <memory>

#include "database/points/survey_coord.h"
#include "platform/ui/dialog.h"

class CLookupDlg : public CDialog {
public:
    // Which field takes the focus as the dialog opens.
    enum FocusMode { kFocusName = 0, kFocusY = 1, kFocusX = 2, kFocusZ = 3 };

    static constexpr int kResourceId = 9002;
    static constexpr int kSurface = 9013, kName = 9015, kSearch = 9016;
    static constexpr int kYLabel = 9017, kY = 9018, kXLabel = 9019, kX = 9020, kZLabel = 9021, kZ = 9022;

    CLookupDlg(CWnd* parent, SURVCOORD rec, int focusMode);
    ~CLookupDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    SURVCOORD m_rec;
    unsigned m_ref = 0;

private:
    void OnSearch();

    int m_focusMode;
    std::uint16_t m_surfaceFlags = 0;  // 0x2000, 0x4000, 0x8000 of the record, kept apart while editing
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
