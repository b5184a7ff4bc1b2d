#pragma once
// Elevation interpolation's working on one cross section: the list of
// offsets (or point location codes) to interpolate, kept sorted with empty
// entries at the end; the offset an entry names; the level a section gives at
// an offset; a point added at an interpolated level; and a whole section
// levelled again from another.

#include <array>

#include "database/strings/xsection.h"

constexpr int kInterpEntries = 20;
// The value of an unused entry of the list.
constexpr double kInterpEmpty = -9999;
using InterpEntries = std::array<double, kInterpEntries>;
constexpr InterpEntries EmptyInterpEntries() {
    InterpEntries entries{};
    entries.fill(kInterpEmpty);
    return entries;
}

bool InterpEntryEmpty(double value);
// The entries in use: those before the first empty one.
int InterpEntriesUsed(const InterpEntries& entries);
// Adjacent entries swapped into ascending order, an empty entry never moved;
// at most twenty passes, the first without a swap ending it.
void SortInterpEntries(InterpEntries& entries);

// The offset an entry names on the process section: by offsets the entry
// itself; by codes the offset of the point its whole code selects, and for
// 102 or -102 the mean of the offsets of the points coded 101 and 100 on that
// side. False when the code selects no point (for 102, when either is
// missing).
bool InterpEntryOffset(double entry, bool byCodes, const XSECTION& process, double& offset);

// The level on the section's segment holding the offset; false when the
// offset lies outside the section or it has fewer than two points.
bool InterpLevelAt(double offset, const XSECTION& section, double& level);

enum class InterpAdd { Added, Outside, Full };
// The point (offset, the level levels gives there, value 0, code 0) added to
// result in offset order, after a point at the same offset. Full: the
// section holds 200 points and the capacity message was shown.
InterpAdd AddInterpolatedPoint(double offset, const XSECTION& levels, XSECTION& result);

// Each point of section inside the process section's span takes the process
// section's level at its offset; points before its first or after its last
// point keep their own, as no segment lies there.
void RelevelSection(XSECTION& section, const XSECTION& process);
