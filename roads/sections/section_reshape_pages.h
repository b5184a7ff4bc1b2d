#pragma once
// The wizard's details pages of absolute change ("Absolute Change", page 2),
// expand/shrink ("Expand/Shrink", page 1) and box deduction ("Layerwork Box
// Deduction", page 3). Each reloads its settings when shown and writes them
// back on Finish; Back returns to the process page.

#include <memory>

#include "platform/ui/property_sheet.h"

class CChangeDetailsDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 114;
    static constexpr int kPictureId = 314;
    static constexpr int kAddConstant = 1068, kSetValue = 1069, kToOffset = 1070, kToElevation = 1071,
                         kStartLabel = 1385, kEndLabel = 1383, kStartValue = 1019, kEndValue = 1020,
                         kOffsetLabel = 1387, kLeftOffset = 1032, kRightOffset = 1033, kCodeLabel = 1388,
                         kLeftCode = 1030, kRightCode = 1031, kPicture = 1500;

    CChangeDetailsDlg();
    ~CChangeDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CExpandShrinkDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 122;
    static constexpr int kPictureId = 309;
    static constexpr int kTarget = 1098, kStartLabel = 1385, kEndLabel = 1383, kStartValue = 1019,
                         kEndValue = 1020, kWithinRadius = 1103, kRadius = 1086, kMoveLeft = 1099,
                         kMoveRight = 1100, kOnGrade = 1101, kHorizontally = 1102, kPicture = 1500;

    CExpandShrinkDlg();
    ~CExpandShrinkDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

class CBoxDeductDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 106;
    static constexpr int kPictureId = 312;
    static constexpr int kOffsetLabel = 1387, kLeftOffset = 1032, kRightOffset = 1033, kCodeLabel = 1388,
                         kLeftCode = 1030, kRightCode = 1031, kDepth = 1034, kLeftBatter = 1035,
                         kRightBatter = 1036, kIncludeOutside = 1037, kPicture = 1500;

    CBoxDeductDlg();
    ~CBoxDeductDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

// The settings of the three pages into the wizard's record and back:
// [Vazuv] Constant, ExpandShrink, BoxDeduct and the shared Process limits of
// the project.
void LoadChangeSettings();
void StoreChangeSettings();
void LoadExpandShrinkSettings();
void StoreExpandShrinkSettings();
void LoadBoxDeductSettings();
void StoreBoxDeductSettings();

// The three pictures registered as bitmap resources (once).
void RegisterReshapePictures();
