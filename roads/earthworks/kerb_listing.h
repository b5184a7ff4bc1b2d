#pragma once
// The kerb quantities of a chainage range: every quantity line of each kerb
// the batter layer records at its four hinges, times the plan length the kerb
// runs from a square section to the next square one.

#include "core/ui_list.h"
#include "database/road/road_records.h"
#include "database/strings/xsection.h"

class COutputWnd;
class CKerbQuantity;

// The listing over start..stop into the report (none: nothing listed).
// kerbLibraries is emptied and read afresh; 0, without output, when the road
// lists no kerb libraries.
int roadListKerbQuantities(UI_LIST& kerbLibraries, double start, double stop, short batterLayer,
                           COutputWnd* report);

// The runs of the kerbs recorded at one square section (layer record and
// batter section at the chainage record's chainage) up to the next square
// chainage, added into quantities. A run whose next square section lies
// beyond stop adds nothing. Uses the open section file's cursor.
void roadAddKerbQuantities(UI_LIST& kerbLibraries, const CHGBASE& chainage, const LAYBASE& layer,
                           const XSECTION& section, double stop, short batterLayer, UI_LIST& quantities);

// The plan distance between the two hinges, each at its offset across its
// own chainage's section.
double roadKerbRunLength(const CHGBASE& first, const CHGBASE& second, double offset1, double offset2);

// The kerb's first quantity in the list, its lines appended (in line order)
// when it is not there yet; null when no library holds the kerb.
CKerbQuantity* roadFindKerbQuantities(UI_LIST& kerbLibraries, UI_LIST& quantities, int kerbIndex);
