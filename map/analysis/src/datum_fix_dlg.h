#pragma once
// "Fix Datum": the project's central meridian and datum as they stand, and
// the ones its coordinates should have been loaded with.

#include <memory>

#include "map/database/map_dialog.h"

class CIntEdit;

class CDatumFixDlg : public CMapDialog {
public:
    static constexpr int IDD = 130;
    static constexpr int kCurrentLo = 3071, kNewLo = 3072, kNewDatum = 3074, kCurrentDatum = 3075;
    static constexpr int kLowestLo = -89, kHighestLo = 89;

    explicit CDatumFixDlg(CWnd* parent);
    ~CDatumFixDlg() override;

    BOOL OnInitDialog() override;
    // Ends as cancelled, after telling so, when neither value changed.
    void OnOK() override;

    // Datum numbers count from 1: datum N is entry N - 1 of the list.
    int m_currentLo = 19;
    int m_currentDatum = 186;
    int m_newLo = 19;
    int m_newDatum = 186;

private:
    std::unique_ptr<CIntEdit> m_newLoEdit;
};
