#pragma once
// The speed profile wizard. Its first page takes the vehicle, the range and
// the lane travelled and runs the vehicle along the design levels; its
// second shows the run as a graph and a table, suggests climbing lanes where
// the speed falls too low, prints it all, and on Finish hands the ticked
// lanes to the caller.

#include <memory>
#include <optional>
#include <vector>

#include "core/ui_list.h"
#include "platform/ui/property_sheet.h"
#include "vertical/speed_profile.h"

class CGraph;
class CGridWindow;

class CSpeedProfileDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 332;
    static constexpr int kStartChg = 1744, kEndChg = 1730, kInitialSpeed = 1931, kSpeedReduction = 1932,
                         kOperatingSpeed = 1935, kPower = 1933, kWeight = 1934, kFrontalArea = 1937,
                         kCarriageway = 1941, kCarriagewayLabel = 1945, kDriveLeft = 1949, kDriveRight = 1950,
                         kPicture = 1740;
    // The bitmap resources of the traffic direction.
    static constexpr int kLeftPicture = 335, kRightPicture = 336;

    // profile: the sheet's list the run fills (Coord: chainage, speed, grade).
    CSpeedProfileDlg(UI_LIST* profile, bool dual);
    ~CSpeedProfileDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Stores the settings and runs the vehicle; -1 keeps the page.
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // The picture the direction shows: kLeftPicture or kRightPicture.
    int ShownPicture() const;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    UI_LIST* m_profile;
    bool m_dual;
};

class CSpeedProfileOutputDlg : public CPropertyPage {
public:
    static constexpr int kResourceId = 334;
    static constexpr int kLaneGrid = 1942, kProfileGrid = 1943, kGraphFrame = 1944, kPrint = 1099,
                         kNoArray = 1142;
    static constexpr long kLaneRows = 100;
    static constexpr int kAddColumn = 1, kFromColumn = 2, kToColumn = 3;

    // lanes: the caller's list Finish fills (Coord: 0, lower, higher chainage).
    CSpeedProfileOutputDlg(UI_LIST* profile, UI_LIST* lanes);
    ~CSpeedProfileOutputDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnDestroy() override;

    void FillProfileGrid();
    void SuggestLanes();
    void DrawProfileGraph();
    void OnPrint();

    CGraph* Graph() const { return m_graph.get(); }
    CGridWindow* ProfileGrid() const { return m_profileGrid.get(); }
    CGridWindow* LaneGrid() const { return m_laneGrid.get(); }

private:
    std::vector<SpeedProfilePoint> Points() const;
    // The lane grid's rows as the user left them, up to the first without
    // either chainage.
    std::vector<SpeedLaneRow> LaneRows() const;

    std::unique_ptr<CGraph> m_graph;
    std::unique_ptr<CGridWindow> m_profileGrid;
    std::unique_ptr<CGridWindow> m_laneGrid;
    UI_LIST* m_profile;
    UI_LIST* m_lanes;
    double m_minimumSpeed = 80.0;
};

class CSpeedProfileSheet : public CPropertySheet {
public:
    // lanes: the caller's, filled on Finish; the profile is the sheet's own.
    CSpeedProfileSheet(CWnd* parent, UI_LIST* lanes);
    ~CSpeedProfileSheet() override;

    UI_LIST& Profile() { return m_profile; }
    CSpeedProfileDlg& InputPage() { return m_input; }
    CSpeedProfileOutputDlg& OutputPage() { return m_output; }

private:
    UI_LIST m_profile;
    bool m_dual;
    CSpeedProfileDlg m_input;
    CSpeedProfileOutputDlg m_output;
};

// The pictures of the traffic direction as bitmap resources, registered
// once.
void RegisterSpeedProfilePictures();

// What takes the climbing lanes the user applies: the edge module, a later
// one, sets it when the library loads; without it they go nowhere.
using ClimbingLanesApplier = void (*)(UI_LIST* lanes);
void roadSetClimbingLanesApplier(ClimbingLanesApplier apply);

// The wizard run over the open road; 1 when it finished with climbing lanes
// in the list and the user applies them to the edge levels, else 0.
int DisplaySpeedProfileWizard(UI_LIST* climbingLanes);
