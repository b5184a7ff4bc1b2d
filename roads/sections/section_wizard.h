#pragma once
// The section wizard: seven commands walk a chainage range of the current
// road, read one layer's section at each chainage (the process section),
// let an operation build the result section from it and show, list and
// store the result to a second layer. The sheet's first page holds what the
// seven share; each operation has a details page of its own.

#include <array>
#include <memory>

#include "database/strings/xsection.h"
#include "sections/section_interpolate.h"

class CPropertyPage;

// The operation a wizard run does; 0 after the reset.
enum SectionWizardOp : int {
    kSectionOpNone = 0,
    kSectionOpInterpolate = 2,
    kSectionOpRemovePoints = 3,
    kSectionOpTransferPoints = 4,
    kSectionOpAbsoluteChange = 5,
    kSectionOpExpandShrink = 6,
    kSectionOpBoxDeduct = 7,
    kSectionOpLayerDeduct = 8,
};

// The sheet's pages in the order they are added.
enum SectionWizardPage : int {
    kSectionPageProcess = 0,
    kSectionPageExpandShrink = 1,
    kSectionPageChange = 2,
    kSectionPageBoxDeduct = 3,
    kSectionPageLayerDeduct = 4,
    kSectionPageCodeOffset = 5,
    kSectionPageInterpolate = 6,
};
inline constexpr int kSectionWizardPageCount = 7;

// The details page of an operation; -1 for none (the sheet then stays on the
// process page).
int SectionWizardDetailsPage(int operation);

// Surface actions of interpolation and point transfer.
enum SectionSurfaceAction : int {
    kSurfaceAddPoints = 0,
    kSurfaceOverwrite = 1,
    kSurfaceMerge = 2,
};

// What the pages fill and the commands read; kept between commands, the
// settings being the wizard's memory (each page reloads them when shown).
struct SectionWizardState {
    int operation = kSectionOpNone;
    short processLayer = 1;
    short storeLayer = 2;
    double startChainage = 0.0;
    double stopChainage = 100.0;
    int storeToLayer = 1;
    int verifySave = 0;
    int wholeRange = 1;
    int byPointCodes = 0;
    int surfaceAction = kSurfaceAddPoints;
    // The operation's limits by offset and by point location code.
    double leftOffset = 0.0;
    double rightOffset = 0.0;
    int leftCode = -1;
    int rightCode = 1;
    // Escape polled once per chainage and during the listings.
    int escape = 0;
    // The pens the preview draws the process and the result section with.
    int processPen = 4;
    int resultPen = 5;

    // Fields of the operations the reset puts back.
    double depth = 0.2;
    int addAsConstant = 1;
    int toElevation = 0;
    double startValue = 0.0;
    double endValue = 0.0;
    int onGrade = 0;
    int withinRadius = 0;
    int includeOutside = 0;

    // Elevation interpolation: the offsets or codes to place (kInterpEmpty
    // unused), the store section levelled again in their place, the entry
    // being placed.
    InterpEntries interpOffsets = EmptyInterpEntries();
    int heightWholeStoreLayer = 0;
    double currentOffset = 0.0;

    // Layer deduction: where the crossfalls are measured (also the bounds of
    // the surface kept), the cutoffs' extensions beyond their code points,
    // the batter snips; and the crossfalls the walk carries (0 as it starts).
    double leftCrossfallOffset = -3.0;
    double rightCrossfallOffset = 3.0;
    double leftExtension = 0.0;
    double rightExtension = 0.0;
    int snipFill = 0;
    int snipCut = 0;
    double leftCrossfall = 0.0;
    double rightCrossfall = 0.0;

    // Expand/shrink: the side moved (its target is leftOffset) and the
    // radius, kept as a size.
    int moveLeft = 0;
    double radius = 0.0;
    // Box deduction: carry the bottom out to the batter on that side.
    int leftBatter = 0;
    int rightBatter = 0;
};

SectionWizardState& sectionWizardState();

// The operation values and pens as a command starts them (the section
// module's reset, then operation 0, escape 0, depth 0.2, add as constant,
// codes -1 and 1, offsets and change values 0, the flags off).
void ResetSectionWizardState();

// The two work sections: the first two section buffers of the graphical
// editor. processSection is read from the process layer at the chainage,
// resultSection is built by the operation and stored to the store layer.
XSECTION& processSection();
XSECTION& resultSection();
// Both made empty with capacity 200.
void ClearWorkSections();

// Tolerant comparison against v: tol(v) = |v| * 1e-12 + 1e-12.
inline double sectionTol(double v) { return (v < 0 ? -v : v) * 1e-12 + 1e-12; }
inline bool sectionAtLeast(double a, double v) { return a >= v - sectionTol(v); }
inline bool sectionAtMost(double a, double v) { return a <= v + sectionTol(v); }
inline bool sectionAbove(double a, double v) { return a > v + sectionTol(v); }
inline bool sectionBelow(double a, double v) { return a < v - sectionTol(v); }
inline bool sectionEqual(double a, double v) {
    const double d = a - v;
    return (d < 0 ? -d : d) <= sectionTol(v);
}
// Added to every divisor that is a difference of chainages or offsets.
inline constexpr double kSectionDivisorGuard = 1e-21;

// What an operation did at one chainage.
enum SectionOpStep : int {
    // resultSection built: the walk shows, lists and stores it.
    kSectionStepBuilt = 0,
    // The limits did not fit and the user passed over the chainage.
    kSectionStepPassOver = 1,
    // The user stopped the walk.
    kSectionStepStop = 2,
    // The operation showed, listed and stored what it made itself.
    kSectionStepDone = 3,
};

// An operation at the walk's chainage: processSection has just been read
// (and, in individual mode, the details page run). It builds resultSection,
// checking its limits itself (CheckCodeRange, CheckOffsetRange).
using SectionOperation = SectionOpStep (*)(double chainage);
// Report lines an operation adds after the title and its underline.
class COutputWnd;
using SectionHeading = void (*)(COutputWnd& report);

// The commands' frame: the road opened, the wizard run from the process
// page, the range walked with the operation, the road closed.
void sectionWalk(SectionWizardOp operation, SectionOperation step, SectionHeading heading = nullptr);

// The sheet's pages are made by factories; an operation's page file sets its
// own as the library loads:
//   [[maybe_unused]] const bool kPageSet =
//       (SetSectionWizardPage(kSectionPageBoxDeduct, &MakeBoxDeductPage), true);
// A page not set is not added, and the sheet does not go to it.
using SectionWizardPageFactory = std::unique_ptr<CPropertyPage> (*)();
void SetSectionWizardPage(SectionWizardPage page, SectionWizardPageFactory factory);
std::array<SectionWizardPageFactory, kSectionWizardPageCount>& sectionWizardPages();

// Moves the running sheet to a page (the pages' Back and the process page's
// Next); nothing without a sheet or when the page is not there.
void SectionWizardGoTo(int page);
// The running sheet's wizard buttons (PSWIZB_ flags).
void SectionWizardButtons(unsigned long flags);
