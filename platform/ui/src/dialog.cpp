#include "platform/ui/dialog.h"
#include "platform/ui/win_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <algorithm>

#include "dialog_builder.h"
#include "multi_line_edit.h"
#include "platform/gdi/vector_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "qt_app.h"
#include "up_down_widget.h"
#include "window_impl.h"

namespace {

// Escape, Enter on no default button and the close box all ask the dialog
// to cancel; the dialog's OnCancel decides.
// A child dialog (a property page) hands them to the window it lies in.
class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {
        // It hears the mouse moving over it without a button down, as any window does.
        setMouseTracking(true);
    }
    void FocusFirstControl() { focusNextChild(); }
    void reject() override { Ask(IDCANCEL); }
    void accept() override { Ask(IDOK); }
    bool closeBox = true;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!closeBox) {
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
    }
    // Enter presses the default button, as the dialog manager does, also while
    // the dialog is not shown (answered from the queue).
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            for (QPushButton* button : findChildren<QPushButton*>()) {
                if (button->isDefault() && !button->isHidden()) {
                    if (button->isEnabled()) {
                        button->click();
                    }
                    return;
                }
            }
        }
        QDialog::keyPressEvent(event);
    }

private:
    void Ask(WORD id) {
        if (m_owner.m_hWnd == nullptr) {
            return;
        }
        CWnd* target = (m_owner.GetStyle() & WS_CHILD) ? m_owner.GetParent() : &m_owner;
        if (target != nullptr) {
            target->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
        }
    }

    CDialog& m_owner;
};

bool IsDefaultButton(const CWnd* item) {
    auto* button = item != nullptr ? qobject_cast<QPushButton*>(item->Data().widget.data()) : nullptr;
    return button != nullptr && button->isDefault();
}

// A key named as a script step names it ("Enter", "Ctrl+Enter", "Escape",
// "Tab", "Space", a letter or digit); false for a name it does not know.
bool ParseKey(const std::string& name, int& key, Qt::KeyboardModifiers& modifiers, QString& text) {
    QString rest = QString::fromStdString(name).trimmed();
    modifiers = Qt::NoModifier;
    const std::pair<const char*, Qt::KeyboardModifier> kPrefixes[] = {
        {"Ctrl+", Qt::ControlModifier}, {"Shift+", Qt::ShiftModifier}, {"Alt+", Qt::AltModifier}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, modifier] : kPrefixes) {
            if (rest.startsWith(prefix, Qt::CaseInsensitive)) {
                modifiers |= modifier;
                rest = rest.mid(static_cast<int>(std::strlen(prefix)));
                found = true;
            }
        }
    }
    const std::pair<const char*, int> kNamed[] = {
        {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape},       {"Tab", Qt::Key_Tab},
        {"Space", Qt::Key_Space},  {"Backspace", Qt::Key_Backspace}, {"F1", Qt::Key_F1}};
    key = 0;
    for (const auto& [keyName, code] : kNamed) {
        if (rest.compare(keyName, Qt::CaseInsensitive) == 0) {
            key = code;
            text = code == Qt::Key_Return  ? QStringLiteral("\r")
                   : code == Qt::Key_Space ? QStringLiteral(" ")
                   : code == Qt::Key_Tab   ? QStringLiteral("\t")
                                           : QString();
        }
    }
    if (key == 0 && rest.size() == 1 && rest.at(0).isLetterOrNumber() && rest.at(0).unicode() < 0x80) {
        key = rest.at(0).toUpper().unicode();
        text = (modifiers & Qt::ShiftModifier) ? rest.toUpper() : rest;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        text.clear();
    }
    return key != 0;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A modal dialog asked for over a window that a modal window of its own
// has disabled is owned by the active one of its windows, as on the desktop
// the system is modelled on: it comes over that window rather than raising
// the disabled one above it.
QWidget* ModalOwner(QWidget* owner) {
    QWidget* active = QApplication::activeWindow();
    if (owner == nullptr || owner->window()->isEnabled() || active == nullptr || active == owner->window()) {
        return owner;
    }
    const CWnd* top = tvui::WndOfWidget(owner->window());
    // Owners never form a ring, but a bound keeps a damaged chain from hanging.
    const CWnd* w = tvui::WndOfWidget(active);
    for (int depth = 0; w != nullptr && depth < 64; ++depth) {
        if (w == top) {
            return active;
        }
        w = w->GetOwner() != nullptr ? w->GetOwner() : w->GetParent();
    }
    return owner;
}

// A scroll bar used as the user uses it: an arrow or the track beside the
// thumb clicked, or the thumb dragged to a position and let go.
void ScrollAsUser(QScrollBar& bar, const std::string& request) {
    std::istringstream in(request);
    std::string how;
    in >> how;
    if (how == "thumb") {
        int pos = 0;
        in >> pos;
        bar.setSliderDown(true);
        bar.setSliderPosition(pos);
        bar.setSliderDown(false);
        return;
    }
    const std::pair<const char*, QAbstractSlider::SliderAction> actions[] = {
        {"lineup", QAbstractSlider::SliderSingleStepSub},
        {"linedown", QAbstractSlider::SliderSingleStepAdd},
        {"pageup", QAbstractSlider::SliderPageStepSub},
        {"pagedown", QAbstractSlider::SliderPageStepAdd},
    };
    for (const auto& [name, action] : actions) {
        if (how == name) {
            bar.triggerAction(action);
            return;
        }
    }
    std::fprintf(stderr, "Unknown scroll request \"%s\"\n", request.c_str());
}

}  // namespace

struct CDialog::Parts {
    DialogWidget* widget = nullptr;
    std::vector<tvui::BuiltControl> controls;
    bool executing = false;
};

CDialog::CDialog(const DlgTemplate& dialogTemplate, CWnd* parent)
    : m_template(dialogTemplate), m_parentWnd(parent), m_parts(std::make_unique<Parts>()) {}

CDialog::~CDialog() {
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
    // The controls' window objects go before the widgets they watch.
    m_parts->controls.clear();
}

BOOL CDialog::Build(CWnd* parent, bool child) {
    tvui::EnsureApplication();
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    m_parts->controls.clear();
    QWidget* parentWidget = parent != nullptr ? parent->Data().widget.data() : nullptr;
    auto* widget = new DialogWidget(*this, parentWidget);
    widget->setWindowTitle(QString::fromUtf8(m_template.caption != nullptr ? m_template.caption : ""));
    if (child) {
        widget->setWindowFlags(Qt::Widget);
    } else {
        widget->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        if (m_template.style & WS_MAXIMIZEBOX) {
            widget->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        }
    }
    m_parts->widget = widget;
    m_parts->controls = tvui::BuildControls(m_template, *widget);
    tvui::AttachWidget(*this, widget, static_cast<UINT>(m_template.id),
                       (child ? WS_CHILD : WS_POPUP | WS_CAPTION | WS_SYSMENU) | m_template.style, true);
    m_ended = false;
    m_result = -1;
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    tVectorStateGuard clearOnReturn;
    if (!Build(m_parentWnd)) {
        return -1;
    }
    if (QWidget* owner = ModalOwner(m_parts->widget->parentWidget());
        owner != m_parts->widget->parentWidget()) {
        m_parts->widget->setParent(owner, m_parts->widget->windowFlags());
    }
    m_modal = true;
    if (SendMessage(WM_INITDIALOG, 0, 0) != FALSE) {
        // TRUE from OnInitDialog: the first control that takes the focus gets it.
        m_parts->widget->FocusFirstControl();
    }
    const std::string caption = m_template.caption != nullptr ? m_template.caption : "";
    while (!m_ended) {
        ModalAnswer answer;
        if (!uiTakeAnswer(answer, IDCANCEL)) {
            m_parts->executing = true;
            m_parts->widget->exec();
            m_parts->executing = false;
            break;
        }
        RunScript(answer.text);
        if (!m_ended && answer.result != 0) {
            PressButton(answer.result);
        }
        if (!m_ended && answer.text.empty()) {
            // The dialog refused the answer; ending it keeps a test from waiting forever.
            std::fprintf(stderr, "Dialog \"%s\" (%d) refused answer %d; ended with it\n", caption.c_str(),
                         m_template.id, answer.result);
            EndDialog(answer.result);
        }
    }
    const int result = m_result;
    uiRecord(ModalRecord{"Dialog", caption, std::to_string(m_template.id), 0, result});
    DestroyWindow();
    m_parts->controls.clear();
    m_parts->widget = nullptr;
    m_modal = false;
    return result;
}

BOOL CDialog::Create(CWnd* parent) {
    if (!Build(parent != nullptr ? parent : m_parentWnd)) {
        return FALSE;
    }
    m_modal = false;
    SendMessage(WM_INITDIALOG, 0, 0);
    m_parts->widget->show();
    return TRUE;
}

BOOL CDialog::CreateAsChild(CWnd* parent) {
    if (parent == nullptr || !Build(parent, true)) {
        return FALSE;
    }
    m_modal = false;
    SendMessage(WM_INITDIALOG, 0, 0);
    return TRUE;
}

CWnd* CDialog::ScriptItem(int id) const {
    return GetDlgItem(id);
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (m_parts->widget == nullptr) {
        return;
    }
    if (m_parts->executing) {
        m_parts->widget->done(result);
    } else if (!m_modal) {
        m_parts->widget->hide();
    }
}

BOOL CDialog::OnInitDialog() {
    return TRUE;
}
void CDialog::OnOK() {
    EndDialog(IDOK);
}
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    const WORD id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (code == BN_CLICKED && id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    // The Help button asks for the dialog's page as F1 does, so a dialog
    // naming its page once serves both.
    if (code == BN_CLICKED && id == IDHELP)
        return OnHelpInfo(nullptr);
    return FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        return OnInitDialog();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::EnableCloseBox(BOOL enable) {
    DialogWidget* widget = m_parts->widget;
    if (widget == nullptr) {
        return;
    }
    widget->closeBox = enable != FALSE;
    const bool shown = widget->isVisible();
    Qt::WindowFlags flags = widget->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    widget->setWindowFlags(enable ? flags | Qt::WindowCloseButtonHint : flags & ~Qt::WindowCloseButtonHint);
    // New window flags hide a shown window.
    if (shown) {
        widget->show();
    }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control != nullptr) {
        control->SetFocus();
    }
}

DWORD CDialog::GetDefID() const {
    for (const DlgControl& control : m_template.controls) {
        const bool isDefault = m_hWnd != nullptr ? IsDefaultButton(GetDlgItem(control.id))
                                                 : control.kind == DlgKind::DefPushButton;
        if (isDefault) {
            return MAKELONG(static_cast<WORD>(control.id), DC_HASDEFID);
        }
    }
    return 0;
}

void CDialog::PressButton(int id) {
    CWnd* control = ScriptItem(id);
    if (auto* button =
            control != nullptr ? qobject_cast<QAbstractButton*>(control->Data().widget.data()) : nullptr) {
        if (!button->isEnabled()) {
            std::fprintf(stderr, "Dialog %d: button %d is disabled and cannot be pressed\n", m_template.id,
                         id);
            return;
        }
        button->click();
        return;
    }
    SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), 0);
}

void CDialog::RunScript(const std::string& script) {
    std::stringstream steps(script);
    std::string step;
    while (!m_ended && std::getline(steps, step, ';')) {
        step = Trim(step);
        if (step.empty()) {
            continue;
        }
        std::istringstream in(step);
        std::string verb;
        int id = 0;
        in >> verb >> id;
        // The rest of the step as written, line breaks and all.
        std::string rest(std::istreambuf_iterator<char>(in), {});
        rest = Trim(rest);
        // The mouse steps take id 0 as the dialog itself: the window lying at
        // the point gets the input, as where controls lie over one another.
        const bool mouse = verb == "click" || verb == "rclick" || verb == "move";
        CWnd* control = mouse && id == 0 ? this : ScriptItem(id);
        QWidget* widget = control != nullptr ? control->Data().widget.data() : nullptr;
        if (verb == "press") {
            PressButton(id);
        } else if (verb == "wait") {
            // The message loop runs, idle moments and all: input from outside
            // or the dialog's idle work may end the dialog.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(id);
            for (auto now = std::chrono::steady_clock::now(); !m_ended && now < until;
                 now = std::chrono::steady_clock::now()) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
                if (!WaitAndPump(static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1)))) {
                    break;  // the quit stays posted for the main loop
                }
            }
        } else if (widget == nullptr) {
            std::fprintf(stderr, "Dialog %d has no control %d (step \"%s\")\n", m_template.id, id,
                         step.c_str());
        } else if (mouse) {
            // The mouse pressed and let go (or only moved) at the point of the
            // control's client area, its middle when none is given, as the user
            // does: a control that handles the press itself sees it.
            RECT area{};
            control->GetClientRect(&area);
            POINT at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
            std::istringstream point(rest);
            if (int x = 0, y = 0; point >> x >> y)
                at = POINT{x, y};
            if (verb == "move")
                uiMouseMove(control, at);
            else
                uiClick(control, at, verb == "click" ? MK_LBUTTON : MK_RBUTTON);
        } else if (auto* lines = qobject_cast<QListWidget*>(widget);
                   lines != nullptr && (verb == "check" || verb == "uncheck")) {
            // A line of a multiple-selection list, named by its text without the blanks around it.
            const QString wanted = QString::fromStdString(rest).trimmed();
            bool boxed = false;
            for (int i = 0; i < lines->count(); ++i) {
                QListWidgetItem* line = lines->item(i);
                if (line->text().trimmed() != wanted) {
                    continue;
                }
                // Every line may be user-checkable; only a check list's lines carry a box.
                if (line->data(Qt::CheckStateRole).isValid()) {
                    // A check list's box, clicked as the user does: it toggles, the current line stays.
                    boxed = true;
                    line->setCheckState(verb == "check" ? Qt::Checked : Qt::Unchecked);
                } else {
                    line->setSelected(verb == "check");
                }
            }
            if (!boxed) {
                tvui::NotifyParent(*control, WM_COMMAND, MAKELONG(static_cast<WORD>(id), LBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(control->m_hWnd));
            }
        } else if (verb == "check" || verb == "uncheck") {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (button != nullptr && button->isChecked() != (verb == "check")) {
                button->click();  // a user's click toggles the box and notifies the dialog
            }
        } else if (verb == "type") {
            control->SetWindowText(rest.c_str());
            // Leaving the field runs its own kill-focus check, then the dialog's notification.
            control->SendMessage(WM_KILLFOCUS, 0, 0);
            const UINT code = qobject_cast<QComboBox*>(widget) != nullptr ? CBN_KILLFOCUS : EN_KILLFOCUS;
            tvui::NotifyParent(*control, WM_COMMAND, MAKELONG(static_cast<WORD>(id), static_cast<WORD>(code)),
                               reinterpret_cast<LPARAM>(control->m_hWnd));
        } else if (verb == "select") {
            const QString item = QString::fromStdString(rest);
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                combo->setCurrentIndex(combo->findText(item));
                tvui::NotifyParent(*control, WM_COMMAND, MAKELONG(static_cast<WORD>(id), CBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(control->m_hWnd));
            } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                const auto found = list->findItems(item, Qt::MatchExactly);
                list->setCurrentRow(found.isEmpty() ? -1 : list->row(found.front()));
            } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->tabText(i) == item) {
                        tabs->setCurrentIndex(i);  // tells the parent of a change
                    }
                }
            } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                // The first entry of the text, parents before their children.
                const auto found = tree->findItems(item, Qt::MatchExactly | Qt::MatchRecursive);
                if (!found.isEmpty()) {
                    tree->setCurrentItem(found.front());  // tells the parent of a change
                }
            }
        } else if (verb == "heading") {
            // A list view's column heading clicked, by its column number.
            if (auto* view = qobject_cast<QTreeWidget*>(widget)) {
                const int column = std::atoi(rest.c_str());
                if (column >= 0 && column < view->columnCount())
                    emit view->header()->sectionClicked(column);
            }
        } else if (verb == "paste") {
            // At the field's selection, as the user's paste: within the text limit.
            const QString text = QString::fromStdString(rest);
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                line->insert(text);
            } else if (auto* lines = dynamic_cast<tvui::MultiLineEdit*>(widget)) {
                lines->InsertAsUser(text);
            }
        } else if (verb == "key") {
            int key = 0;
            Qt::KeyboardModifiers modifiers;
            QString text;
            if (!ParseKey(rest, key, modifiers, text)) {
                std::fprintf(stderr, "Dialog %d: unknown key in \"%s\"\n", m_template.id, step.c_str());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
            QCoreApplication::sendEvent(widget, &press);
            if (ScriptItem(id) == control && !m_ended) {
                QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
                QCoreApplication::sendEvent(widget, &release);
            }
        } else if (verb == "focus") {
            control->SetFocus();
            if (QApplication::focusWidget() != widget) {
                // A dialog answered from the queue is not shown, so the field
                // cannot take the focus itself: it is told as if it had.
                QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
                QCoreApplication::sendEvent(widget, &focusIn);
            }
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget); bar != nullptr && verb == "scroll") {
            ScrollAsUser(*bar, rest);
        } else if (verb == "up" || verb == "down") {
            if (auto* spin = dynamic_cast<tvui::UpDownWidget*>(widget)) {
                spin->Step(verb == "up" ? 1 : -1);
            }
        } else {
            std::fprintf(stderr, "Dialog %d: unknown step \"%s\"\n", m_template.id, step.c_str());
        }
    }
}
