#pragma once
// The start and stop chainage fields of the range dialogs: both within a
// bound either side of zero, to three decimals, and read together, so that
// a value put back into its bound refuses the OK and the user sees it.

#include <optional>

#include "core/number_edit.h"
#include "platform/ui/dialog.h"
#include "shell/road_settings.h"

class ChainageRangeFields {
public:
    // The fields of startId and stopId in dialog, within -limit to limit,
    // showing range.
    void Show(CDialog& dialog, int startId, int stopId, double limit, ChainageRange range);
    // The range as entered, a value outside its bound put back (with a
    // message).
    ChainageRange Read();
    // Whether a value was put back since a field last took the focus;
    // asking forgets it.
    bool TakeCorrection();
    // The range as entered; nothing when a value was put back, the OK then
    // refused.
    std::optional<ChainageRange> Entered();

private:
    CFloatEdit m_start;
    CFloatEdit m_stop;
};
