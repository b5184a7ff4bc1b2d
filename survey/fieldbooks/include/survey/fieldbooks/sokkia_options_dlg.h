#pragma once
// "Sokkia Import Options": how the Sokkia SDR reader takes a download,
// asked before each such file is read. The options keep their values while
// the library is loaded, both off at its start, and are stored nowhere.

#include "survey/entry/survey_dialog.h"

struct SokkiaOptions {
    // The measured point's description is its name.
    int descriptionAsName = 0;
    // Each directly measured coordinate record is listed in the output window.
    int listCoordinates = 0;
};

SokkiaOptions& surveySokkiaOptions();

class CSokkiaOptionsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 196;
    static constexpr int kDescription = 1432, kCoordinates = 1433;

    explicit CSokkiaOptionsDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    // Both check states become the options.
    void OnOK() override;
};

// Shows "Sokkia Import Options": 1 on OK, 0 with Cancel (the options as
// they were).
int surveySokkiaOptionsDialog();
