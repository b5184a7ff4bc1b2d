#include "cad/base/dialog_units.h"

#include "platform/gdi/dc.h"

namespace {

struct BaseUnits {
    int x = 8;  // the system font's usual size, when it cannot be measured
    int y = 16;
};

// The base units of the system font: the average width of the letters and
// the character height, measured once.
const BaseUnits& Units() {
    static const BaseUnits units = [] {
        BaseUnits measured;
        CDC dc;
        if (!dc.CreateCompatibleDC(nullptr))
            return measured;
        dc.SelectStockObject(SYSTEM_FONT);
        const CSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        TEXTMETRIC metrics;
        if (letters.cx > 0)
            measured.x = (letters.cx / 26 + 1) / 2;
        if (dc.GetTextMetrics(&metrics) && metrics.tmHeight > 0)
            measured.y = metrics.tmHeight;
        return measured;
    }();
    return units;
}

}  // namespace

int cadDialogUnitsX(int units) {
    return static_cast<int>(static_cast<long long>(units) * Units().x / 4);
}

int cadDialogUnitsY(int units) {
    return static_cast<int>(static_cast<long long>(units) * Units().y / 8);
}
