#pragma once
// "Common Points": pairs of points known in the old and the new system, each
// added to the transformation's fit as it is typed, with the fit's scale,
// swing and change of scale so far and each pair's residual. OK takes the
// pairs once there are three.

#include <memory>
#include <vector>

#include "core/ui_list.h"
#include "survey/entry/survey_dialog.h"

class CListBox;

// One pair as the dialog lists it.
class CommonPointsEle : public UI_ELEMENT {
public:
    CommonPointsEle(const char* oldName, const char* newName, unsigned oldPoint);

    char oldName[17] = "";
    char newName[17] = "";
    // The old-system point's reference in the point database.
    unsigned oldPoint = 0;
};

class CTransformCommonDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 157;
    static constexpr int kOldName = 1159, kNewName = 1004, kAdd = 1117, kList = 1442, kRemove = 1212;
    static constexpr int kCount = 1360, kScale = 1361, kSwing = 1362, kPercentage = 1363;
    // A fit needs three pairs before it transforms points.
    static constexpr int kLeastPairs = 3;

    // transform: the fit, empty or not, that the pairs go into; capacity:
    // how many pairs the caller keeps.
    CTransformCommonDlg(CWnd* parent, void* transform, int capacity);
    ~CTransformCommonDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The old-system points of the pairs in list order, as OK took them.
    const std::vector<unsigned>& OldPoints() const { return m_oldPoints; }

private:
    CListBox& List() const;
    CommonPointsEle* Pair(int index) const;
    void OnAdd();
    void OnRemove();
    bool AddPair(const char* oldName, const char* newName);
    void Refresh();
    void ShowStatistics();
    void FillList();
    void ReturnToOldName();

    void* m_transform;
    int m_capacity;
    UI_LIST m_pairs;
    std::vector<unsigned> m_oldPoints;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
