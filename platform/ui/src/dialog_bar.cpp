#include "platform/ui/dialog_bar.h"

#include <QWidget>

#include "control_bar_private.h"
#include "dialog_builder.h"
#include "window_impl.h"

// The bar's controls and their window objects live as long as the bar.
namespace {
struct BuiltHolder : QObject {
    std::vector<tvui::BuiltControl> controls;
};
}  // namespace

CDialogBar::CDialogBar() = default;
CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) {
    // A dialog bar shows once placed, whatever its style says.
    if (dialogTemplate == nullptr ||
        !tvui::CreateBarWindow(*this, dialogTemplate->caption, style | WS_VISIBLE, parent, id, false)) {
        return FALSE;
    }
    // The controls lie on a panel over the bar's client area, sized by the template.
    auto* panel = new QWidget(tvui::ChildHostOf(*this));
    auto* built = new BuiltHolder;
    built->setParent(panel);
    built->controls = tvui::BuildControls(*dialogTemplate, *panel);
    panel->adjustSize();
    panel->move(0, 0);
    panel->show();
    m_sizeDefault = CSize(panel->width(), panel->height());
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL /*stretch*/, BOOL /*horz*/) {
    return m_sizeDefault;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // What the bar does not handle goes to its frame, as the controls' commands.
    if (CControlBar::OnCommand(wParam, lParam)) {
        return TRUE;
    }
    // A plain bar has no frame of its own: its parent hears them.
    CWnd* target = tvui::FrameOf(*this);
    if (target == nullptr && Bar().plain) {
        target = GetParent();
    }
    if (target == nullptr || target->m_hWnd == nullptr) {
        return FALSE;
    }
    target->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}
