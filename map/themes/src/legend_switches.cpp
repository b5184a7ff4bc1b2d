/*
 * Flips or sets the fill, line and hatch switches of legend entries through pointers to members,
 * so that eight methods share two helpers. Both helpers raise the legend's Modified flag.
 */
#include "map/themes/legend.h"

namespace {

// The four switches of one entry or of all, one way for each.
using Switch = int CLegendSettings::*;

void ToggleSwitch(CLegendSettings* entry, Switch which, int& modified) {
    if (entry == nullptr) {
        return;
    }
    // Any nonzero value counts as on: 5 becomes 0, and 0 becomes 1. With no entry at the index,
    // Modified stays as it was.
    entry->*which = entry->*which != 0 ? 0 : 1;
    modified = 1;
}

// Stores on exactly as given, and marks the legend modified even when no value changes.
void SetSwitch(std::vector<std::unique_ptr<CLegendSettings>>& entries, Switch which, int on, int& modified) {
    for (auto& entry : entries) {
        entry.get()->*which = on;
    }
    modified = 1;
}

}  // namespace

void CLegend::ToggleDrawFill(int i) {
    ToggleSwitch(EntryAt(i), &CLegendSettings::BrushFillOn, Modified);
}

void CLegend::ToggleDrawLine(int i) {
    ToggleSwitch(EntryAt(i), &CLegendSettings::PenDrawOn, Modified);
}

void CLegend::ToggleDrawScrHatch(int i) {
    ToggleSwitch(EntryAt(i), &CLegendSettings::HatchScreenOn, Modified);
}

void CLegend::ToggleDrawPltHatch(int i) {
    ToggleSwitch(EntryAt(i), &CLegendSettings::HatchPlotOn, Modified);
}

void CLegend::SetAllDrawFills(int on) {
    SetSwitch(Entries, &CLegendSettings::BrushFillOn, on, Modified);
}

void CLegend::SetAllDrawLines(int on) {
    SetSwitch(Entries, &CLegendSettings::PenDrawOn, on, Modified);
}

void CLegend::SetAllDrawScrHatch(int on) {
    SetSwitch(Entries, &CLegendSettings::HatchScreenOn, on, Modified);
}

void CLegend::SetAllDrawPltHatch(int on) {
    SetSwitch(Entries, &CLegendSettings::HatchPlotOn, on, Modified);
}
