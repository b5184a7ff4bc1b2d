#pragma once
// The section wizard's operations on points at one chainage of the walk:
// elevation interpolation (its own listing, drawing and storing, once per
// interpolated point), point removal and point transfer (built for the walk
// to show, list and store). Each works on the wizard's work sections with
// the values of its details page.

#include "sections/section_wizard.h"

class COutputWnd;

// Interpolation's lines under the report title: the layer the levels come
// from and, over a whole range, the offsets or codes (the line cut with
// " ..." before it would pass 199 characters) or the layer levelled again.
void InterpolationHeading(COutputWnd& report);
// Stops the walk, after the listing and the failure told, when the store
// layer refuses a section.
SectionOpStep InterpolateAtChainage(double chainage);
// The record's current offset (an offset or a code) placed at the chainage;
// entry counts from 1, the first beginning the chainage's list (under
// Overwrite the store section starts empty until a point of the list is
// stored). False when the rest of the list is to be left out at this
// chainage, as after a store the layer refused.
bool interpolateAtOffset(double chainage, int entry, const char* processName, const char* destinationName);

SectionOpStep RemovePointsAtChainage(double chainage);
SectionOpStep TransferPointsAtChainage(double chainage);
