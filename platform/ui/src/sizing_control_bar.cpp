/*
 * Remembers three sizes for a bar the user can resize: docked along the top or bottom, docked at a
 * side, and floating. All three start as the default size given to Create. After that SizeKeeper
 * records the user's drags, CalcDynamicLayout stores a committed floating length, and LoadState
 * reads saved values. The two Calc methods answer layout requests from these sizes, and SaveState
 * writes them to the profile.
 */
#include "platform/ui/sizing_control_bar.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <string>

#include "app_profile.h"
#include "control_bar_private.h"
#include "window_impl.h"

struct CSizingControlBar::SizingData {
    // The SCBS_ bits; of these, OnSize looks at SCBS_SIZECHILD.
    DWORD scbStyle = 0;
    CSize horz;  // docked on the top or bottom
    CSize vert;  // docked on the left or right
    CSize floating;
};

namespace {

// Keeps the size the user gives the bar by dragging the frame's splitter or
// the floating frame's border.
class SizeKeeper : public QObject {
public:
    // The widget is the filter's parent, so Qt deletes the two together. The filter holds a
    // reference to the bar, which must therefore live as long as the widget gets events.
    SizeKeeper(CSizingControlBar& bar, QWidget* widget) : QObject(widget), m_bar(bar) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // A resize with no mouse button down comes from a layout or from code and must not replace
        // the size the user chose.
        if (event->type() != QEvent::Resize || QApplication::mouseButtons() == Qt::NoButton) {
            return false;
        }
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const CControlBar::BarData& d = m_bar.Bar();
        CSizingControlBar::SizingData& s = m_bar.Sizing();
        if (m_bar.IsFloating()) {
            s.floating = CSize(size.width(), size.height());
        } else if (tvui::IsHorizontalSide(d.dockBarId)) {
            s.horz.cy = size.height();
        } else if (d.dockBarId != 0) {
            // Docked, only the extent across the dock side is recorded: a side bar resized to 150
            // by 600 keeps cx 150 and leaves cy alone. The other extent follows the frame.
            s.vert.cx = size.width();
        }
        // The event is only watched; false lets the widget handle it as usual.
        return false;
    }

private:
    CSizingControlBar& m_bar;
};

// The profile name "Main" and id 200 give "Main-SizingBar-200", so bars saved under one name need
// different ids.
std::string SizesSection(LPCSTR profileName, UINT id) {
    return std::string(profileName) + "-SizingBar-" + std::to_string(id);
}

// Fills the bar's one child into its client area.
void SizeChild(CWnd& bar, int cx, int cy) {
    QWidget* host = tvui::ChildHostOf(bar);
    // Only a direct child that carries the tvHwnd property and is not the bar's own client widget
    // counts; the first such child is sized and the rest are left.
    for (QWidget* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != bar.Data().client && child->property("tvHwnd").isValid()) {
            child->setGeometry(0, 0, cx, cy);
            return;
        }
    }
}

}  // namespace

CSizingControlBar::CSizingControlBar() : m_sizing(std::make_unique<SizingData>()) {}

CSizingControlBar::~CSizingControlBar() = default;

BOOL CSizingControlBar::Create(LPCSTR title, CWnd* parent, CSize defaultSize, BOOL /*hasGripper*/, UINT id,
                               DWORD style) {
    // Set before the window is made, so a layout or resize during creation finds usable sizes.
    m_sizing->horz = defaultSize;
    m_sizing->vert = defaultSize;
    m_sizing->floating = defaultSize;
    if (!tvui::CreateBarWindow(*this, title, style, parent, id, true)) {
        return FALSE;
    }
    // Owned by the widget, so no pointer is kept.
    new SizeKeeper(*this, m_impl->widget);
    return TRUE;
}

void CSizingControlBar::SetSCBStyle(DWORD style) {
    m_sizing->scbStyle = style;
}

DWORD CSizingControlBar::GetSCBStyle() const {
    return m_sizing->scbStyle;
}

CSize CSizingControlBar::GetHorzSize() const {
    return m_sizing->horz;
}

CSize CSizingControlBar::GetVertSize() const {
    return m_sizing->vert;
}

CSize CSizingControlBar::GetFloatSize() const {
    return m_sizing->floating;
}

BOOL CSizingControlBar::LoadState(LPCSTR profileName) {
    if (profileName == nullptr) {
        return FALSE;
    }
    const std::string section = SizesSection(profileName, static_cast<UINT>(GetDlgCtrlID()));
    const char* s = section.c_str();
    // The present value is handed in as the fallback for the entry.
    auto read = [s](const char* entry, LONG& value) { value = tvui::ProfileInt(s, entry, value); };
    read("sizeHorzCX", m_sizing->horz.cx);
    read("sizeHorzCY", m_sizing->horz.cy);
    read("sizeVertCX", m_sizing->vert.cx);
    read("sizeVertCY", m_sizing->vert.cy);
    read("sizeFloatCX", m_sizing->floating.cx);
    read("sizeFloatCY", m_sizing->floating.cy);
    // Lays the frame out again so the loaded sizes show at once; without a frame they wait for the
    // next layout.
    if (CFrameWnd* frame = tvui::FrameOf(*this)) {
        frame->RecalcLayout();
    }
    return TRUE;
}

BOOL CSizingControlBar::SaveState(LPCSTR profileName) const {
    if (profileName == nullptr) {
        return FALSE;
    }
    // The section and the entry names must stay the same as those LoadState reads.
    const std::string section = SizesSection(profileName, static_cast<UINT>(GetDlgCtrlID()));
    const char* s = section.c_str();
    bool written = true;
    auto write = [s, &written](const char* entry, LONG value) {
        // The write stands left of &&, so one failed entry does not keep the later ones from being
        // written, yet the result stays false.
        written = tvui::WriteProfileInt(s, entry, value) && written;
    };
    write("sizeHorzCX", m_sizing->horz.cx);
    write("sizeHorzCY", m_sizing->horz.cy);
    write("sizeVertCX", m_sizing->vert.cx);
    write("sizeVertCY", m_sizing->vert.cy);
    write("sizeFloatCX", m_sizing->floating.cx);
    write("sizeFloatCY", m_sizing->floating.cy);
    return written ? TRUE : FALSE;
}

// Stretching replaces the extent along the dock side: a horizontal size of 200 by 100 becomes
// 32767 by 100.
CSize CSizingControlBar::CalcFixedLayout(BOOL stretch, BOOL horz) {
    CSize size = horz ? m_sizing->horz : m_sizing->vert;
    if (stretch) {
        (horz ? size.cx : size.cy) = 32767;
    }
    return size;
}

// Docked modes use the fixed sizes. Otherwise the floating size is the answer, and a length
// changes it only with LM_COMMIT, so a trial layout leaves it as it was. LM_LENGTHY says that the
// length is a height.
CSize CSizingControlBar::CalcDynamicLayout(int length, DWORD mode) {
    if (mode & (LM_HORZDOCK | LM_VERTDOCK)) {
        return CalcFixedLayout((mode & LM_STRETCH) ? TRUE : FALSE, (mode & LM_HORZDOCK) ? TRUE : FALSE);
    }
    if (length >= 0 && (mode & LM_COMMIT)) {
        (mode & LM_LENGTHY ? m_sizing->floating.cy : m_sizing->floating.cx) = length;
    }
    return m_sizing->floating;
}

void CSizingControlBar::OnSize(UINT type, int cx, int cy) {
    CControlBar::OnSize(type, cx, cy);
    // SetSCBStyle resizes nothing itself, so a changed style shows at the next resize.
    if (m_sizing->scbStyle & SCBS_SIZECHILD) {
        SizeChild(*this, cx, cy);
    }
}
