/*
 * Keeps one conversion state for the whole program, built on the first call.
 */
#include "survey/exchange/file_conversion_state.h"

FileConversionState& fileConversionState() {
    static FileConversionState state;
    return state;
}
