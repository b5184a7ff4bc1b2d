#pragma once
// "Section Process": the wizard's first page, what the seven section
// operations share (range, process and store layers, details by offset or
// by point code, each chainage on its own or the whole range, the surface
// action, verification). It reloads its settings each time it is shown and
// writes them back on Next and Finish.

#include <memory>

#include "platform/ui/property_sheet.h"

class CProcessDetailsDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 159;
    static constexpr int kStartChainage = 1019, kStopChainage = 1020, kProcessLayer = 1028, kStoreToLayer = 1010,
                         kStoreLayer = 1254, kByOffset = 1446, kByCode = 1447, kIndividually = 1256,
                         kWholeRange = 1257, kAddPoints = 1448, kOverwrite = 1449, kMerge = 1450,
                         kVerifySave = 1260;

    CProcessDetailsDlg();
    ~CProcessDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Stores the page and goes to the operation's details page.
    LRESULT OnWizardNext() override;
    // Stores the page; the wizard ends.
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The controls into the record and the settings; false when an edit had
    // to be put back into its range (the page then stays).
    bool StorePage();
    void EnableStoreControls();
    void ShowNextOrFinish(bool wholeRange);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

// The settings of the process page into the record: [Vazuv] BaseSurf,
// WorkSurf and ManipSwitch of the project, Range of the road design file.
void LoadSectionProcessSettings();
// The record's values into those settings.
void StoreSectionProcessSettings();
