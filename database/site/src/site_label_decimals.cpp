#include "site_label_decimals.h"

#include <algorithm>

#include "core/defaults.h"

namespace {

constexpr int kMostDecimals = 20;

}  // namespace

int SiteLabelDecimals() {
    return SiteBoundedDecimals(coreGetJobDefaultInt("Terrain", "LabelDecimals", 2));
}

int SiteBoundedDecimals(int decimals) {
    return std::min(decimals, kMostDecimals);
}
