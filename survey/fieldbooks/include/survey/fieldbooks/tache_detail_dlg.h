#pragma once
// "Tache File": the kind of file a tacheometry book is loaded from, the
// book's own first each time it opens.

#include "survey/entry/survey_dialog.h"

class CTacheDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 153;
    // The buttons in the order of the file formats they choose (0 to 6).
    static constexpr int kOwn = 1352, kLogger = 1353, kBookerKelvar = 1354, kBookerOsmend = 1355, kWild = 1356,
                         kGeodos = 1357, kSdr = 1358;

    explicit CTacheDetailDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After OK: the chosen file format (TacheFileFormat).
    int Format() const { return m_format; }

private:
    int m_format = 0;
};

// Shows "Tache File"; on OK the tacheometry book's file format becomes the
// one chosen and 1 is returned, else 0 with the format as it was.
int surveyTacheDetailDialog();
