#pragma once
// The "Save  Settings" dialog: the automatic backup interval and folder and
// the store options of section [Storedef].

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/drg_store.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CAutoSaveDlg : public CDialog {
public:
    static constexpr int IDD = 161;
    static constexpr int kBackupOn = 101;
    static constexpr int kMinutes = 102;
    static constexpr int kAskBackup = 103;
    static constexpr int kReferencePrompt = 104;
    static constexpr int kAutoGeom = 105;
    static constexpr int kUseDom = 106;
    static constexpr int kBackupPath = 107;
    static constexpr int kDomAllSave = 2584;
    static constexpr int kBrowse = 3;

    CAutoSaveDlg(tAutoSaveSettings& settings, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    void EnableDependents();

    tAutoSaveSettings& m_settings;
};

// Verb AUTOSAVEDLG: the dialog over the engine's window on the library's
// options, which are written to CAD.INI when it ends with OK. 0, or -1 when
// it is cancelled.
CAD_EXPORT std::int32_t cadAutoSaveDialogCommand(tDrawingDocument& engine);
