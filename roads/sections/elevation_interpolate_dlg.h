#pragma once
// "Elevation Interpolation": the section wizard's details page of elevation
// interpolation. A list of up to twenty offsets (or point location codes)
// built from an edit with Add, Remove and Clear List, or the whole store
// layer's section levelled again in their place. Each time it is shown it
// reloads [Vazuv] InterpOff and InterpLayer of the project and lists the
// entries sorted; Finish writes them back, in the order entered.

#include <memory>

#include "platform/ui/property_sheet.h"

class CElevationInterpolateDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 121;
    static constexpr int kValueLabel = 1585, kValue = 1038, kAdd = 1676, kRemove = 1677, kClearList = 1678,
                         kOffsetList = 1675, kHeightWholeLayer = 1845;

    CElevationInterpolateDlg();
    ~CElevationInterpolateDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Back to the process page.
    LRESULT OnWizardBack() override;
    // The list (or the edit's single value) into the record and the
    // settings; FALSE keeps the page when the edit's value was out of range.
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void OnAdd();
    void OnRemove();
    void OnClearList();
    void EnableListControls();
    void FocusValue();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

// [Vazuv] InterpOff (fields 1 to 20, a missing one unused) and InterpLayer
// of the project into the record.
void LoadInterpolationSettings();
