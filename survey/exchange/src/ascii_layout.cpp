/*
 * Sets the exchange file's form: comma delimited, the layout items in order as fields 1, 2, 3 and
 * so on, without filter or constants.
 */
#include "survey/exchange/ascii_layout.h"

ASCII_LAYOUT surveyExchangeLayout() {
    ASCII_LAYOUT layout;
    for (int i = 0; i < kLayoutItems; ++i)
        layout.items[static_cast<std::size_t>(i)].field = static_cast<std::int16_t>(i + 1);
    return layout;
}

void surveyUseExchangeOptions(ASCII_OPTIONS& options) {
    options.delimited = true;
    options.delimiter = ',';
    options.filter = false;
    options.constants = false;
}
