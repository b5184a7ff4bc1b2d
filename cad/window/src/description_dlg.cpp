/*
 * Shows and edits the descriptive text fields of a drawing's header. The dialogue works on its own
 * copy of the header, taken in the constructor, and OK writes that copy back, so Cancel leaves the
 * header as it was. The same editing is reached by the EDDRINFO verb and by the hook that the
 * store calls, both through cadEditDrawingInfo, which goes by way of cadDescriptionCommand and so
 * may ask prompts instead of opening the dialogue.
 */
#include "cad/window/description_dlg.h"

#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/window/cad_window.h"
#include "cad/window/description_verb.h"
#include "cad/window/entity_statistics.h"
#include "platform/ui/controls.h"

namespace {

using D = CDescriptionDlg;

// The captions with id -1 are not addressed again. The two date boxes are ordinary edit boxes, but
// OnOK does not read them.
const DlgTemplate kDescriptionTemplate{
    D::IDD,
    "Drawing Description",
    {
        {-1, DlgKind::Static, "&Description", "description"},
        {D::kDescription, DlgKind::Edit, "", "description"},
        {-1, DlgKind::Static, "Dr&aftsperson", "person"},
        {D::kDraftsperson, DlgKind::Edit, "", "person"},
        {-1, DlgKind::Static, "De&partment", "department"},
        {D::kDepartment, DlgKind::Edit, "", "department"},
        {-1, DlgKind::Static, "Date Started", "started"},
        {D::kDateStarted, DlgKind::Edit, "", "started"},
        {-1, DlgKind::Static, "Last Plotted", "plotted"},
        {D::kDatePlotted, DlgKind::Edit, "", "plotted"},
        {D::kEntityStatistics, DlgKind::PushButton, "&Entity Statistics...", "statistics"},
        {D::kBlockStatistics, DlgKind::PushButton, "&Block Statistics...", "statistics"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

const tDialogToolTip kTips[] = {
    {D::kDescription, "What the drawing shows, as the drawing office register lists it"},
    {D::kDraftsperson, "Who drew the drawing"},
    {D::kDepartment, "The department the drawing belongs to"},
    {D::kEntityStatistics, "Count the objects, layers and elements of the drawing"},
    {D::kBlockStatistics, "Count the elements of the drawing's blocks"},
};

// The length is bounded by the field's size, because a full field need not end in a zero byte. A
// field of 4 bytes holding ABCD gives all four characters; one holding AB and a zero gives AB.
std::string FieldText(const std::uint8_t* record, std::int32_t offset, std::int32_t size) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string(text, strnlen(text, static_cast<std::size_t>(size)));
}

// The store asks new drawings for their description through this dialog.
const bool descriptionQuestionRegistered = [] {
    // The hook is set while the program's static objects are initialised; the bool exists so that
    // the lambda runs then.
    cadDrawingOfficeCalls().editDrawingInfo = [](tDrawingDocument& engine) { cadEditDrawingInfo(engine); };
    return true;
}();

const tVerbRegistration kDescriptionVerbs{
    {"EDDRINFO", cadVerb<cadEditDrawingInfo>},
};

}  // namespace

// The header must hold at least kDrgHeaderLength bytes and must outlive the dialogue, since OnOK
// writes through the same pointer.
CDescriptionDlg::CDescriptionDlg(std::uint8_t* header, CWnd* parent)
    : CDialog(kDescriptionTemplate, parent), m_header(header) {
    std::memcpy(m_copy, header, kDrgHeaderLength);
}

BOOL CDescriptionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Ties each edit box to its place in the header. A limit of 0 marks the dates, for which no
    // typing limit is set.
    const struct {
        int id;
        std::int32_t offset, size;
        int limit;
    } fields[] = {
        {kDescription, DrgLayout::kDescription, DrgLayout::kDescriptionSize, kDescriptionLimit},
        {kDraftsperson, DrgLayout::kDraftsperson, DrgLayout::kPersonSize, kPersonLimit},
        {kDepartment, DrgLayout::kDepartment, DrgLayout::kPersonSize, kPersonLimit},
        {kDateStarted, DrgLayout::kDateStarted, DrgLayout::kDateSize, 0},
        {kDatePlotted, DrgLayout::kDatePlotted, DrgLayout::kDateSize, 0},
    };
    for (const auto& f : fields) {
        if (f.limit > 0)
            static_cast<CEdit*>(GetDlgItem(f.id))->LimitText(f.limit);
        // The text comes from the copy, whose fields are found by offset and size.
        SetDlgItemText(f.id, FieldText(m_copy, f.offset, f.size).c_str());
    }
    cadSetToolTips(*this, kTips);
    cadCentreWindow(0, this);
    return TRUE;
}

// Handles the two statistics buttons and Help; other commands, OK and Cancel among them, go to the
// base class.
BOOL CDescriptionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kEntityStatistics || id == kBlockStatistics) {
        // One dialogue serves both buttons: 0 selects the entity count and 1 the block count.
        CStatisticsDlg statistics(id == kEntityStatistics ? 0 : 1, this);
        statistics.DoModal();
        // The focus goes to the drawing window afterwards, provided there is a current view and
        // its window still exists.
        if (CCadWindow* view = cadGetCurrentView(); view != nullptr && view->m_hWnd != nullptr)
            view->SetFocus();
        return TRUE;
    }
    // The button takes the same path as a help request from the system, so both open the same
    // page.
    if (id == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDescriptionDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Drawing_Description_Dialog.htm");
    return TRUE;
}

// Copies the typed texts into the private header and then replaces the drawing's header in one
// step.
void CDescriptionDlg::OnOK() {
    const struct {
        int id;
        std::int32_t offset;
        int limit;
    } fields[] = {
        {kDescription, DrgLayout::kDescription, kDescriptionLimit},
        {kDraftsperson, DrgLayout::kDraftsperson, kPersonLimit},
        {kDepartment, DrgLayout::kDepartment, kPersonLimit},
    };
    for (const auto& f : fields) {
        std::string text;
        GetDlgItemText(f.id, text);
        // The size given is one more than the number of characters the box accepts, which leaves a
        // byte beyond the longest text that can be typed.
        cadPutTextField(m_copy, f.offset, f.limit + 1, text.c_str());
    }
    // The dates are shown only: what was typed over them is dropped.
    std::memcpy(m_header, m_copy, kDrgHeaderLength);
    CDialog::OnOK();
}

// Returns the dialogue's result code. The window may be null: the dialogue then has no parent, and
// the focus is left alone.
int cadRunDescriptionDialog(tDrawingDocument& engine) {
    CCadWindow* window = cadWindowOf(engine);
    CDescriptionDlg dialog(engine.GetDrawingState().GetHeader(), window);
    const int result = static_cast<int>(dialog.DoModal());
    if (window != nullptr && window->m_hWnd != nullptr)
        window->SetFocus();
    return result;
}

// Used by both the verb and the store's hook. The change mark is set whatever the user answered,
// Cancel included.
std::int32_t cadEditDrawingInfo(tDrawingDocument& engine) {
    // DESCRIP's questions or dialog; the drawing in memory counts as changed too.
    cadDescriptionCommand(engine);
    engine.GetVirtualDrawing().SetChanged(true);
    return 0;
}
