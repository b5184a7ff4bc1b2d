#pragma once
// The sight distance check: from each check position a sight line to the
// object the sight distance ahead, both ways along the road, and the
// stretches from which the object is hidden kept as envelope runs.

#include <string>

#include "core/ui_list.h"
#include "horizontal/road_elements.h"
#include "shell/sight_settings.h"

struct CHGBASE;
class SightRoad;

// The project's "SightDist" line read as the check reads it; none gives
// a fresh project's line.
SightDistSettings ParseSightSettings(const char* line);

// The check interval from the horizontal alignment's coordination
// intervals; below 1 m it counts as 10 m (below is then set), as a step of
// 0 would never move and no multiple of it exists.
int SightCheckInterval(bool* below = nullptr);

class CSightDistance {
public:
    CSightDistance();
    ~CSightDistance();
    CSightDistance(const CSightDistance&) = delete;
    CSightDistance& operator=(const CSightDistance&) = delete;

    // The lists taken when no display holds them, the settings read and
    // the road's carriageways: what the settings dialog is shown with.
    void Prepare();
    void LoadSettings();
    int Dual() const { return m_dual; }
    // The check once its settings are taken: the road opened (a road
    // function running asked to end when the check owns the lists), the
    // listing, the envelopes, the CAD lines when asked for, and the lists
    // handed to the vertical alignment when it is to show them.
    void RunChecked();
    SightDistSettings& Settings() { return *m_settings; }
    void SetDual(int dual) { m_dual = dual; }
    void SetInterval(int interval) { m_interval = interval; }
    // Creates both envelope lists (the road state's left for ascending,
    // right for descending) when neither exists; the object then frees them.
    void TakeLists();

    // The listing's heading, the interval's fallback told.
    void ListHeading(bool intervalBelow);
    int PlacePoint(const CHGBASE& chainage, double offset, double height, short layer, double result[3],
                   int median);
    void ScanEnvelopes(short batterLayer, double sightDistance, double eyeHeight, double eyeOffset,
                       double objectHeight, double objectOffset);
    int BlockedBetweenSections(UI_LIST* previous, UI_LIST* current, const double eye[3],
                               const double object[3]) const;
    void DrawEnvelopes();

    // The sight profile: the settings asked for in the profile's mode, the
    // road's work files opened afresh and the check interval taken; 0 when
    // the user cancelled.
    int PrepareProfile();
    // The eye, the object and the check interval, as the check lists them.
    void ReportSettings();
    // The harmonic mean visibility of a chainage range, listed; -1 after an
    // error or Escape.
    double SightProfile(double first, double last);
    // From each position on the measurement interval, how far ahead (in
    // steps of the check interval) the object stays in sight both ways,
    // appended to result (the distance in the group field); their harmonic
    // mean, 0 when any is 0, or -1.
    double HarmonicMeanVisibility(UI_LIST* result, double first, double last, int interval, short batterLayer,
                                  double eyeHeight, double eyeOffset, double objectHeight, double objectOffset);
    // 1 when the object at the target is seen from the position and the
    // other way round; else 0 with failure 1 or 2 (horizontal or vertical,
    // ascending), -1 or -2 (descending), 0 when the road's data fails.
    int IsVisible(const CHGBASE& position, const CHGBASE& target, short batterLayer, double eyeHeight,
                  double eyeOffset, double objectHeight, double objectOffset, int median, short& failure);

private:
    int MedianCode() const;
    SightDistSettings* m_settings;
    // The road a profile run reads, for its visibility tests; not owned.
    SightRoad* m_road = nullptr;
    bool m_intervalBelow = false;
    int m_interval = 10;
    int m_dual = 0;
    int m_ownsLists = 0;
};
