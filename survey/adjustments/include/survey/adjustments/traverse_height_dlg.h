#pragma once
// "Traverse Heighting": the starting station and the points of a height
// traverse with the height difference from each point to the one before,
// listed in the order typed. OK takes the listed points, as many as the
// caller's table holds after its starting station.

#include <memory>
#include <vector>

#include "survey/adjustments/adjustment_records.h"
#include "survey/entry/survey_dialog.h"

class CListBox;

class CTraverseHeightDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 160;
    static constexpr int kStart = 1159, kPoint = 1004, kDifference = 1072;
    static constexpr int kAdd = 1117, kList = 1195, kDelete = 1186;

    // capacity: the entries of the caller's table, the starting station's
    // among them.
    CTraverseHeightDlg(CWnd* parent, int capacity);
    ~CTraverseHeightDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // After OK: the starting station, then the points taken from the list.
    const std::vector<TraverseHeightEntry>& Entries() const { return m_entries; }

private:
    CListBox& List() const;
    void OnAdd();
    void OnDelete();
    void EnableListButtons();
    void ReturnToPoint();

    int m_capacity;
    std::vector<TraverseHeightEntry> m_entries;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
