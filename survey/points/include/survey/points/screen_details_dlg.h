#pragma once
// "Screen Details": the distance within which two points are screened and,
// for the automatic screening, what is done with each pair: one of them
// deleted (its lines moved to the other when asked) or the neighbours set
// onto the examined point. The manual screening asks the distance alone.

#include <memory>

#include "survey/entry/survey_dialog.h"

struct tScreenChoice {
    double radius = 0.5;
    bool setSame = false;
    bool retainLines = false;
};

class CScreenDetailsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 144;
    static constexpr int kDistance = 1069, kActionLabel = 1347, kDeletePoint = 1387, kSetSame = 1388,
                         kRetainLines = 1219;

    // automatic: the actions are offered (off for the manual screening).
    CScreenDetailsDlg(CWnd* parent, bool automatic, double radius);
    ~CScreenDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

    // As OK took it.
    const tScreenChoice& Choice() const { return m_choice; }

private:
    void EnableRetainLines();

    bool m_automatic;
    tScreenChoice m_choice;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
