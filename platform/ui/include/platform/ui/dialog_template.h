#pragma once
// Dialog resources as tables. The library that owns a dialog declares its
// controls as a resource script would: id, kind, text, group and, where the
// look matters, a placement in dialog units. Without placements the layer
// lays the controls out itself: a label and its field on one row, check and
// radio boxes on rows of their own, a group's controls together (in a
// frame when the group has a group box), push buttons in a row at the bottom.

#include <vector>

#include "platform/win/windefs.h"

enum class DlgKind {
    Static,
    GroupBox,
    PushButton,
    DefPushButton,  // the button Enter presses
    CheckBox,
    RadioButton,
    Edit,
    MultiLineEdit,
    ComboDropDown,  // an edit field with a list
    ComboDropList,  // a list to choose from only
    ListBox,
    ListView,  // report mode: columns
    TreeView,
    TabControl,
    Spin,  // up-down buttons; attached to the control before it (its buddy)
    Progress,
    Slider,
    ScrollBar,  // horizontal (SBS_VERT: vertical); reports line, page and thumb requests (WM_HSCROLL,
                // WM_VSCROLL), moved only by the dialog
    DateTimePicker,
    RichEdit,  // formatted text (rich_edit_ctrl.h)
};

struct DlgControl {
    int id = -1;
    DlgKind kind = DlgKind::Static;
    const char* text = nullptr;
    const char* group =
        nullptr;  // controls of one group sit together; radio buttons of one group exclude each other
    // Placement in dialog units; width 0 lets the layer lay the control out.
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;  // WS_DISABLED, WS_VISIBLE off (hidden) ... and ES_/CBS_ bits where they matter
};

struct DlgTemplate {
    int id = 0;
    const char* caption = nullptr;
    std::vector<DlgControl> controls;
    // Size in dialog units; 0 lets the layer size the dialog to its controls.
    int cx = 0;
    int cy = 0;
    // WS_THICKFRAME: the user can resize the dialog (its controls stay where
    // they are placed; the dialog moves them in OnSize); WS_MAXIMIZEBOX gives
    // its title bar a maximise button.
    DWORD style = 0;
};

// Static styles: a text centred or aligned right, an icon (its text names the icon
// resource, bitmap_resources.h) or a frame drawn in black instead of a text,
// sunken when asked.
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_SUNKEN = 0x1000;
// A scroll bar standing up.
inline constexpr DWORD SBS_VERT = 0x0001;
// Edit styles the table may carry.
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
// A single-line edit turning what is typed into upper case while the style
// lasts (ModifyStyle may take it away).
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_READONLY = 0x0800;
// A multi-line edit takes Enter as a new line; without it Enter presses the
// dialog's default button and Ctrl+Enter starts a new line. ModifyStyle
// switches it at run time.
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;
// The edit field of a drop-down combo turns what is typed into upper case.
inline constexpr DWORD CBS_UPPERCASE = 0x2000;
// AddString puts the item in the list's order, without regard to case.
inline constexpr DWORD CBS_SORT = 0x0100;
// List-box styles: a click toggles a line / shift and control extend.
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
// The hidden state of a table control (its WS_VISIBLE bit is taken as set):
// a window style bit no control takes, so that no control style (a black
// frame's 0x0007) reads as hidden.
inline constexpr DWORD DLG_HIDDEN = 0x20000000;
