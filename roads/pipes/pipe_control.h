#pragma once
// The pipe control: the one object the pipe commands work through while the
// road's pipeline is edited. It owns the Pipe Alignment sheet, whose rows are
// the pipeline's nodes in order, loads them from the road design file's
// "PipeLong" and saves them there, and holds the work buffers of the pipe
// commands. Made by the first pipe command (RunPipeCommand) and kept until
// another road function takes the road over (ClosePipeControl) or the user
// closes the sheet.

#include <array>
#include <vector>

#include "database/road/road_records.h"
#include "database/strings/xsection.h"
#include "pipes/pipe_node.h"
#include "pipes/pipe_trench_bands.h"

class CSpreadFrame;

// A node and the sheet row holding it.
struct PipeSheetNode {
    int row = 0;
    PIPE_NODE node;
};

class CPipeControl {
public:
    // Opens the current road, loads the pipe settings, makes the sheet and
    // fills it from the design file, then shows the pipe view. Without a
    // sheet (it could not be made) HasSheet() is false and the command that
    // built the control ends it.
    CPipeControl();
    ~CPipeControl();
    CPipeControl(const CPipeControl&) = delete;
    CPipeControl& operator=(const CPipeControl&) = delete;

    bool HasSheet() const { return m_sheet != nullptr; }
    CSpreadFrame* Sheet() const { return m_sheet; }
    // Road-window events are ignored while the control is being built and
    // once it is closing.
    bool Building() const { return m_building; }
    bool Closing() const { return m_closing; }
    void EndBuilding() { m_building = false; }

    // --- the nodes on the sheet ---
    // Row from 1; none for a row outside the rows holding data or one whose
    // cells are all empty.
    std::optional<PIPE_NODE> ReadNode(int row) const;
    // Every node in row order up to the last row holding data, rows whose
    // cells are all empty passed over.
    std::vector<PipeSheetNode> Nodes() const;
    // The last row holding data; 0 for an empty sheet.
    int LastRow() const;
    // Puts the node into the row, growing the sheet when the row lies past
    // its end.
    void WriteNode(int row, const PIPE_NODE& node);
    // Grows the sheet by 10 rows at a time until it has the row, the pipe
    // settings' sheet rows with it for the rest of the run.
    void EnsureRow(int row);

    // --- the design file ---
    // "PipeLong" into the sheet: MH1, MH2 ... up to the first missing or
    // empty entry, entries of type 2 or more skipped; the sheet unmodified.
    void LoadNodes();
    // The sheet's nodes into "PipeLong" as MH1, MH2 ..., the file saved; the
    // sheet unmodified. Nothing without an open design file.
    void SaveNodes();
    // Asks "Save pipe alignment" when the sheet changed; Yes saves. The
    // sheet is unmodified afterwards either way.
    void AskSaveNodes();
    // Makes the sheet or, when it stands, offers its edits for saving and
    // empties it; 1 when a sheet is there.
    int SetupSheet();

    // Work buffers of the pipe commands.
    XSECTION section{};
    CHGBASE chainageRecord{};
    CHGDATA chainageData{};
    // The trench volumes' accumulators.
    TrenchAccumulators trench;
    char text[84] = "";
    // Set while a long operation holds the road file open, so the ground
    // lookup and the drawing use the open file as it is.
    bool roadOpen = false;

    // The user closed the sheet (its close hook).
    static void OnPipeSheetClosed();

private:
    void DropSheet();
    // The node in a row known to lie within the sheet's rows holding data.
    std::optional<PIPE_NODE> NodeInRow(int row) const;

    CSpreadFrame* m_sheet = nullptr;
    bool m_building = true;
    bool m_closing = false;
};

// The pipe control while it lives, else null.
CPipeControl* pipeControl();
// Deletes the pipe control: the road function's closer.
void ClosePipeControl();

// The pipe view: set and drawn when the control is built, drawn again by
// roadPipeEditAlignment. The long-section view sets these as the library
// loads; none set, nothing is shown.
struct PipeViewCalls {
    void (*setView)(CPipeControl&) = nullptr;
    void (*drawView)(CPipeControl&) = nullptr;
};
void roadSetPipeViewCalls(const PipeViewCalls& calls);
const PipeViewCalls& pipeViewCalls();

// What the pipe commands start with: the CAD window's function ended,
// nothing without a terrain, the pipe control made unless it lives (nothing
// when the road is busy or the control has no sheet), the Escape flag
// cleared unless keepEscape; then work runs, with the road's busy flag set
// around it when busy.
void RunPipeCommand(bool busy, bool keepEscape, void (*work)(CPipeControl&, bool made));
