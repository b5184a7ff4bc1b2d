// BLOCK, STARTBLOCK, STARTXREF, ENDBLOCK, INSERT and INSERTINT.

#include "cad/draw/block_commands.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/selection.h"
#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/block_create.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_merge.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace {

// Makes blocks and places inserts of them. A block comes from the selection in one command, or
// from a start and end pair that share cadBlockBuilding(): the start stores name, base point and
// kind and sets the load mark to 1, the end resets the mark and builds the block from the stored
// values. Inserting first resolves a block key, then copies the current pen and line type to the
// insert prototype, and only then adds the insert. Pending macro input replaces the dialogs with
// text prompts.
constexpr int kBlockNameLength = 260;
constexpr int kTypedBlockNameLength = 80;
// Pens and line types share this value, so both are compared with it.
constexpr std::int32_t kByBlock = 0;
// Takes the place of a ByBlock pen while INSERT runs from a macro; cadInsertCommand puts ByBlock
// back at its end.
constexpr std::int32_t kPenForMacroInserts = 7;

const char* const kPenWarning =
    "Please set the pen colour to something other than 'ByBlock' before inserting a block!";
const char* const kLineTypeWarning =
    "Please set the linetype to something other than 'ByBlock' before inserting a block!";

std::string Upper(std::string text) {
    // The parameter is unsigned char because toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool AnswersFromMacro() {
    return cadMacroState().InputPending();
}

HWND OwnerOf(tCadEngine& engine) {
    CWnd* window = cadParentWindow(cadViewOf(engine));
    return window != nullptr ? window->m_hWnd : nullptr;
}

// Yes, No or Cancel; a macro or typed-ahead answer is a word.
int AskYesNoCancel(tCadEngine& engine, const char* question) {
    // Only the whole words count, in either case: "yes" gives IDYES, but "y" or an empty answer
    // gives IDNO.
    if (AnswersFromMacro()) {
        std::string answer;
        engine.Commands().Prompts().AskString(question, answer, 255);
        const std::string word = Upper(answer);
        return word == "YES" ? IDYES : word == "CANCEL" ? IDCANCEL : IDNO;
    }
    return MessageBox(OwnerOf(engine), question, "", MB_YESNOCANCEL | MB_ICONQUESTION);
}

// The origin switch each engine had before STARTBLOCK (1 until then).
std::unordered_map<const tCadEngine*, std::int16_t>& SavedOriginSwitches() {
    static std::unordered_map<const tCadEngine*, std::int16_t> saved;
    return saved;
}

// Uses find because operator[] would add an entry of 0 for an engine not yet in the map, where 1
// is the wanted default.
std::int16_t SavedOriginSwitch(const tCadEngine& engine) {
    const auto& saved = SavedOriginSwitches();
    const auto found = saved.find(&engine);
    return found != saved.end() ? found->second : 1;
}

std::uint8_t* LineArcDefaults(tCadEngine& engine) {
    return engine.GetDrawingState().GetLineArcDefaults();
}

std::int32_t CurrentPen(tCadEngine& engine) {
    return cadGet<std::int32_t>(LineArcDefaults(engine), LineArcDefaultsLayout::kPen);
}

void SetCurrentPen(tCadEngine& engine, std::int32_t pen) {
    cadPut(LineArcDefaults(engine), LineArcDefaultsLayout::kPen, pen);
}

std::int16_t CurrentLineType(tCadEngine& engine) {
    return cadGet<std::int16_t>(LineArcDefaults(engine), LineArcDefaultsLayout::kLineType);
}

// Inserts carry the current pen and line type.
void StyleInsertPrototype(tCadEngine& engine) {
    // Reads the pen at the moment of the call, so a replacement for ByBlock must already be set.
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    cadPut(prototype, InsertLayout::kPen, CurrentPen(engine));
    cadPut(prototype, InsertLayout::kLineType, CurrentLineType(engine));
}

// One insert as a new object of its own, one undo step.
std::uint8_t* PlaceInsert(tCadEngine& engine, std::int32_t key, double x, double y, double sx, double sy,
                          double rotation) {
    // Returns what cadAddBlockInsert gives, and callers test it for null. The drawing is marked as
    // changed in either case.
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Order matters: the old undo step is cleared first, and the new object is pushed while still
    // empty, before the insert goes into it.
    engine.ClearUndo();
    vd.SelectChangeableDrawing();
    vd.InitCurrentPattern("_");
    // A new object: undo empties it again.
    engine.PushUndo(vd.CurrentObject());
    std::uint8_t* insert =
        cadAddBlockInsert(engine, key, engine.GetVirtualDrawing().GetBlocks().GetNameByHandle(key), x, y, 0,
                          sx, sy, 1, rotation, true);
    engine.SetDataDirty(true);
    vd.SetChanged(true);
    return insert;
}

}  // namespace

// One instance serves the whole process, not one per engine, so a later start command replaces the
// name and base point of an earlier one.
tBlockBuilding& cadBlockBuilding() {
    static tBlockBuilding building;
    return building;
}

// Returns 0 when both answers were given, otherwise -1. The name is assigned before the hook point
// is asked for, so a cancel at the point returns -1 with the name already replaced.
int cadAskBlockNameAndBase(tCadEngine& engine, std::string& name, double& baseX, double& baseY) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (;;) {
        std::string answer;
        if (engine.Prompts().AskString("Enter name for new block", answer, kBlockNameLength) != 0)
            return -1;
        // Names are cut and put in upper case before the lookup, so "door" finds an existing
        // "DOOR".
        answer = Upper(answer.substr(0, kBlockNameLength));
        if (blocks.FindByName(answer.c_str()) >= 0) {
            const std::string question = "Block '" + answer + "' exists already: Overwrite it?";
            const int reply = AskYesNoCancel(engine, question.c_str());
            if (reply == IDCANCEL)
                return -1;
            // No goes back to the name question, whereas Cancel gives up the whole command.
            if (reply != IDYES)
                continue;
        }
        name = answer;
        break;
    }
    return cadGetEntryPoint(engine, "Enter block hook point", baseX, baseY) == 0 ? 0 : -1;
}

// Returns the key of the block, or a negative number when none was chosen. Callers must test for
// below zero, since 0 is a valid key.
std::int32_t cadChooseBlock(tCadEngine& engine, const char* prompt) {
    if (AnswersFromMacro()) {
        std::string answer;
        if (engine.Prompts().AskString(prompt, answer, kTypedBlockNameLength) != 0)
            return -1;
        answer = Upper(answer.substr(0, kTypedBlockNameLength));
        const std::int32_t key = engine.GetVirtualDrawing().GetBlocks().FindByName(answer.c_str());
        // A name the drawing does not know is not yet a failure: the load gets a chance to supply
        // the block, and its result becomes the key.
        return key >= 0 ? key : cadAttemptToLoadBlockDrg(engine, answer, -1);
    }
    tCadView* view = cadViewOf(engine);
    CBlockNameDlg dialog(engine, cadParentWindow(view));
    dialog.DoModal();
    if (CWnd* window = cadParentWindow(view))
        window->SetFocus();
    return dialog.result;
}

std::int32_t cadBlockCommand(tCadEngine& engine) {
    std::string name;
    double x = 0, y = 0;
    if (cadAskBlockNameAndBase(engine, name, x, y) != 0)
        return -1;
    // The block is made from the selection: ask for one when there is none.
    if (!cadRequireSelection(engine))
        return -1;
    tCreateBlockRequest request;
    request.name = name;
    request.baseX = x;
    request.baseY = y;
    request.erase = true;
    request.noSelection = false;
    request.rename = false;
    request.gatherMark = 1;
    const std::int32_t key = cadCreateBlock(engine, request);
    // A selection may hold an insert of the very block being overwritten, which would then contain
    // itself, so the check comes after the creation.
    cadCheckBlockRecursion(engine);
    return key >= 0 ? 0 : -1;
}

std::int32_t cadStartBlockCommand(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    // The switch must be saved before it is forced to 1, because both the cancel path below and
    // ENDBLOCK restore it from the map.
    SavedOriginSwitches()[&engine] = cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch);
    cadPut(defaults, DrawingDefaultsLayout::kOriginSwitch, static_cast<std::int16_t>(1));
    tBlockBuilding& building = cadBlockBuilding();
    if (cadAskBlockNameAndBase(engine, building.name, building.baseX, building.baseY) != 0) {
        // A cancelled command changes nothing.
        cadPut(defaults, DrawingDefaultsLayout::kOriginSwitch, SavedOriginSwitch(engine));
        return -1;
    }
    building.fileName.clear();
    // Set only after both answers are in, so a cancel leaves the mark alone. ENDBLOCK passes the
    // same value, 1, as gatherMark.
    engine.GetVirtualDrawing().SetLoadMark(1);
    building.kind = 0;
    return 0;
}

std::int32_t cadStartXrefCommand(tCadEngine& engine) {
    tBlockBuilding& building = cadBlockBuilding();
    const bool named = cadAskBlockNameAndBase(engine, building.name, building.baseX, building.baseY) == 0;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (named) {
        // Set ahead of the load below, which therefore runs under mark 1.
        vd.SetLoadMark(1);
        building.kind = 4;
    }
    // The load writes no macro output.
    auto* output = vd.macroOutput;
    // The pointer is put back after the load; a return added in between would leave the drawing
    // without its macro output.
    vd.macroOutput = nullptr;
    cadAttemptToLoadBlockDrg(engine, building.name, -1);
    vd.macroOutput = output;
    return named ? 0 : -1;
}

std::int32_t cadEndBlockCommand(tCadEngine& engine) {
    // The mark goes back to 0 before the block is made, so that whatever follows no longer runs
    // under the mark of the block being built.
    engine.GetVirtualDrawing().SetLoadMark(0);
    cadUpdateHandles(engine, 0);
    const tBlockBuilding& building = cadBlockBuilding();
    tCreateBlockRequest request;
    request.name = building.name;
    request.fileName = building.fileName;
    request.baseX = building.baseX;
    request.baseY = building.baseY;
    request.kind = building.kind;
    // The opposite of BLOCK in both flags: the selection plays no part here, and the request does
    // not ask for erasing.
    request.erase = false;
    request.noSelection = true;
    request.rename = false;
    request.gatherMark = 1;
    cadCreateBlock(engine, request);
    // An engine that has not run STARTBLOCK has no saved value and gets 1.
    cadPut(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kOriginSwitch,
           SavedOriginSwitch(engine));
    return 0;
}

std::int32_t cadInsertCommand(tCadEngine& engine) {
    const bool fromMacro = AnswersFromMacro();
    const bool byBlock = CurrentPen(engine) == kByBlock;
    if (byBlock) {
        if (!fromMacro) {
            cadWarningBox(OwnerOf(engine), "%s", kPenWarning);
            return -1;
        }
        // Must come before StyleInsertPrototype, which copies the pen to the prototype.
        SetCurrentPen(engine, kPenForMacroInserts);
    }
    int placed = 0;
    const std::int32_t key = cadChooseBlock(engine, "Block to Insert");
    if (key >= 0) {
        StyleInsertPrototype(engine);
        tMacroPrompts& prompts = engine.Commands().Prompts();
        // Declared outside the loop so that the scales and angle of one insert are handed to the
        // questions for the next.
        double sx = 1, sy = 1, rotation = 0;
        for (;;) {
            double x = 0, y = 0;
            if (cadGetEntryPoint(engine, "Enter block insertion point", x, y) != 0)
                break;
            if (prompts.AskTwoDoubles("Enter x and y scale factors", sx, sy) != 0)
                break;
            // The result is not tested, unlike those above: the insert is placed with whatever
            // rotation holds afterwards.
            prompts.AskAngle("Enter rotation angle", rotation, false);
            if (PlaceInsert(engine, key, x, y, sx, sy, rotation) != nullptr)
                ++placed;
            engine.GetVirtualDrawing().addpat("_");
        }
    }
    // A failed choice and a cancelled prompt both end up here, so the pen is restored on each
    // path. A return from inside the loop would leave it at 7.
    if (byBlock)
        SetCurrentPen(engine, kByBlock);
    // Cancelling is the normal way out of the loop, so one placed insert is enough for success.
    return placed > 0 ? 0 : -1;
}

// Stricter than INSERT: a ByBlock pen is refused even from a macro, and so is a ByBlock line type.
std::int32_t cadInsertIntCommand(tCadEngine& engine) {
    if (CurrentPen(engine) == kByBlock) {
        cadWarningBox(OwnerOf(engine), "%s", kPenWarning);
        return -1;
    }
    if (CurrentLineType(engine) == kByBlock) {
        cadWarningBox(OwnerOf(engine), "%s", kLineTypeWarning);
        return -1;
    }
    const std::int32_t key = cadChooseBlock(engine, "Block to Insert");
    if (key < 0)
        return -1;
    StyleInsertPrototype(engine);
    return cadInsertBlockByDragging(engine, key);
}

int cadInsertBlockByDragging(tCadEngine& engine, std::int32_t key) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    double cx = 0, cy = 0;
    engine.GetViewPort().GetViewCentre(cx, cy);
    if (tCadView* view = cadViewOf(engine))
        view->Cursor().SetPosition(cx, cy);
    // The old selection is dropped first, so that the drag does not take other elements along.
    cadDeselectAll(engine);
    cadShowHandles(engine);
    cadRebuildHandleList(engine, 1, -1);
    // Raised so that the new insert is selected for the drag.
    vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() + 1));
    PlaceInsert(engine, key, cx, cy, 1, 1, 0);
    vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() - 1));
    cadRebuildHandleList(engine, 1, 1);
    double x = cx, y = cy;
    if (cadGetMovePoint(engine, "Enter block insertion point", cx, cy, x, y) != 0) {
        vd.InitCurrentPattern("_");
        cadRebuildHandleList(engine, 1, -1);
        return -1;
    }
    cadRebuildHandleList(engine, 1, 1);
    // Scale and rotation work about the point just given. Their results are ignored, so giving up
    // either one still keeps the insert and returns 0.
    cadGetScalePoint(engine, x, y);
    cadGetRotatePoint(engine, x, y);
    cadRebuildHandleList(engine, 0, 1);
    return 0;
}

// The Select Block dialog.

namespace {

const DlgTemplate kBlockNameTemplate{
    CBlockNameDlg::IDD,
    "Select Block",
    {
        {CBlockNameDlg::kList, DlgKind::ListBox, "", nullptr, 5, 6, 109, 80},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 8, 97, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 62, 97, 50, 14},
    },
    120,
    117,
};

// Usable only while the dialog window exists, as the pointer is dereferenced untested.
CListBox& ListOf(const CWnd& dialog) {
    return *static_cast<CListBox*>(dialog.GetDlgItem(CBlockNameDlg::kList));
}

const tVerbRegistration kBlockVerbs{
    {"BLOCK", cadBlockCommand},         {"STARTBLOCK", cadStartBlockCommand},
    {"STARTXREF", cadStartXrefCommand}, {"ENDBLOCK", cadEndBlockCommand},
    {"INSERT", cadInsertCommand},       {"INSERTINT", cadInsertIntCommand},
};

}  // namespace

CBlockNameDlg::CBlockNameDlg(tCadEngine& engine, CWnd* parent)
    : CDialog(kBlockNameTemplate, parent), m_engine(engine) {}

BOOL CBlockNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const StyleListbyHandle& blocks = m_engine.GetVirtualDrawing().GetBlocks();
    CListBox& list = ListOf(*this);
    // Listed by key, so a missing key shows as unknown.
    for (std::int32_t p = 0; p < blocks.GetCount(); ++p)
        list.AddString(blocks.GetNameByHandle(p));
    list.SetCurSel(result);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(blocks.GetCount() > 0);
    cadCentreWindow(0, this);
    return TRUE;
}

BOOL CBlockNameDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A double click on a row counts as choosing it and pressing OK.
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CBlockNameDlg::OnOK() {
    const int p = ListOf(*this).GetCurSel();
    const StyleListbyHandle& blocks = m_engine.GetVirtualDrawing().GetBlocks();
    // GetCurSel gives -1 when no row is selected; the dialog then ends as cancelled.
    if (p < 0 || p >= blocks.GetCount()) {
        result = -1;
        EndDialog(IDCANCEL);
        return;
    }
    result = blocks.GetStoredIndex(p);
    CDialog::OnOK();
}

void CBlockNameDlg::OnCancel() {
    // cadChooseBlock reads result and not the value of DoModal, so a cancel has to show here.
    result = -1;
    CDialog::OnCancel();
}
