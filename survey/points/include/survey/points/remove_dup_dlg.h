#pragma once
// "Duplicate Point Removal": whether heights take part in finding duplicate
// points, whether a removed point's lines go to the point it repeats, and
// whether the removal is limited by the point filter and to a fence of the
// project. The chosen fence is shown in the CAD window exactly while it is
// chosen in the dialog.

#include <memory>
#include <string>

#include "core/geometry_records.h"
#include "platform/win/array.h"
#include "survey/entry/survey_dialog.h"

struct tDuplicateChoice {
    bool useHeight = false;
    bool retainLines = false;
    bool useFilter = false;
    // The fence chosen (empty without one) and, with it, its polygon.
    bool useFence = false;
    std::string fenceName;
    CArray<PNT_2D_record> fence;
};

class CRemoveDupDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 185;
    static constexpr int kUseHeight = 1408, kRetainLines = 1219, kUseFilter = 1053, kUseFence = 1306,
                         kFence = 1305;

    // fenceName: the fence last chosen, selected again when the project still
    // has it.
    CRemoveDupDlg(CWnd* parent, const std::string& fenceName);
    ~CRemoveDupDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    // As OK took it.
    const tDuplicateChoice& Choice() const { return m_choice; }
    // Whether the chosen fence is drawn in the CAD window now.
    bool FenceShown() const { return m_fenceShown; }

private:
    std::string SelectedFence();
    void ShowSelectedFence();
    void HideFence();

    tDuplicateChoice m_choice;
    bool m_fenceShown = false;
    CArray<PNT_2D_record> m_shown;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
