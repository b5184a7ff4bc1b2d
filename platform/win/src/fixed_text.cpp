/*
 * Prepares the number before touching out, so -1 leaves out as it was.
 */
#include "platform/win/fixed_text.h"

int winFixedText(double value, int decimals, char* out) {
    tWinFixedNumber number;
    if (!winPrepareFixed(value, decimals, number))
        return -1;
    winWriteFixed(number, out);
    return number.size;
}
