/*
 * Defines the store's shared tuning values and its single settings object.
 */
#include "cad/store/vmem_settings.h"

std::int16_t cadKeepSpace = 2;
std::int32_t cadTempFileCounter = 0;

tVmemSettings& cadVmemSettings() {
    static tVmemSettings settings;
    return settings;
}
