/*
 * Loads and saves the layout of the two sides of a file conversion, each as a list of numbers
 * under one key. Every reader has a writer that must use the same key and the same order. List
 * positions count from 1, while the item arrays count from 0. The choice between fixed and
 * delimited text is not part of these lists.
 */
#include "survey/exchange/convert_format_settings.h"

#include <string>
#include <vector>

#include "core/defaults.h"
#include "survey/exchange/settings_list.h"

namespace {

// Any side other than kConvertSource takes the destination key.
const char* SideKey(int side, const char* source, const char* destination) {
    return side == kConvertSource ? source : destination;
}

}  // namespace

void surveyReadConvertSide(int side, ConvertSide& format) {
    const SettingsList list("Tools", SideKey(side, "Source", "Destination"));
    format.itemSwitch = list.Flag(1, false);
    format.item = list.Integer(2, 1, 0, kConvertNumberMax);
    // The delimiter is kept as its character code, so the default comma is stored as 44.
    format.format.delimiter = list.Integer(3, ',', 0, kConvertNumberMax);
}

void surveyWriteConvertSide(int side, const ConvertSide& format) {
    const std::vector<int> list{format.itemSwitch, format.item, format.format.delimiter};
    coreSetDefault("Tools", SideKey(side, "Source", "Destination"), surveyJoinSettings(list).c_str());
}

void surveyReadConvertFixed(int side, CONVERT_FORMAT& format) {
    const SettingsList list("Tools", SideKey(side, "FixedSrce", "FixedDest"));
    for (int i = 0; i < kConvertItems; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Start and stop alternate in the list. Item index 2 is read from positions 5 and 6, and
        // by default covers columns 11 to 15.
        format.start[at] = list.Integer(2 * i + 1, 5 * i + 1, 0, kConvertNumberMax);
        format.stop[at] = list.Integer(2 * i + 2, 5 * i + 5, 0, kConvertNumberMax);
    }
}

void surveyWriteConvertFixed(int side, const CONVERT_FORMAT& format) {
    std::vector<int> list;
    for (int i = 0; i < kConvertItems; ++i) {
        list.push_back(format.start[static_cast<std::size_t>(i)]);
        list.push_back(format.stop[static_cast<std::size_t>(i)]);
    }
    coreSetDefault("Tools", SideKey(side, "FixedSrce", "FixedDest"), surveyJoinSettings(list).c_str());
}

void surveyReadConvertDelim(int side, CONVERT_FORMAT& format) {
    const SettingsList list("Tools", SideKey(side, "DelimSrce", "DelimDest"));
    // By default each item sits in the field of its own number, so index 0 uses field 1.
    for (int i = 0; i < kConvertItems; ++i)
        format.field[static_cast<std::size_t>(i)] = list.Integer(i + 1, i + 1, 0, kConvertNumberMax);
}

void surveyWriteConvertDelim(int side, const CONVERT_FORMAT& format) {
    coreSetDefault("Tools", SideKey(side, "DelimSrce", "DelimDest"),
                   surveyJoinSettings(format.field).c_str());
}
