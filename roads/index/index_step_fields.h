#pragma once
// The range and interval fields of the index's batch dialogs: chainages
// within ten thousand kilometres of zero, an interval of a millimetre to ten
// kilometres, shown from the index settings and taken back into them.

#include "core/number_edit.h"
#include "platform/ui/dialog.h"
#include "shell/chainage_range_fields.h"
#include "shell/module_values.h"

class IndexStepFields {
public:
    void Show(CDialog& dialog, int startId, int stopId, int intervalId, const ChainageIndexSettings& v);
    // The range and the interval into v; false, v as it was, when a value
    // was put back into its bound.
    bool Take(ChainageIndexSettings& v);

private:
    ChainageRangeFields m_range;
    CFloatEdit m_interval;
};
