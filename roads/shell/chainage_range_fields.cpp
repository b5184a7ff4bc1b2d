#include "shell/chainage_range_fields.h"

#include "shell/dialog_fields.h"

void ChainageRangeFields::Show(CDialog& dialog, int startId, int stopId, double limit, ChainageRange range) {
    roadNumberField(m_start, dialog, startId, -limit, limit, range.start);
    roadNumberField(m_stop, dialog, stopId, -limit, limit, range.stop);
}

ChainageRange ChainageRangeFields::Read() {
    const double start = m_start.GetValue();
    return {start, m_stop.GetValue()};
}

bool ChainageRangeFields::TakeCorrection() {
    return roadFieldsCorrected({&m_start, &m_stop});
}

std::optional<ChainageRange> ChainageRangeFields::Entered() {
    const ChainageRange range = Read();
    if (TakeCorrection())
        return std::nullopt;
    return range;
}
