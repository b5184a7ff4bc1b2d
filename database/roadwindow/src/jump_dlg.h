#pragma once
// The "Cursor Jump" dialog: moves the road window's cursor to an offset and
// elevation ("A", absolute) or by them ("R", relative); the second field
// takes a slope in percent instead of the elevation when the movement type
// says so.

#include <memory>

#include "platform/ui/dialog.h"

class CJumpDlg : public CDialog {
public:
    static constexpr int kResourceId = 9004;
    static constexpr int kAbsolute = 9041, kRelative = 9042, kOffset = 9030, kElevation = 9031,
                         kMovementType = 9092;
    // The movement type's entries.
    static constexpr int kByElevation = 0, kBySlope = 1;

    CJumpDlg(CWnd* parent, double offset, double elevation, char mode);
    ~CJumpDlg() override;

    // After OK: 'A' or 'R', and the position or the shift.
    char Mode() const { return m_mode; }
    double Offset() const { return m_offset; }
    double Elevation() const { return m_elevation; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    // Shows the constructed position (absolute) or no shift (relative).
    void ShowStart(bool absolute);
    int MovementType() const;
    const char* ToolTip(int id) const;

    struct Controls;
    std::unique_ptr<Controls> m_controls;
    double m_offset;
    double m_elevation;
    char m_mode;
    double m_startOffset;
    double m_startElevation;
};
