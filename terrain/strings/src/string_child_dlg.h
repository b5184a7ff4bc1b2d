#pragma once
// "Create Child String": the parent string, the child's name and how its
// vertices derive from the parent's (one of six offset calculations, or a
// bank graded down to a surface). A master without children first gets its
// family's chainage string, from which the child is then derived.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

struct StringSettings;

class CCreateChildStringDlg : public CDialog {
public:
    static constexpr int kResourceId = 10062;
    static constexpr int kParent = 10312, kIntervalLabel = 10329, kInterval = 1091, kChild = 10318, kType = 10414,
                         kSettings = 10427, kSurfaceLabel = 10321, kSurface = 9013, kCutLabel = 10327,
                         kCut = 1089, kFillLabel = 10328, kFill = 1090, kSearchLabel = 10310, kSearch = 1092,
                         kLabelA = 10326, kValueA = 10313, kLabelB = 10320, kOffsetB = 10319,
                         kElevationB = 10426, kTypeNote = 10430;
    static constexpr int kTypes = 6;

    // settings is shown, and on OK changed and written to the job's [Banks]
    // and [TerrainStrings] FixedBanks.
    CCreateChildStringDlg(CWnd* parent, StringSettings& settings);
    ~CCreateChildStringDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnSelChangeParent();
    void OnSelChangeType();

private:
    void MoveValueRowsIntoSettings();
    bool NameTakenInFamily(const std::string& child, const std::string& parent) const;
    void MakeChainageString(const std::string& master, const std::string& chainageName);

    StringSettings& m_settings;
    bool m_masterChosen = false, m_masterChildless = false;
    std::string m_master;  // of the family chosen
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
