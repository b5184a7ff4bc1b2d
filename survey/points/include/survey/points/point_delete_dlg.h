#pragma once
// "Single Point Deletion": a point found by name, its values shown, and
// deleted with its lines on "&Delete" (no question asked); the dialog stays
// open for the next name.

#include <cstdint>
#include <memory>

#include "database/points/survey_coord.h"
#include "survey/entry/survey_dialog.h"

class CPointDeleteDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 140;
    static constexpr int kName = 1113, kFind = 1187, kDelete = 1186;
    static constexpr int kFoundName = 1299, kFoundY = 1300, kFoundX = 1301, kFoundHeight = 1302,
                         kFoundSurface = 1303;
    static constexpr int kYLabel = 1322, kXLabel = 1323, kHeightLabel = 1324;

    explicit CPointDeleteDlg(CWnd* parent);
    ~CPointDeleteDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Enter finds the name typed; the dialog ends with "Close" alone.
    void OnOK() override;

private:
    void OnFind();
    void OnDelete();
    void ShowFound(bool found);

    SURVCOORD m_found{};
    std::uint32_t m_ref = 0;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
