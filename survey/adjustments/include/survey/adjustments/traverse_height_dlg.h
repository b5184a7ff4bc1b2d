#pragma once
// "Traverse Heighting": the starting station and the points of a height
// traverse with the height difference from each point to the one before,
// listed in the order typed. OK takes the listed points, as many as the
// caller's table holds after its starting station.

#include <vector>

#include "survey/adjustments/adjustment_records.h"
#include "survey/adjustments/height_difference_list_dlg.h"

class CTraverseHeightDlg : public CHeightDifferenceListDlg {
public:
    static constexpr int kResourceId = 160;
    static constexpr int kStart = kFirst, kPoint = kStation;

    // capacity: the entries of the caller's table, the starting station's
    // among them.
    CTraverseHeightDlg(CWnd* parent, int capacity);

    void OnOK() override;

    // After OK: the starting station, then the points taken from the list.
    const std::vector<TraverseHeightEntry>& Entries() const { return m_entries; }

private:
    std::optional<std::string> ListedName(const char* typed) override;

    int m_capacity;
    std::vector<TraverseHeightEntry> m_entries;
};
