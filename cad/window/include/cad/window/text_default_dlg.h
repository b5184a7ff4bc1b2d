#pragma once
// The "Set Text Defaults" dialog (`CWinGetTextDefaultDlg`) on a text-default
// record (86 bytes): height and width in the drawing's text units, line
// spacing, angle, font, pen, justification, frame and label origin. It works
// on its own copy and writes it back on OK; "&Take From" copies the one
// selected text, "Appl&y" gives the selected texts the settings shown. It is
// the text defaults dialog the lower layers run (registered with the macro
// layer when a CAD window is made).

#include <array>
#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"
#include "platform/ui/dialog.h"

class CCadWindow;
class CColourButton;
class CFloatEdit;
class tShownPaperLength;

class CAD_EXPORT CWinGetTextDefaultDlg : public CDialog {
public:
    static constexpr int IDD = 151;
    static constexpr int kHeight = 101;
    static constexpr int kSpacing = 102;
    static constexpr int kWidth = 103;
    static constexpr int kAngle = 104;
    static constexpr int kFont = 105;
    static constexpr int kPen = 106;
    static constexpr int kApply = 109;
    static constexpr int kTakeFrom = 110;
    static constexpr int kLeft = 111;
    static constexpr int kRight = 113;
    static constexpr int kCentre = 118;
    static constexpr int kUnits = 120;
    static constexpr int kOrigin0 = 210;  // the label-origin radios are kOrigin0 + origin
    static constexpr int kBackgroundFill = 2541;
    static constexpr int kFrame = 2542;

    CWinGetTextDefaultDlg(std::uint8_t* record, CWnd* parent = nullptr);
    ~CWinGetTextDefaultDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The copy the dialog works on.
    const std::uint8_t* Copy() const { return m_copy.data(); }

private:
    void ShowCopy();
    void ShowPen();
    void ReadControls();
    void UnitsChosen();
    void ChooseFont();
    void EnableSelectionButtons();

    std::uint8_t* m_record;
    std::array<std::uint8_t, kTextDefaultLength> m_copy{};
    CCadWindow* m_window = nullptr;
    int m_unit = 0;
    std::unique_ptr<CFloatEdit> m_height, m_width, m_angle, m_spacing;
    std::unique_ptr<CColourButton> m_pen;
    std::unique_ptr<tShownPaperLength> m_shownHeight, m_shownWidth;
};

// Runs the dialog on the record for the lower layers: 0 after OK, 0xFFFF otherwise.
CAD_EXPORT int cadRunTextDefaultsDialog(std::uint8_t* record);
// Makes the dialog the one the lower layers run.
CAD_EXPORT void cadRegisterTextDefaultsDialog();
