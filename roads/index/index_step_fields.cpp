/*
 * Links the batch dialogs' edits to the index settings. Show attaches and fills the edits, so it
 * has to run before Take, which stores the range and interval together or not at all.
 */
#include "index/index_step_fields.h"

#include "shell/dialog_fields.h"

void IndexStepFields::Show(CDialog& dialog, int startId, int stopId, int intervalId, const ChainageIndexSettings& v) {
    m_range.Show(dialog, startId, stopId, 10000000.0, v.range);
    roadNumberField(m_interval, dialog, intervalId, 0.001, 10000.0, v.interval);
}

bool IndexStepFields::Take(ChainageIndexSettings& v) {
    const ChainageRange range = m_range.Read();
    const double interval = m_interval.GetValue();
    // Every field's correction is taken, so none is left for the next OK.
    const bool rangeCorrected = m_range.TakeCorrection();
    // The range's answer is fetched beforehand because || would skip that call once the interval
    // reported a correction.
    if (roadFieldsCorrected({&m_interval}) || rangeCorrected)
        return false;
    v.range = range;
    v.interval = interval;
    return true;
}
