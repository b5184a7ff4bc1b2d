#include "horizontal/hor_dialog_values.h"

HorDialogValues& horDialogValues() {
    static HorDialogValues values;
    return values;
}
