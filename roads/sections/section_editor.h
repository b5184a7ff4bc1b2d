#pragma once
// The graphical section editor: a hook on the road window showing the
// current road's stored sections one chainage at a time (state in
// section_editor_state.h).

#include "core/geometry_records.h"
#include "database/roadwindow/road_event.h"

// The road window's drawing modes the editor uses: exclusive-or for its
// rubber bands, normal for the rest.
inline constexpr int kSectionDrawXor = 10;
inline constexpr int kSectionDrawNormal = 13;

struct SectionViewOffsets {
    double left;
    double right;
};
// [Section] Offsets as the view's fixed limits: minus the first field and
// the second, 0 (fit the data) when missing.
SectionViewOffsets ReadSectionViewOffsets();

// The plan's section marker across the road at chainage record's alignment
// point, from offset left to right; false when the record is not read.
bool sectionMarkOnPlan(unsigned record, double left, double right);
// The CAD window panned, unchanged in size, onto chainage record's alignment
// point when that lies outside its view.
void sectionFollowOnPlan(unsigned record);

// The road window's hook while the editor runs.
void SectionEditorEvent(EVENT* event);
// Loads the shown lines' sections at the chainage and starts the view on
// them; the frame returned holds the offsets of [Section] Offsets (20 each
// when missing) and the levels of the data.
_bsRECT ShowSectionAtChainage(double chainage, int withLegend, int redraw);
// The whole picture, its prompt and texts.
void RedrawSectionEditor();
// Asks to store the changed lines at the current chainage; on No they are
// read back from the file. The changed marks are cleared whatever the answer.
void SaveChangedSections();
// The tool ended (a polygon's points and the edits made stay).
void CancelSectionTool();
// The prompt of the current tool, "" without one.
const char* SectionToolPrompt();
