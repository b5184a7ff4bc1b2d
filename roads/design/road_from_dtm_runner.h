#pragma once
// The runner of the road-from-terrain dialog, which the rehabilitation
// command shows over the main frame.

struct RoadFromDTMSelections;
class CRoadFromDTM;

// "Extract road data from DTM" over extraction, which OK fills with the
// offsets and accuracies; selections are cleared first and take the boxes'
// states on OK.
void DisplayRoadFromDTMDlg(RoadFromDTMSelections& selections, CRoadFromDTM& extraction);
