#pragma once
// "Node Details": one node's chainage, invert levels, type and manhole
// name, with the grades of the pipes either side and the deflection between
// them. Editing a grade moves the node; the node takes the fields only on OK.

#include <memory>

#include "shell/dialog_fields.h"

struct PIPE_NODE;

class CPipeNodeDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 155;
    static constexpr int kChainage = 1243, kInvertIn = 1112, kInvertOutLabel = 1410, kInvertOut = 1113,
                         kInSlope = 1713, kOutSlope = 1714, kDeflection = 1750, kBend = 1244, kManhole = 1245,
                         kNameLabel = 1429, kName = 1246;

    // current: the node edited, written on OK; row: its row in the sheet.
    CPipeNodeDlg(CWnd* parent, PIPE_NODE& current, const PIPE_NODE& previous, const PIPE_NODE& next, int row);
    ~CPipeNodeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Fields;
    void ReadFields();
    void ShowFields();
    void ShowTypeFields();
    void SlopeLeft(int id);

    std::unique_ptr<Fields> m_fields;
    PIPE_NODE& m_current;
    int m_row;
    bool m_initialising = true;
    double m_focusInSlope = 0.0;
    double m_focusOutSlope = 0.0;
};
