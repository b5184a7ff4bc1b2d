#pragma once
// "Survey Point Entry": points typed one after another, the entry
// constants added to their coordinates and height, each added as a new
// point (also beside a point of the same name) and listed.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CEnterPointDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 113;
    static constexpr int kName = 1113, kSurface = 1005;
    static constexpr int kY = 1038, kX = 1039, kHeight = 1040;
    static constexpr int kYLabel = 1322, kXLabel = 1323, kHeightLabel = 1324;

    // Works on the entry name and constants of the listing commands' state.
    explicit CEnterPointDlg(CWnd* parent);
    ~CEnterPointDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
