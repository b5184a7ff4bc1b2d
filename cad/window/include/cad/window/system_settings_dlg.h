#pragma once
// The "System Settings" dialog of the verb SYSTEMDEF: a property sheet, held
// in the dialog, whose "Defaults" page edits the program-wide switches of
// CAD.INI (tSystemSettings) and the login question of the paths object.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/system_settings.h"
#include "cad/window/tiled_bitmaps_page.h"
#include "platform/ui/property_sheet.h"

class CIntEdit;
class tCadEngine;

// Template 101 "Defaults". Shows the values when made; the dialog takes them
// on its OK.
class CAD_EXPORT CSystemDefaultPage : public CPropertyPage {
public:
    static constexpr int IDD = 101;
    static constexpr int kAskLogon = 1001;
    static constexpr int kWriteLog = 1002;
    static constexpr int kNewWindow = 1003;
    static constexpr int kCompileMacros = 1004;
    static constexpr int kCompatible16Bit = 1005;
    static constexpr int kEditor = 1006;
    static constexpr int kZoomOutFactor = 1017;
    static constexpr int kDoneButton = 1051;
    static constexpr int kMaxSecondsHatch = 1063;
    static constexpr int kMouseToDefault = 2588;
    static constexpr int kOpenCopy = 2635;
    static constexpr int kRedrawByLayer = 2651;
    static constexpr int kVerifyOnSave = 2672;
    static constexpr int kDwgWizard = 2673;
    static constexpr int kSuppressMessages = 2674;
    static constexpr int kScaleWidth = 2709;
    static constexpr int kBrowse = 6018;

    CSystemDefaultPage();
    ~CSystemDefaultPage() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    bool WasShown() const { return m_shown; }
    // The controls' values into the page's copy (numbers out of range put
    // back into it, with a message) / the copy into the controls.
    void TakeControls();
    void ShowValues();
    // The page's copy into the settings and the paths object's login question.
    void StoreValues(tSystemSettings& settings, int& askLogin) const;

private:
    tSystemSettings m_values;
    int m_askLogin = 1;
    bool m_shown = false;
    std::unique_ptr<CIntEdit> m_zoomOut;
    std::unique_ptr<CIntEdit> m_maxSeconds;
};

// Template 129 "System Settings": OK, Cancel and the sheet of its pages where
// static 2514 lies.
class CAD_EXPORT CSystemSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 129;
    static constexpr int kSheetPlace = 2514;

    explicit CSystemSettingsDlg(CWnd* parent = nullptr);
    ~CSystemSettingsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    CSystemDefaultPage& DefaultPage() { return m_defaultPage; }
    CTiledBitmapsPage& TiledBitmapsPage() { return m_tiledPage; }

protected:
    // Script steps name the controls of the page shown, then the dialog's own.
    CWnd* ScriptItem(int id) const override;

private:
    CSystemDefaultPage m_defaultPage;
    CTiledBitmapsPage m_tiledPage;
    CPropertySheet m_sheet;
    SIZE m_leastSize{0, 0};
};

// SYSTEMDEF: the dialog over the CAD window, which has the focus again after it.
CAD_EXPORT std::int32_t cadSystemDefCommand(tCadEngine& engine);
