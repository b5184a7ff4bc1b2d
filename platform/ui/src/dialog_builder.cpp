/*
 * Turns a dialog table into Qt widgets, pairs each with a window object and arranges them in the
 * dialog. BuildControls makes and attaches them in table order, joins radio buttons into groups
 * and ties a spin to the entry before it; then it places them by the table's coordinates, or by Qt
 * layouts if an entry has no size. From then on Qt signals and focus events go through Command and
 * Notify, which look up the window object by its widget and send WM_COMMAND or WM_NOTIFY to the
 * parent. The built controls point into the table, so the table must outlive them.
 */
#include "dialog_builder.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "combo_widget.h"
#include "control_fit.h"
#include "control_looks_private.h"
#include "ctl_color.h"
#include "gdi_private.h"
#include "multi_line_edit.h"
#include "owner_data_rows.h"
#include "owner_drawn_items.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "scroll_bar_control.h"
#include "tab_bar.h"
#include "up_down_widget.h"
#include "window_impl.h"

namespace tvui {

namespace {

// Turns typed and pasted text into upper case as it enters the field.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Input is changed in place and accepted whatever it holds, so "abc" becomes "ABC" and no
    // keystroke is refused.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

// An edit's ES_UPPERCASE, looked up at each change.
class UpperCaseStyleValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // The edit is found through parent(), so the validator must be created as the edit's
        // child. Until a window object is attached the text passes unchanged.
        const CWnd* wnd = WndOfWidget(qobject_cast<QWidget*>(parent()));
        if (wnd != nullptr && (wnd->GetStyle() & ES_UPPERCASE) != 0)
            input = input.toUpper();
        return Acceptable;
    }
};

// Packs the control id into the low word and the code into the high word: id 100 with EN_CHANGE
// (0x0300) gives 0x03000064. A widget with no attached window object sends nothing, so signals
// raised while it is still being built are dropped.
void Command(QWidget* widget, UINT code) {
    if (CWnd* wnd = WndOfWidget(widget); wnd != nullptr && wnd->m_hWnd != nullptr) {
        NotifyParent(*wnd, WM_COMMAND,
                     MAKELONG(static_cast<WORD>(wnd->GetDlgCtrlID()), static_cast<WORD>(code)),
                     reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }
}

// The record lives on this stack frame, so a handler must copy whatever it wants to keep. An item
// of -1 means that the notification names no row.
void Notify(QWidget* widget, UINT code, int item = -1, int subItem = 0) {
    CWnd* wnd = WndOfWidget(widget);
    if (wnd == nullptr || wnd->m_hWnd == nullptr) {
        return;
    }
    NMLISTVIEW record;  // starts with its NMHDR, so it serves every notification
    record.hdr = NMHDR{wnd->m_hWnd, static_cast<UINT_PTR>(wnd->GetDlgCtrlID()), code};
    record.iItem = item;
    record.iSubItem = subItem;
    // Only LVN_ITEMCHANGED fills in the state fields; the other codes leave both at 0.
    record.uNewState = code == LVN_ITEMCHANGED ? LVIS_SELECTED : 0;
    record.uChanged = code == LVN_ITEMCHANGED ? 0x8 : 0;  // LVIF_STATE
    NotifyParent(*wnd, WM_NOTIFY, static_cast<WPARAM>(wnd->GetDlgCtrlID()),
                 reinterpret_cast<LPARAM>(&record));
}

// Trees and lists tell their parent of right clicks (NM_RCLICK) instead of
// showing a menu of their own.
void NotifyRightClicks(QAbstractItemView* view) {
    // With this policy Qt emits the signal instead of calling the view's own menu handler. The
    // notification names no item.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, [view] { Notify(view, NM_RCLICK); });
}

// Sends the focus notifications of edits and combo boxes, after the
// control's own kill-focus handling ran.
class FocusNotifier : public QObject {
public:
    FocusNotifier(UINT setCode, UINT killCode, QObject* parent)
        : QObject(parent), m_set(setCode), m_kill(killCode) {}
    // Qt runs the filter installed last first. MakeWidget installs this one before AttachWidget
    // runs, so it comes after filters that are added later.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The sender is taken from the watched widget, so one notifier can serve all fields
            // that share its two codes. The cast requires that it is installed on widgets only.
            Command(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn ? m_set : m_kill);
        }
        return false;
    }

private:
    UINT m_set;
    UINT m_kill;
};

// The kinds here must stay in step with MakeWidget: the window object works on the widget made
// there for the same kind. Without a default label a compiler can warn of a kind left out.
std::unique_ptr<CWnd> WindowObjectFor(DlgKind kind) {
    switch (kind) {
        case DlgKind::Static:
        case DlgKind::GroupBox:
            return std::make_unique<CStatic>();
        case DlgKind::PushButton:
        case DlgKind::DefPushButton:
        case DlgKind::CheckBox:
        case DlgKind::RadioButton:
            return std::make_unique<CButton>();
        case DlgKind::Edit:
        case DlgKind::MultiLineEdit:
            return std::make_unique<CEdit>();
        case DlgKind::ComboDropDown:
        case DlgKind::ComboDropList:
            return std::make_unique<CComboBox>();
        case DlgKind::ListBox:
            return std::make_unique<CListBox>();
        case DlgKind::ListView:
            return std::make_unique<CListCtrl>();
        case DlgKind::TreeView:
            return std::make_unique<CTreeCtrl>();
        case DlgKind::TabControl:
            return std::make_unique<CTabCtrl>();
        case DlgKind::Spin:
            return std::make_unique<CSpinButtonCtrl>();
        case DlgKind::Progress:
            return std::make_unique<CProgressCtrl>();
        case DlgKind::Slider:
            return std::make_unique<CSliderCtrl>();
        case DlgKind::ScrollBar:
            return std::make_unique<CScrollBar>();
        case DlgKind::DateTimePicker:
            return std::make_unique<CDateTimeCtrl>();
        case DlgKind::RichEdit:
            return std::make_unique<CRichEditCtrl>();
    }
    // A value outside the enumeration gets a plain window object, to go with the plain widget at
    // the end of MakeWidget.
    return std::make_unique<CWnd>();
}

// Makes the bare widget for an entry as a child of the dialog, which owns it, and connects its
// signals. Start values are set before the connections, and Command and Notify find no window
// object until the caller attaches one, so building reports nothing to the parent.
QWidget* MakeWidget(const DlgControl& c, QWidget& dialog, FocusNotifier& editFocus,
                    FocusNotifier& comboFocus) {
    const QString text = QString::fromUtf8(c.text != nullptr ? c.text : "");
    switch (c.kind) {
        case DlgKind::Static: {
            auto* label = new QLabel(text, &dialog);
            // The static types are numbers under a mask, not separate bits: SS_CENTER is 1,
            // SS_RIGHT 2 and SS_ICON 3, so testing single bits would take an icon for
            // right-aligned text.
            if ((c.style & SS_TYPEMASK) == SS_ICON) {
                // For an icon the text is the picture's name, not something to show. If loading
                // fails the label stays empty and keeps the size it is given later.
                label->setText(QString());
                CBitmap icon;
                if (AfxLoadIconPicture(icon, c.text != nullptr ? c.text : "")) {
                    // The static takes the icon's size, whatever the table gives.
                    label->setPixmap(QPixmap::fromImage(icon.Data().image));
                    label->setFixedSize(icon.Data().image.size());
                }
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                return label;
            }
            if ((c.style & SS_TYPEMASK) == SS_BLACKFRAME) {
                const bool sunken = (c.style & SS_SUNKEN) != 0;
                label->setText(QString());
                label->setFrameStyle(QFrame::Box | (sunken ? QFrame::Sunken : QFrame::Plain));
                // A plain frame is drawn in WindowText, a sunken one in Dark and Light, so all
                // three are fixed to keep the frame black under any colour scheme.
                QPalette colours = label->palette();
                colours.setColor(QPalette::WindowText, Qt::black);
                colours.setColor(QPalette::Dark, Qt::black);
                colours.setColor(QPalette::Light, Qt::white);
                label->setPalette(colours);
                return label;
            }
            if ((c.style & SS_TYPEMASK) == SS_RIGHT) {
                label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            } else if ((c.style & SS_TYPEMASK) == SS_CENTER) {
                label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            }
            // Icons and frames have returned by now. The filter draws nothing but background and
            // text, so on them it would wipe out the picture or the frame.
            PaintInParentColours(label);
            return label;
        }
        case DlgKind::GroupBox:
            return new QGroupBox(text, &dialog);
        case DlgKind::PushButton:
        case DlgKind::DefPushButton: {
            QPushButton* button = (c.style & BS_TYPEMASK) == BS_OWNERDRAW
                                      ? tvui::MakeOwnerDrawButton(text, dialog)
                                      : new QPushButton(text, &dialog);
            // In a QDialog push buttons are auto-default, and the one with the focus would take
            // over as default. With this off Enter keeps going to the table's DefPushButton.
            button->setAutoDefault(false);
            button->setDefault(c.kind == DlgKind::DefPushButton);
            QObject::connect(button, &QPushButton::clicked, [button] { Command(button, BN_CLICKED); });
            return button;
        }
        case DlgKind::CheckBox:
        case DlgKind::RadioButton: {
            QAbstractButton* button = nullptr;
            if (c.kind == DlgKind::RadioButton) {
                button = new QRadioButton(text, &dialog);
            } else if (c.style & BS_PUSHLIKE) {
                auto* push = new QPushButton(text, &dialog);
                push->setAutoDefault(false);
                push->setCheckable(true);
                button = push;
            } else {
                button = new QCheckBox(text, &dialog);
            }
            // Left on, it would make all radio buttons under the same parent exclude one another,
            // across group borders.
            button->setAutoExclusive(false);  // radio groups come from the table's groups
            // The signal clicked comes from the user or from click(), not from setChecked(), so a
            // program that sets the state does not notify the parent.
            QObject::connect(button, &QAbstractButton::clicked, [button] { Command(button, BN_CLICKED); });
            return button;
        }
        case DlgKind::Edit: {
            auto* edit = new QLineEdit(text, &dialog);
            edit->setMaxLength(30000);  // Windows' default limit of an edit field
            if (c.style & ES_PASSWORD) {
                edit->setEchoMode(QLineEdit::Password);
            }
            if (c.style & ES_UPPERCASE) {
                edit->setValidator(new UpperCaseStyleValidator(edit));
            }
            edit->setReadOnly((c.style & ES_READONLY) != 0);
            // If both styles are set, ES_RIGHT wins over ES_CENTER.
            edit->setAlignment(c.style & ES_RIGHT    ? Qt::AlignRight
                               : c.style & ES_CENTER ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
            edit->installEventFilter(&editFocus);
            PaintEditInParentColours(edit);
            // Unlike textEdited, textChanged also fires when the program sets the text, so a
            // handler of EN_CHANGE that writes to the field can be called again from within
            // itself.
            QObject::connect(edit, &QLineEdit::textChanged, [edit] { Command(edit, EN_CHANGE); });
            return edit;
        }
        // Reports its focus through the shared notifier; no EN_CHANGE is connected here, unlike
        // for the other two edit kinds.
        case DlgKind::RichEdit: {
            auto* edit = new QTextEdit(&dialog);
            edit->setPlainText(text);
            edit->setReadOnly((c.style & ES_READONLY) != 0);
            edit->installEventFilter(&editFocus);
            return edit;
        }
        case DlgKind::MultiLineEdit: {
            auto* edit = new MultiLineEdit(text, &dialog);
            edit->setReadOnly((c.style & ES_READONLY) != 0);
            edit->installEventFilter(&editFocus);
            QObject::connect(edit, &QPlainTextEdit::textChanged, [edit] { Command(edit, EN_CHANGE); });
            return edit;
        }
        case DlgKind::ComboDropDown:
        case DlgKind::ComboDropList: {
            auto* combo = new ComboWidget((c.style & CBS_OWNERDRAWFIXED) != 0, &dialog);
            // This comes first because lineEdit() is null for a combo box that is not editable;
            // the validator and the field's connections below depend on it.
            combo->setEditable(c.kind == DlgKind::ComboDropDown);
            // What is typed stays as typed: the toolkit's completion from the list
            // would turn the start of a command line into a longer one.
            if (combo->isEditable())
                combo->setCompleter(nullptr);
            // Enter in the field never adds the text to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (combo->isEditable() && (c.style & CBS_UPPERCASE)) {
                combo->setValidator(new UpperCaseValidator(combo));
            }
            combo->installEventFilter(&comboFocus);
            // The signal activated reports a user's pick, even of the entry already chosen, and is
            // silent on setCurrentIndex(). That is why a script's select step sends CBN_SELCHANGE
            // itself.
            QObject::connect(combo, &QComboBox::activated, [combo] { Command(combo, CBN_SELCHANGE); });
            if (combo->isEditable()) {
                // textEdited leaves out text set by the program, so CBN_EDITCHANGE stands for
                // typing alone.
                QObject::connect(combo->lineEdit(), &QLineEdit::textEdited,
                                 [combo] { Command(combo, CBN_EDITCHANGE); });
                // Enter in the field is the dialog's OK, as the dialog manager makes
                // it: a bar's command line runs its line, a dialog ends.
                QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, [combo] {
                    if (CWnd* wnd = WndOfWidget(combo); wnd != nullptr && wnd->m_hWnd != nullptr)
                        NotifyParent(*wnd, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(wnd->m_hWnd));
                });
            }
            return combo;
        }
        case DlgKind::ListBox: {
            auto* list = new QListWidget(&dialog);
            // With both styles set the multiple selection wins: a plain click toggles a line,
            // where the extended one needs Ctrl or Shift to keep the others.
            if (c.style & LBS_MULTIPLESEL) {
                list->setSelectionMode(QAbstractItemView::MultiSelection);
            } else if (c.style & LBS_EXTENDEDSEL) {
                list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            }
            if (c.style & LBS_OWNERDRAWFIXED) {
                list->setItemDelegate(new OwnerDrawnItems(*list, ODT_LISTBOX));
                // Fixed owner drawing has lines of one height, so Qt may measure one line and use
                // its size for the rest.
                list->setUniformItemSizes(true);
            }
            // Follows the current row, also when the program moves it, so a script's select step
            // needs no message of its own. Selecting a line with setSelected() leaves the current
            // row alone and is not reported here.
            QObject::connect(list, &QListWidget::currentRowChanged, [list] { Command(list, LBN_SELCHANGE); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, [list] { Command(list, LBN_DBLCLK); });
            return list;
        }
        case DlgKind::ListView: {
            auto* view = new QTreeWidget(&dialog);
            view->setRootIsDecorated(false);
            // A new QTreeWidget has one column; starting at none means that just the columns added
            // later exist.
            view->setColumnCount(0);
            view->setSelectionBehavior(QAbstractItemView::SelectRows);
            if (c.style & LVS_OWNERDATA) {
                view->setItemDelegate(new OwnerDataRows(*view));
                // Rows of one height: only the rows shown are asked for their texts.
                view->setUniformRowHeights(true);
            }
            // The signal does not say which row changed, so the current row is reported, or -1
            // when there is none.
            QObject::connect(view, &QTreeWidget::itemSelectionChanged, [view] {
                const QModelIndex current = view->currentIndex();
                Notify(view, LVN_ITEMCHANGED, current.isValid() ? current.row() : -1);
            });
            QObject::connect(view, &QTreeWidget::itemClicked, [view](QTreeWidgetItem* item) {
                Notify(view, NM_CLICK, view->indexOfTopLevelItem(item));
            });
            QObject::connect(view, &QTreeWidget::itemDoubleClicked, [view](QTreeWidgetItem* item) {
                Notify(view, NM_DBLCLK, view->indexOfTopLevelItem(item));
            });
            // A click on a heading names its column; the list does not sort itself.
            view->header()->setSectionsClickable(true);
            // The column travels as the sub-item: a click on the third heading arrives with iItem
            // -1 and iSubItem 2. A script's heading step emits this same signal.
            QObject::connect(view->header(), &QHeaderView::sectionClicked,
                             [view](int column) { Notify(view, LVN_COLUMNCLICK, -1, column); });
            NotifyRightClicks(view);
            return view;
        }
        case DlgKind::TreeView: {
            auto* tree = new QTreeWidget(&dialog);
            tree->setHeaderHidden(true);
            // As a tree view does, an entry wider than the control is shown
            // whole and scrolled to, not cut short.
            tree->setTextElideMode(Qt::ElideNone);
            // The tree's single column is also its last, and stretching would tie it to the
            // control's width. Both settings are needed for it to follow its contents.
            tree->header()->setStretchLastSection(false);
            tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            QObject::connect(tree, &QTreeWidget::itemSelectionChanged,
                             [tree] { Notify(tree, TVN_SELCHANGED); });
            NotifyRightClicks(tree);
            return tree;
        }
        case DlgKind::TabControl:
            return MakeTabBar(c, dialog);
        case DlgKind::Spin:
            return new UpDownWidget(&dialog);
        case DlgKind::Progress: {
            auto* bar = new QProgressBar(&dialog);
            bar->setRange(0, 100);
            // A new progress bar stands below its minimum, which Qt treats as not started; 0 makes
            // it an empty bar.
            bar->setValue(0);
            bar->setTextVisible(false);
            return bar;
        }
        case DlgKind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, &dialog);
            slider->setRange(0, 100);
            // Qt emits this after moving the slider position but before updating value(), so
            // value() would still give the old place. The position goes into the high word: 40
            // with TB_THUMBTRACK (5) gives 0x00280005. A setValue() from the program does not come
            // through here.
            QObject::connect(slider, &QSlider::actionTriggered, [slider] {
                if (CWnd* wnd = WndOfWidget(slider); wnd != nullptr && wnd->GetParent() != nullptr) {
                    wnd->GetParent()->SendMessage(WM_HSCROLL,
                                                  MAKELONG(static_cast<WORD>(TB_THUMBTRACK),
                                                           static_cast<WORD>(slider->sliderPosition())),
                                                  reinterpret_cast<LPARAM>(wnd->m_hWnd));
                }
            });
            return slider;
        }
        case DlgKind::ScrollBar:
            return tvui::MakeScrollBarControl(dialog, (c.style & SBS_VERT) != 0);
        case DlgKind::DateTimePicker: {
            auto* picker = new QDateTimeEdit(QDate::currentDate(), &dialog);
            picker->setCalendarPopup(true);
            picker->setDisplayFormat("dd/MM/yyyy");
            QObject::connect(picker, &QDateTimeEdit::dateTimeChanged,
                             [picker] { Notify(picker, DTN_DATETIMECHANGE); });
            return picker;
        }
    }
    return new QWidget(&dialog);
}

// Fields are the kinds that LayOut puts beside a caption and that may share their row with a spin
// or a button. Lists, trees and multi-line edits are not among them and take a row of their own.
bool IsField(DlgKind kind) {
    switch (kind) {
        case DlgKind::Edit:
        case DlgKind::ComboDropDown:
        case DlgKind::ComboDropList:
        case DlgKind::DateTimePicker:
        case DlgKind::Slider:
        case DlgKind::Progress:
            return true;
        default:
            return false;
    }
}

// Goes by id as well as kind, so these buttons reach the bottom row wherever they stand in the
// table.
bool IsDialogButton(const DlgControl& c) {
    return (c.kind == DlgKind::PushButton || c.kind == DlgKind::DefPushButton) &&
           (c.id == IDOK || c.id == IDCANCEL || c.id == IDHELP || c.id == IDABORT || c.id == IDRETRY ||
            c.id == IDIGNORE || c.id == IDYES || c.id == IDNO || c.id == IDCLOSE);
}

// Placed tables keep their look: dialog units are a quarter of the average
// character width and an eighth of the character height of the dialog's font,
// the width widened where a text would not fit in this font.
void Place(const DlgTemplate& table, std::vector<BuiltControl>& built, QWidget& dialog) {
    const QFontMetrics metrics(dialog.font());
    // With a font 16 pixels high and 8 wide on average both plain units are 2 pixels, so an entry
    // 50 by 14 units becomes 100 by 28 pixels before widening.
    const double unitY = metrics.height() / 8.0;
    const double plainX = metrics.averageCharWidth() / 4.0;
    // One factor serves all horizontal measures, so controls that line up in the table still line
    // up after widening.
    const double unitX = plainX * WidthScaleToFitTexts(built, plainX, unitY);
    // Adding 0.5 before the cut rounds to the nearest pixel: 50 units of 1.75 are 87.5 and become
    // 88.
    auto px = [](double units, double unit) { return static_cast<int>(units * unit + 0.5); };
    QRect bounds;
    for (BuiltControl& b : built) {
        const DlgControl& c = *b.entry;
        QRect r(px(c.x, unitX), px(c.y, unitY), px(c.cx, unitX), px(c.cy, unitY));
        // As in a resource script, a combo box's height is its field's with
        // the dropped list: the field itself is one line high.
        if (c.kind == DlgKind::ComboDropDown || c.kind == DlgKind::ComboDropList)
            r.setHeight(std::min(r.height(), b.widget->sizeHint().height()));
        b.widget->setGeometry(r);
        // Starts as a null rectangle, which a union ignores, and grows to enclose the placed
        // controls; it stands in for a missing table size.
        bounds |= r;
        if (c.kind == DlgKind::GroupBox) {
            // The box goes beneath its siblings, or it would cover controls that come before it in
            // the table and take their clicks.
            b.widget->lower();
        }
    }
    // Without a size in the table the dialog ends 7 units beyond the outermost control: a right
    // edge at 299 and units of 2 pixels give a width of 313.
    const int width = table.cx > 0 ? px(table.cx, unitX) : bounds.right() + px(7, unitX);
    const int height = table.cy > 0 ? px(table.cy, unitY) : bounds.bottom() + px(7, unitY);
    // Just a thick frame lets the user resize the dialog; otherwise the size is fixed.
    if (table.style & WS_THICKFRAME) {
        dialog.resize(width, height);
    } else {
        dialog.setFixedSize(width, height);
    }
}

// Arranges a table without full coordinates from the order of its entries: captions beside their
// fields in a form, group boxes with forms of their own, and the dialog's buttons in a row at the
// bottom.
void LayOut(std::vector<BuiltControl>& built, QWidget& dialog) {
    auto* outer = new QVBoxLayout(&dialog);
    auto* mainForm = new QFormLayout;
    outer->addLayout(mainForm);
    auto* buttons = new QHBoxLayout;
    // The stretch comes first, so buttons added after it gather on the right, while those inserted
    // at 0 end up on the left.
    buttons->addStretch();

    std::map<std::string, QFormLayout*> groupForms;
    // A pass of its own, before any control is laid out, so that an entry may name a group whose
    // box comes later in the table. Names are compared by text; if two boxes share one, the later
    // box gets the rows.
    for (BuiltControl& b : built) {
        if (b.entry->kind == DlgKind::GroupBox && b.entry->group != nullptr) {
            auto* form = new QFormLayout(b.widget);
            groupForms[b.entry->group] = form;
            // It holds its group's rows for the look only: the controls stay the dialog's.
            b.widget->setProperty(kHoldsRowsOnly, true);
        }
    }
    auto formFor = [&](const DlgControl& c) {
        if (c.group != nullptr) {
            if (auto found = groupForms.find(c.group); found != groupForms.end()) {
                return found->second;
            }
        }
        // An entry with no group, or with one that has no box, goes to the main form.
        return mainForm;
    };

    QHBoxLayout* lastRow = nullptr;  // the row of the last field, for its spin and browse buttons
    for (std::size_t i = 0; i < built.size(); ++i) {
        const DlgControl& c = *built[i].entry;
        QWidget* w = built[i].widget;
        QFormLayout* form = formFor(c);
        if (IsDialogButton(c)) {
            buttons->addWidget(w);
            continue;
        }
        // The row stays open after this, so several can follow one field: Edit, Spin, PushButton
        // end up side by side.
        if ((c.kind == DlgKind::Spin || c.kind == DlgKind::PushButton) && lastRow != nullptr) {
            lastRow->addWidget(w);
            continue;
        }
        // Anything that reaches this point closes the row, so a later button cannot join a field
        // it does not follow.
        lastRow = nullptr;
        if (c.kind == DlgKind::PushButton) {
            // With no field to join, the button goes to the left end of the bottom row; of two
            // such buttons the later one stands further left.
            buttons->insertWidget(0, w);
            continue;
        }
        if (c.kind == DlgKind::GroupBox) {
            // The box holds its group's form, so it sits in the main form, not its own.
            mainForm->addRow(w);
            continue;
        }
        // A label directly before a field becomes its caption, and the label's group decides the
        // form for both. The bound keeps a label at the end of the table from looking past it.
        if (c.kind == DlgKind::Static && i + 1 < built.size() && IsField(built[i + 1].entry->kind)) {
            lastRow = new QHBoxLayout;
            // Stretch 1 gives the field the spare width; spins and buttons added to the row later
            // keep their natural size.
            lastRow->addWidget(built[i + 1].widget, 1);
            form->addRow(w, lastRow);
            // The field has been laid out with its label, so the loop must not meet it again.
            ++i;
            continue;
        }
        if (IsField(c.kind)) {
            lastRow = new QHBoxLayout;
            lastRow->addWidget(w, 1);
            form->addRow(lastRow);
            continue;
        }
        form->addRow(w);
    }
    // Takes up the spare height, which keeps the rows at the top and the buttons at the bottom.
    outer->addStretch();
    outer->addLayout(buttons);
}

// A label's mnemonic ("&Name", not "&&") belongs, as on Windows, to the next
// control of the table that takes the focus: the label then underlines it
// instead of showing the ampersand.
void GiveLabelsTheirControls(std::vector<BuiltControl>& built) {
    for (std::size_t i = 0; i < built.size(); ++i) {
        if (built[i].entry->kind != DlgKind::Static) {
            continue;
        }
        // The cast relies on MakeWidget returning a QLabel for every Static. Icons and frames have
        // had their text cleared, so they drop out below.
        auto* label = static_cast<QLabel*>(built[i].widget);
        const QString text = label->text();
        bool mnemonic = false;
        // Each ampersand is judged with the character after it, and a double one is skipped whole
        // by going on at + 2. In "Save && &Exit" the pair at 5 is passed over and the one at 8
        // counts; "R&&D" has none, and an ampersand at the very end is ignored.
        for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size();
             at = text.indexOf('&', at + 2)) {
            if (text[at + 1] != '&') {
                mnemonic = true;
                break;
            }
        }
        if (!mnemonic) {
            continue;
        }
        // Labels and group boxes are passed over; the first entry of another kind is taken, even
        // if it is disabled or hidden. A label with nothing after it gets no buddy.
        for (std::size_t next = i + 1; next < built.size(); ++next) {
            const DlgKind kind = built[next].entry->kind;
            if (kind != DlgKind::Static && kind != DlgKind::GroupBox) {
                label->setBuddy(built[next].widget);
                break;
            }
        }
    }
}

}  // namespace

// Makes one control outside a table. It creates no window object, so the parent hears nothing from
// the control until the caller attaches one.
QWidget* MakeControl(const DlgControl& control, QWidget& parent) {
    auto* editFocus = new FocusNotifier(EN_SETFOCUS, EN_KILLFOCUS, nullptr);
    auto* comboFocus = new FocusNotifier(CBN_SETFOCUS, CBN_KILLFOCUS, nullptr);
    QWidget* widget = MakeWidget(control, parent, *editFocus, *comboFocus);
    // MakeWidget needs the notifiers before the widget exists, so they start without an owner and
    // are handed over here, to be deleted with the widget.
    editFocus->setParent(widget);
    comboFocus->setParent(widget);
    return widget;
}

// The dialog owns the widgets, while the returned vector owns the window objects, so the caller
// has to keep the vector for as long as the controls are in use.
std::vector<BuiltControl> BuildControls(const DlgTemplate& table, QWidget& dialog) {
    auto* editFocus = new FocusNotifier(EN_SETFOCUS, EN_KILLFOCUS, &dialog);
    auto* comboFocus = new FocusNotifier(CBN_SETFOCUS, CBN_KILLFOCUS, &dialog);
    std::vector<BuiltControl> built;
    built.reserve(table.controls.size());
    std::map<std::string, QButtonGroup*> radioGroups;
    QButtonGroup* ungroupedRadios = nullptr;
    // One entry without a width or height is enough to send the whole table to LayOut, as does an
    // empty table.
    bool placed = !table.controls.empty();
    for (const DlgControl& c : table.controls) {
        BuiltControl b;
        b.entry = &c;
        b.widget = MakeWidget(c, dialog, *editFocus, *comboFocus);
        b.wnd = WindowObjectFor(c.kind);
        AttachWidget(*b.wnd, b.widget, static_cast<UINT>(c.id), c.style, false);
        b.widget->setEnabled(!(c.style & WS_DISABLED));
        if (c.kind == DlgKind::RadioButton) {
            // A reference, so that a group created below is stored where the next button looks for
            // it. Radio buttons without a group name share one group: names "a", "a", "b" and none
            // make three.
            QButtonGroup*& group = c.group != nullptr ? radioGroups[c.group] : ungroupedRadios;
            if (group == nullptr) {
                group = new QButtonGroup(&dialog);
                group->setExclusive(true);
            }
            group->addButton(static_cast<QAbstractButton*>(b.widget));
        }
        // Has to run before this entry is pushed, while built.back() is still the one before it. A
        // spin that opens the table gets no buddy.
        if (c.kind == DlgKind::Spin && !built.empty()) {
            static_cast<UpDownWidget*>(b.widget)->buddy = built.back().widget;
        }
        placed = placed && c.cx > 0 && c.cy > 0;
        built.push_back(std::move(b));
    }
    // Waits until all widgets exist, since a label's control comes after it in the table.
    GiveLabelsTheirControls(built);
    if (placed) {
        Place(table, built, dialog);
    } else {
        LayOut(built, dialog);
    }
    for (BuiltControl& b : built) {
        // An explicit hide makes the control stay hidden when the dialog is shown; the others
        // appear along with it.
        if (b.entry->style & DLG_HIDDEN) {
            b.widget->setVisible(false);
        }
    }
    return built;
}

}  // namespace tvui
