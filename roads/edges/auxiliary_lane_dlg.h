#pragma once
// "Add Auxiliary Lane": a lane with a taper in, a full width and a taper
// out added to the open edge sheets at the chainages given or typed, with
// the templates chosen for its three parts; with the speed profile's
// climbing lanes ("Add Climbing lanes") each lane at its own chainages.
// Its settings are kept in [AuxiliaryLane] of the road's design file.

#include <memory>

#include "platform/ui/dialog.h"

class CSpreadFrame;
class UI_LIST;

class CAuxiliaryLaneDlg : public CDialog {
public:
    static constexpr int kResourceId = 327;
    static constexpr int kLaneWidth = 1847, kTaperIn = 1919, kTaperOut = 1922, kStart = 1920, kEnd = 1921,
                         kPicture = 331, kTaperInTemplate = 1923, kLaneTemplate = 1924,
                         kTaperOutTemplate = 1926, kLeftLane = 1947, kRightLane = 1948, kShoulderSide = 1925,
                         kMedianSide = 1927;

    // climbingLanes: Coord elements (0, start, end), or null. A chainage of
    // -2147483647 is none given; the smaller one is the start. side: 0 none
    // given, negative left, positive right; on a dual road 1 the median side
    // and above 1 the shoulder side.
    CAuxiliaryLaneDlg(int dual, CSpreadFrame* sheets, CWnd* parent, UI_LIST* climbingLanes, double chainage1,
                      double chainage2, int side);
    ~CAuxiliaryLaneDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    void ShowSide(bool median);
    // The lane from a to d into the sheets; false when they have no room.
    bool AddLane(double width, double a, double b, double c, double d);
    void StoreSettings(double width, double taperIn, double taperOut, double start, double end);

    std::unique_ptr<Fields> m_fields;
    int m_dual;
    CSpreadFrame* m_sheets;
    UI_LIST* m_climbingLanes;
    double m_start;
    double m_end;
    int m_side;
};
