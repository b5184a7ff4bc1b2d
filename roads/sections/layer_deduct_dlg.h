#pragma once
// "Layer Deduction": the section wizard's details page of layer deduction.
// The crossfall offsets, the cutoffs (offsets, or point codes with their
// extensions), the layer's depth and the two batter snips, over a picture of
// a layer under the surface. Each time it is shown it reloads [Vazuv]
// LayerDeduct and Process of the project; Finish writes them back.

#include <memory>

#include "platform/ui/property_sheet.h"

class CLayerDeductDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 145;
    static constexpr int kPictureId = 316;
    static constexpr int kPicture = 1423;
    static constexpr int kLeftCrossfall = 1211, kRightCrossfall = 1212;
    static constexpr int kOffsetsLabel = 1387, kLeftOffset = 1032, kRightOffset = 1033;
    static constexpr int kCodesLabel = 1388, kLeftCode = 1030, kRightCode = 1031;
    static constexpr int kExtendLabel = 1422, kLeftExtension = 1213, kRightExtension = 1214;
    static constexpr int kDepth = 1034, kSnipFill = 1215, kSnipCut = 1216;

    CLayerDeductDlg();
    ~CLayerDeductDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Back to the process page.
    LRESULT OnWizardBack() override;
    // The fields into the record and the settings; FALSE keeps the page when
    // a value was out of its range.
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

// [Vazuv] LayerDeduct and Process of the project into the record.
void LoadLayerDeductSettings();
// The record's layer deduction values and limits into [Vazuv] LayerDeduct,
// then Process.
void SaveLayerDeductSettings();
// The page's picture as a bitmap resource (once).
void RegisterLayerDeductPicture();
