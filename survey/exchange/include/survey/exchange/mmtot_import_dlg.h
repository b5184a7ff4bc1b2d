#pragma once
// "ModelMaker TOT Import": a short preview of the model file under a column
// ruler, and the constants applied to each point imported ("Apply
// constants" opens them, their axis-named labels and "Add" or "Multiply").
// OK refuses a constant of 0 to multiply by; with "Save settings" checked it
// stores the constants, the add flag and the switch as [MMTotImport]
// Setting, else they hold for this import only.

#include <array>
#include <memory>
#include <string>

#include "platform/gdi/gdi_objects.h"
#include "survey/entry/survey_dialog.h"
#include "survey/exchange/ascii_layout.h"

class CNewMMTotDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 186;
    static constexpr int kPreview = 1036, kApplyConstants = 1055, kConstantY = 1056, kConstantX = 1057,
                         kConstantZ = 1058, kAdd = 1059, kMultiply = 1060, kSave = 1206, kYLabel = 1334,
                         kXLabel = 1335, kZLabel = 1343, kConstantsGroup = 1344;

    // Shows the file at path and options' constants; OK's values are Options().
    CNewMMTotDlg(CWnd* parent, const std::string& path, const ASCII_OPTIONS& options);
    ~CNewMMTotDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

    const ASCII_OPTIONS& Options() const { return m_options; }

private:
    // False when the file cannot be read.
    bool ShowPreview();

    std::string m_path;
    ASCII_OPTIONS m_options;
    CFont m_font;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// The runner: the destination surface from the project's [Terrain]
// BaseSurf (default 1), [MMTotImport] Setting "Y,X,height,add,apply"
// (default 0, 0, 0, 0, 0) into the import's options, then the dialog on
// the import's file. 1 on OK, the options then the dialog's; else 0.
int surveyMMTotImportDialog();
