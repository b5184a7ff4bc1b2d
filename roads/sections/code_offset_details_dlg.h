#pragma once
// The section wizard's details page of point removal ("Section Point
// Deletion") and point transfer ("Section Point Transfer"): the run of
// points between two offsets or between two point location codes, the pair
// of the chosen mode enabled. It reloads [Vazuv] Process of the project each
// time it is shown; Finish and OK write the chosen pair back with the other
// pair as it was.

#include <memory>

#include "platform/ui/property_sheet.h"

class CCodeOffsetDetailsDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 116;
    static constexpr int kOffsetLabel = 1387, kLeftOffset = 1078, kRightOffset = 1079, kCodeLabel = 1388,
                         kLeftCode = 1076, kRightCode = 1077;

    // For the wizard's operation as the page is made: removal or transfer.
    CCodeOffsetDetailsDlg();
    ~CCodeOffsetDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnSetActive() override;
    // Back to the process page.
    LRESULT OnWizardBack() override;
    // FALSE keeps the page when an edit's value was out of range.
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    bool StorePage();
    bool Transfer() const { return m_transfer; }

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    bool m_transfer;
};

// [Vazuv] Process of the project into the record's offset and code limits
// (0, 0, -1 and 1 when missing), and the record's back into it.
void LoadSectionLimitSettings();
void StoreSectionLimitSettings();
