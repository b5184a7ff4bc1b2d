/*
 * Keeps one process-wide host progress meter pointer, null until set and not deleted here.
 */
#include "platform/dwg/od_progress_meter.h"

namespace {
OdDbHostAppProgressMeter* gMeter = nullptr;
}  // namespace

void odSetHostProgressMeter(OdDbHostAppProgressMeter* meter) {
    gMeter = meter;
}

OdDbHostAppProgressMeter* odHostProgressMeter() {
    return gMeter;
}
