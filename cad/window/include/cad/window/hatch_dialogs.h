#pragma once
// The "Hatch or Solid Fill" dialog (`CHatchSolidFillDlg`), which edits a
// hatch record and the current hatch scale, and the "Apply What ?" dialog
// (`CHatchApply`) that picks the hatch attributes the hatch-style apply
// command copies. Both are registered with the hatch commands when a CAD
// window is made.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/draw/hatch_commands.h"
#include "platform/ui/dialog.h"

class CColourButton;
class CFloatEdit;
class tCadView;

class CAD_EXPORT CHatchSolidFillDlg : public CDialog {
public:
    static constexpr int IDD = 157;
    static constexpr int kHatch = 101;
    static constexpr int kSolid = 102;
    static constexpr int kPatterns = 103;
    static constexpr int kPreview = 104;
    static constexpr int kColour = 105;
    static constexpr int kScale = 106;
    static constexpr int kScaleLabel = 107;
    static constexpr int kAngle = 2644;
    static constexpr int kAngleLabel = 2645;
    static constexpr int kOverride = 1026;
    static constexpr int kPen = 1016;
    static constexpr int kPenGroup = 1027;
    static constexpr int kTakeFrom = 1058;
    static constexpr int kApply = 1059;
    static constexpr int kOk = 2570;
    // What DoModal gives for "&Take from" and "Appl&y".
    static constexpr int kTakeFromResult = 2;
    static constexpr int kApplyResult = 3;

    CHatchSolidFillDlg(const char* message, tHatchSettings& settings, CWnd* parent = nullptr,
                       tCadView* window = nullptr);
    ~CHatchSolidFillDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    void LoadControls();
    void ShowMode(bool hatch);
    void ShowPen();
    void ShowPenEnabled();
    void ReadControls();
    void Finish(int result);
    void PreviewPatterns();

    std::string m_message;
    tHatchSettings& m_caller;
    tHatchSettings m_settings;
    tCadView* m_window;
    std::int32_t m_lowest = kHatchPatternBits;
    std::int32_t m_highest = kHatchPatternBits;  // one past the last pattern
    std::unique_ptr<CColourButton> m_colour;
    std::unique_ptr<CColourButton> m_pen;
    std::unique_ptr<CFloatEdit> m_scale;
    std::unique_ptr<CFloatEdit> m_angle;
};

class CAD_EXPORT CHatchApply : public CDialog {
public:
    static constexpr int IDD = 113;
    static constexpr int kAll = 101;
    static constexpr int kStyle = 1033;
    static constexpr int kPen = 1029;
    static constexpr int kScale = 1061;
    static constexpr int kAngle = 1062;

    // Ticks all five flags.
    explicit CHatchApply(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

    // Sets all five flags.
    static void OnSelectAll();
    // The "&All" flag; the other four are the apply command's.
    static bool& AllFlag();

private:
    void FlagsToBoxes();
    void BoxesToFlags();
};

// The hatch dialog as the hatch commands run it: 0 accepted, -1 otherwise
// ("&Take from" shows the dialog again with the picked hatch's attributes,
// "Appl&y" applies the record to the selected hatches). Without a CAD window
// 0 at once, the record unchanged.
CAD_EXPORT std::int16_t cadRunHatchDialog(tCadEngine& engine, const char* message, tHatchSettings& settings);
// Makes both dialogs the ones of the hatch commands.
CAD_EXPORT void cadRegisterHatchDialogs();
