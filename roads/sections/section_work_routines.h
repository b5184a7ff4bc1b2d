#pragma once
// What the section commands share around a section: its points written to
// the report window in three layouts, the two work sections shown in the
// road window, a result stored after an optional question, the wizard's
// limits checked at one chainage, one point changed and a section copied.

#include "database/strings/xsection.h"

// What the limit checks answer when the limits fit this chainage; any other
// answer is the button of the error box: IDOK passes over, IDCANCEL stops.
inline constexpr int kSectionRangeFits = 7;

// Each listing goes to the library's report window; the escape flag polled
// is the wizard's (ListPointsCompact takes the solidify's, which its caller
// hands in). Nothing is written without a report window.
void ListSectionPoints(const XSECTION& section, const char* layerName);
void ListSectionCompact(const XSECTION& section, const char* layerName);
void ListPointsCompact(const XSECTION& section, int& escape);
void ListSectionPair(const XSECTION& first, const XSECTION& second, const char* firstName, const char* secondName);

// The work sections in the road window, fitted with a quarter of their level
// span (5 m at least) all round; the window closed when neither has a point.
void PreviewWorkSections();
void DrawWorkSections();
// Any two sections so, each in its pen (0: not drawn), the chainage the
// first one's.
void PreviewSectionPair(XSECTION& first, int firstPen, XSECTION& second, int secondPen);
void DrawSectionPair(XSECTION& first, int firstPen, XSECTION& second, int secondPen);

// What the store step did with a result section.
enum SectionStoreResult : int {
    kSectionStored = 0,
    // Storing is off, or the verification was answered No.
    kSectionNotStored = 1,
    // The store layer could not be written (a full disk, a damaged file).
    kSectionStoreFailed = 2,
};

// The section stored as the wizard's store layer at the chainage, when it
// stores at all; with verification, only after Yes.
SectionStoreResult StoreWorkSection(double chainage, XSECTION& section, const char* layerName);
// A failed store told: a line in the run's listing and an error box. The
// callers end the run there, every later chainage going to the same layer,
// so the box comes once a run.
void TellStoreFailure(double chainage, const char* layerName);

// The limits of the wizard run at this section: first and last are 0-based
// point indexes (found from the codes in point-code mode, else taken as
// given).
int CheckCodeRange(int& first, int& last, const XSECTION& section);
int CheckOffsetRange(const XSECTION& section);

// The point's level (to elevation) or offset changed by the value, or set to
// it, as the wizard's add-as-constant says.
void ChangePointValue(double value, int index, XSECTION& section);
void CopySection(XSECTION& destination, const XSECTION& source);
