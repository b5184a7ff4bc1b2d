/*
 * Shows the drawing kit's reading progress in the program's progress display. The meter counts
 * steps against a limit, and stays silent while no window is set.
 */
#include "cad/exchange/dwg_services.h"

#include "cad/base/cad_library.h"

void cadDwgProgress(const char* text, int position) {
    cadSetProgress(0, 0, text);
    cadSetProgress(position, 100, text);
}

DWGServices& DWGServices::Get() {
    // The outer static makes the hand-over to the kit happen once, on the first call.
    static DWGServices& services = []() -> DWGServices& {
        static DWGServices instance;
        odSetHostProgressMeter(&instance);
        return instance;
    }();
    return services;
}

namespace {
// The kit has its meter before any drawing is read.
const bool kMeterHanded = (DWGServices::Get(), true);
}  // namespace

void DWGServices::StartMeter(const char* text) {
    m_count = 0;
    if (m_window == nullptr)
        return;
    if (text != nullptr)
        m_text = text;
    cadSetProgress(0, 0, m_text.c_str());
}

void DWGServices::setLimit(int limit) {
    m_limit = limit;
    m_count = 0;
    if (m_window != nullptr)
        cadSetProgress(0, 0, m_text.c_str());
}

void DWGServices::meterProgress() {
    ++m_count;
    // A limit of 0 or less moves no bar.
    if (m_window != nullptr && m_limit > 0)
        cadSetProgress(static_cast<int>(static_cast<long long>(m_count) * 100 / m_limit), 100, "");
}

void DWGServices::stop() {
    if (m_window != nullptr)
        cadSetProgress(0, 0, nullptr);
}
