#pragma once
// "Manual Details": one pair of near points of a manual screening, the user
// choosing what happens to which of them. Each of its three buttons takes
// the action and the point whose radio button is checked and closes the
// dialog with OK; Cancel ends the screening.

#include <string>

#include "survey/entry/survey_dialog.h"

class CManualDetailsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 153;
    static constexpr int kFirstPoint = 1240, kSecondPoint = 1241, kDistance = 1242, kSkip = 1243,
                         kDelete = 1244, kZeroHeight = 1245;
    // The actions, as the screening reads them.
    static constexpr int kActionSkip = 1, kActionDelete = 2, kActionZeroHeight = 3;

    // The pair by their point references.
    CManualDetailsDlg(CWnd* parent, unsigned firstPoint, unsigned secondPoint);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // What the button pressed asked for, and on which point: 1 the first of
    // the pair, 2 the second. Both 0 until a button was pressed.
    int Action() const { return m_action; }
    int ChosenPoint() const { return m_chosenPoint; }

private:
    void Choose(int action);

    unsigned m_firstPoint;
    unsigned m_secondPoint;
    int m_action = 0;
    int m_chosenPoint = 0;
};
