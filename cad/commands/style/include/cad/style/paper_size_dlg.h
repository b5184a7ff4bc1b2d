#pragma once
// The "Enter User Paper Size" dialog (123): the width and height of a user
// paper size in millimetres or inches. OK sets the record's paper limits to
// (0, 0, width, height) in fortieths of a millimetre.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CPaperSizeDlg : public CDialog {
public:
    static constexpr int IDD = 123;
    static constexpr int kWidth = 101;
    static constexpr int kHeight = 102;
    static constexpr int kMm = 103;
    static constexpr int kInches = 104;

    // record: a drawing-defaults record whose paper limits give the starting size.
    CPaperSizeDlg(CWnd* parent, std::uint8_t* record);
    ~CPaperSizeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // Fortieths of a millimetre per shown unit.
    double UnitSize() const;
    void ShowSize();
    // Reads both edits in the shown unit; false when one was out of its range
    // (it then shows the nearest bound).
    bool TakeSize();

    std::uint8_t* m_record;
    double m_width = 0;  // fortieths of a millimetre
    double m_height = 0;
    bool m_inches = false;
    struct Edits;
    std::unique_ptr<Edits> m_edits;
};
