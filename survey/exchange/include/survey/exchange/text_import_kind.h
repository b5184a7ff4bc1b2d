#pragma once
// The members of the text import wizard's family: the ASCII point imports'
// wizard and the breakline and geographic wizards, which describe their
// files in the same three steps. What sets one apart: its resources and
// caption, its section of the defaults file, the values its columns can
// hold and those Finish needs, its help pages, and the options of its first
// step.

#include <array>
#include <string>
#include <vector>

enum class TextImportFamily { kPoints, kBreaklines, kGeographic };

struct TextImportKind {
    TextImportFamily family;
    // The wizard's resource, then those of its three steps.
    int frameId, optionsId, breaksId, fieldsId;
    const char* caption;
    const char* section;
    // The layout items its columns fill, from the name on.
    int fields;
    // The help topic's pages of the three steps.
    std::array<const char*, 3> helpPages;

    // The point imports' own: the filter, skipped lines and crossing check
    // on the first step, the delimiter told by the preview and the
    // preview's closing entry. The others pass the filter and skipping
    // through as loaded.
    bool PointOptions() const { return family == TextImportFamily::kPoints; }
    // Whether the first step chooses between D.MMSS and decimal degrees.
    bool Geographic() const { return family == TextImportFamily::kGeographic; }
    // Slots (1 the first field) of the values Finish needs, given the import mode.
    std::vector<int> RequiredSlots(int mode) const;
    // The menu text of a slot: "Ignore", then the kind's fields.
    std::string FieldName(int slot) const;
};

extern const TextImportKind kPointImportKind;
extern const TextImportKind kBreakImportKind;
extern const TextImportKind kGeoImportKind;
