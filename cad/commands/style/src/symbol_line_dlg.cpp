/*
 * Runs the modal dialog that picks the block repeated along a symbol line and the spacing of its
 * repeats. CreateLineSymbols turns away a drawing without blocks, readies the size and shows
 * CSymbolLine, which edits m_style, its own copy of the caller's style. The block box and the
 * Continuous tick both reach ShowRepeat through cadAutomaticRepeat. OnOK reads the controls once
 * more and only then copies m_style to the caller. SymbolContinuous lies outside that copy and
 * decides whether the spacing is computed or typed.
 */
#include "cad/style/symbol_line_dlg.h"

#include <cmath>
#include <cstring>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/input/cad_view.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_header.h"
#include "cad/style/symbol_menus.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"

namespace {

const DlgTemplate kSymbolLineTemplate{
    CSymbolLine::IDD,
    "Symbol LineStyle",
    {
        {-1, DlgKind::Static, "Block &Name", "name"},
        {CSymbolLine::kBlockName, DlgKind::ComboDropList, "", "name"},
        {-1, DlgKind::Static, "&Repeat factor (mm on paper)", "repeat"},
        {CSymbolLine::kRepeat, DlgKind::Edit, "", "repeat"},
        {CSymbolLine::kViewBlocks, DlgKind::PushButton, "&View Blocks", "continuous"},
        {CSymbolLine::kContinuous, DlgKind::CheckBox, "&Continuous", "continuous"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const tDialogToolTip kTips[] = {
    {CSymbolLine::kBlockName, "The name of the block that will be used as the 'symbol' in this linestyle"},
    {CSymbolLine::kRepeat, "The spacing of each symbol in the line (start to start)"},
    {CSymbolLine::kViewBlocks, "View the blocks available in this drawing"},
    {CSymbolLine::kContinuous,
     "Check this space the symbols in the line nose-to-tail (no gaps between symbols)"},
};

constexpr double kLargestRepeat = 1e11;
constexpr double kDefaultRepeat = 5;

CComboBox& NamesOf(const CWnd& dialog) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(CSymbolLine::kBlockName));
}

// The field is cleared first and the copy stops one byte short of its size, so the name stays
// null-terminated; a longer name is cut to fit.
void SetName(tLineStyle& style, const std::string& name) {
    std::memset(style.symbolName, 0, sizeof style.symbolName);
    name.copy(style.symbolName, sizeof style.symbolName - 1);
}

}  // namespace

// The spacing at which symbols touch: block width times the current layer's X magnification and
// the drawing scale, turned into millimetres. A block 3 mm wide at magnification 2 and scale 1
// gives 6.
double cadAutomaticRepeat(tDrawingDocument& engine, std::int32_t key) {
    const tLayerTable& layers = engine.GetLayerTable();
    const double scale =
        cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    return BlockWidth(engine, key) * layers.MagX(layers.GetCurrentLayer()) * scale / DrawingUnitsPerMm;
}

struct CSymbolLine::Edits {
    CFloatEdit repeat;
};

CSymbolLine::CSymbolLine(tCadView* window, tDrawingDocument& engine, tLineStyle& style, CWnd* parent)
    : CDialog(kSymbolLineTemplate, parent),
      m_window(window),
      m_engine(engine),
      m_callerStyle(style),
      m_style(style),
      m_edits(std::make_unique<Edits>()) {}

CSymbolLine::~CSymbolLine() = default;

// Empty when nothing is selected, which the callers take to mean no symbol.
std::string CSymbolLine::SelectedName() const {
    std::string name;
    const CComboBox& names = NamesOf(*this);
    if (names.GetCurSel() >= 0)
        names.GetLBText(names.GetCurSel(), name);
    return name;
}

// A style stores the key held in the block's record, not the block's position in the list, so the
// position found by name is just a step towards it. Empty and unknown names give -1.
std::int32_t CSymbolLine::KeyOf(const std::string& name) const {
    const StyleListbyHandle& blocks = m_engine.GetVirtualDrawing().GetBlocks();
    const std::int32_t position = name.empty() ? -1 : blocks.IndexOfName(name.c_str());
    return position >= 0 ? cadGet<std::int32_t>(blocks.GetStyle(position), RecordHeaderLayout::kKey) : -1;
}

// Sets the style and the edit box together so that the two agree.
void CSymbolLine::ShowRepeat(double repeat) {
    m_style.symbolSize = static_cast<float>(repeat);
    m_edits->repeat.SetValue(repeat);
}

BOOL CSymbolLine::OnInitDialog() {
    CDialog::OnInitDialog();
    // The control must be attached to m_edits before it can be given limits or a value, so this
    // precedes every ShowRepeat.
    m_edits->repeat.SubclassDlgItem(kRepeat, this);
    m_edits->repeat.SetParameters(0, kLargestRepeat, "%lg");
    CComboBox& names = NamesOf(*this);
    const StyleListbyHandle& blocks = m_engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        names.AddString(blocks.GetName(i));
    // A stored name that is not among the blocks falls back to the first entry. Name and key are
    // then taken again from what is really selected.
    const int named = names.FindStringExact(-1, m_style.symbolName);
    names.SetCurSel(named >= 0 ? named : 0);
    const std::string name = SelectedName();
    SetName(m_style, name);
    m_style.symbol = static_cast<std::int16_t>(KeyOf(name));
    CheckDlgButton(kContinuous, SymbolContinuous ? 1 : 0);
    GetDlgItem(kRepeat)->EnableWindow(SymbolContinuous ? FALSE : TRUE);
    // A size of 0 counts as not set and gets the automatic spacing.
    if (SymbolContinuous || m_style.symbolSize == 0)
        ShowRepeat(cadAutomaticRepeat(m_engine, m_style.symbol));
    else
        ShowRepeat(m_style.symbolSize);
    cadSetToolTips(*this, kTips);
    cadCentreWindow(0, this);
    return TRUE;
}

// With Continuous on, the spacing follows the width of the new block. With it off, the typed
// spacing stands and the key is looked up in OnOK.
void CSymbolLine::BlockChosen() {
    const std::string name = SelectedName();
    if (name.empty()) {
        m_style.lineType = 0;
        m_style.symbol = -1;
        return;
    }
    if (SymbolContinuous) {
        m_style.symbol = static_cast<std::int16_t>(KeyOf(name));
        ShowRepeat(cadAutomaticRepeat(m_engine, m_style.symbol));
    }
}

void CSymbolLine::ContinuousClicked() {
    const bool on = IsDlgButtonChecked(kContinuous) != 0;
    SymbolContinuous = on;
    GetDlgItem(kRepeat)->EnableWindow(on ? FALSE : TRUE);
    const double automatic = cadAutomaticRepeat(m_engine, KeyOf(SelectedName()));
    const double typed = m_edits->repeat.GetValue();
    // Unticking keeps the number in the box. With 8 typed and an automatic spacing of 12, ticking
    // shows 12, and unticking leaves 12 there to be edited.
    ShowRepeat(on || typed == 0 ? automatic : typed);
}

// The picked block is chosen in the box, as if chosen there.
void CSymbolLine::ViewBlocks() {
    CComboBox& names = NamesOf(*this);
    const int picked = cadSelectBlock(m_engine, names.GetCurSel());
    if (picked < 0)
        return;
    const char* name = m_engine.GetVirtualDrawing().GetBlocks().GetName(picked);
    // The menu answers with a position in the drawing's block list, while the box has item numbers
    // of its own, so the name links the two.
    const int item = names.FindStringExact(-1, name);
    if (item < 0)
        return;
    names.SetCurSel(item);
    // Selecting an item from code sends no CBN_SELCHANGE, so the handler is called directly.
    BlockChosen();
}

BOOL CSymbolLine::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kViewBlocks && HIWORD(wParam) == BN_CLICKED) {
        ViewBlocks();
        return TRUE;
    }
    if (LOWORD(wParam) == kBlockName && HIWORD(wParam) == CBN_SELCHANGE) {
        BlockChosen();
        return TRUE;
    }
    if (LOWORD(wParam) == kContinuous && HIWORD(wParam) == BN_CLICKED) {
        ContinuousClicked();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A typed repeat, or a block chosen with Continuous off, has not reached m_style yet, so both are
// read here. A repeat of 0 is replaced by the automatic one.
void CSymbolLine::OnOK() {
    const std::string name = SelectedName();
    if (name.empty()) {
        m_style.lineType = 0;
        m_style.symbol = -1;
        SetName(m_style, "");
    } else {
        m_style.symbol = static_cast<std::int16_t>(KeyOf(name));
        SetName(m_style, name);
        const double typed = m_edits->repeat.GetValue();
        m_style.symbolSize =
            static_cast<float>(typed == 0 ? cadAutomaticRepeat(m_engine, m_style.symbol) : typed);
    }
    m_callerStyle = m_style;
    CDialog::OnOK();
}

// Returns -1 only when the drawing has no blocks; 0 says that the dialog was shown, whether it
// ended with OK or Cancel.
int CreateLineSymbols(tDrawingDocument& engine, tLineStyle& style) {
    if (engine.GetVirtualDrawing().GetBlocks().GetCount() == 0) {
        cadWarningBox(nullptr,
                      "Cannot create line symbols as there are no blocks in this drawing\n"
                      "Use the BLOCK command to create blocks");
        style.lineType = 0;
        return -1;
    }
    // The negated test also catches NaN, which a plain "<= 0" would let through.
    if (!(style.symbolSize > 0) || style.symbolName[0] == '\0')
        style.symbolSize = kDefaultRepeat;
    tCadView* window = cadViewOf(engine);
    CSymbolLine dialog(window, engine, style, cadParentWindow(window));
    dialog.DoModal();
    if (CWnd* parent = cadParentWindow(window))
        parent->SetFocus();
    return 0;
}

// Works on a copy, so the drawing's line defaults stay as they are. error is written only on
// failure and repeat only on success, so the caller must give both a value beforehand. The size
// loses its fraction: 7.9 gives 7.
void ChooseLineSymbol(tDrawingDocument& engine, std::int16_t& block, int& error, int& repeat) {
    tLineStyle copy = cadGetLineDefaults(engine);
    if (CreateLineSymbols(engine, copy) == -1) {
        error = 1;
        block = 0;
        return;
    }
    block = copy.symbol;
    repeat = static_cast<int>(copy.symbolSize);
}
