#pragma once
// "Export to MOSS\MX Vazuv": the HALGN, VERAT and GENIO strings files the
// MOSS export writes, the point IDs whose strings it writes and the road
// layer they come from, started from and stored on OK in the project's
// [MossExport] HorFile, VerFile, StrFile, IDs and Surf.

#include <memory>

#include "shell/dialog_fields.h"

class CRoadExportMoss : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 275;
    static constexpr int kHorizontal = 1001, kHorizontalBrowse = 1002, kVertical = 1003,
                         kVerticalBrowse = 1004, kStrings = 1005, kStringsBrowse = 1006, kId = 1007,
                         kIds = 1008, kAdd = 1009, kRemove = 1010, kClear = 1011, kLayer = 1012;

    explicit CRoadExportMoss(CWnd* parent);
    ~CRoadExportMoss() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void AddId();
    // The ID edit focused, its text selected.
    void FocusId();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
