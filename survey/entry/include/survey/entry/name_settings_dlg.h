#pragma once
// "Point Type Details": whether each station of a network adjustment is free
// or fixed, one grid row per station, its "Free" cell turned over by a right
// click. OK numbers the free stations in row order and refuses statuses the
// adjustment cannot solve.

#include <memory>
#include <span>
#include <vector>

#include "survey/entry/survey_dialog.h"
#include "survey/entry/survey_records.h"

class CGridWindow;

class CNameSettingsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 175;
    static constexpr int kGrid = 1392;
    static constexpr int kNameColumn = 1, kFreeColumn = 2;

    CNameSettingsDlg(CWnd* parent, std::span<const ADJ_STATION> stations);
    ~CNameSettingsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // The stations as shown, with the free flags and indices OK gave them.
    const std::vector<ADJ_STATION>& Stations() const { return m_stations; }
    CGridWindow* Grid() const { return m_grid.get(); }

private:
    void OnCellRightClick(long row, int col);

    std::vector<ADJ_STATION> m_stations;
    std::unique_ptr<CGridWindow> m_grid;
};
