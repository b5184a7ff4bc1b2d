#pragma once
// The "Align" dialog (119): the alignment defaults edited on a copy of the
// drawing's 24-byte record. Apply aligns the selection with the copy once,
// leaving the stored defaults as they were; Undo takes an alignment back; OK
// stores the copy, Cancel leaves the record alone.

#include <array>
#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class tCadEngine;

class CAD_EXPORT CAlignDlg : public CDialog {
public:
    static constexpr int IDD = 119;
    static constexpr int kToEachOther = 101;
    static constexpr int kToGrid = 102;
    static constexpr int kVerticalAlign = 103;
    static constexpr int kVerticalDistribute = 104;
    static constexpr int kTop = 105;
    static constexpr int kVerticalCentre = 106;
    static constexpr int kBottom = 107;
    static constexpr int kHorizontalAlign = 108;
    static constexpr int kHorizontalDistribute = 109;
    static constexpr int kLeft = 110;
    static constexpr int kHorizontalCentre = 111;
    static constexpr int kRight = 112;
    static constexpr int kApply = 115;
    static constexpr int kUndo = 116;

    explicit CAlignDlg(tCadEngine& engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    // Sets every control from the copy: align wins over distribute in each
    // direction; the distribute boxes are disabled while "To Grid" is chosen
    // and each direction's reference buttons while neither of its boxes is on.
    void UpdateControls();
    // The controls into the copy.
    void ReadControls();
    void OnApply();
    void OnUndo();

private:
    tCadEngine& m_engine;
    std::array<std::uint8_t, kAlignmentDefaultsLength> m_copy{};
};
