// The callbacks of the default bar, the prompt bar, the yes/no bars, the
// bar's owner and the shared controls.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/store/line_type_table.h"
#include "cad/style/line_style.h"
#include "cad/style/pen_prompt.h"
#include "cad/style/symbol_line_dlg.h"
#include "cad/window/button_colour.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/popup_menu.h"
#include "prompt_area.h"

namespace {

// Slot 0 of the history holds the newest line and slot 49 the oldest, which is freed when a new
// line is added.
constexpr int kHistorySize = 50;
// Longer lines are cut to this length before they are compared with the history, so the stored
// line and the line that runs are the same.
constexpr int kMaxCommandLine = 255;
// The values Windows sends as CBN_SETFOCUS and CBN_KILLFOCUS in the notification code of a combo
// box.
constexpr UINT kComboSetFocus = 3, kComboKillFocus = 4;

// True only when message, control id and notification code all match. Code 0 is a plain button
// click, and also what a WM_COMMAND with a bare id in its wParam carries.
bool Command(const gControlNotify* n, int id, int code) {
    return n->Code == WM_COMMAND && n->Id == id && n->NotifyCode() == code;
}

// The command combo's edit field: Tab and Escape do nothing there, Enter runs the line.
class tCommandEdit : public CEdit {
public:
    // Key-up and character messages of the three keys are swallowed along with key-down, so CEdit
    // sees no part of them. Only the key-down of Enter has an effect.
    BOOL PreTranslateMessage(MSG* msg) override {
        const bool key = msg->message == WM_KEYDOWN || msg->message == WM_KEYUP || msg->message == WM_CHAR;
        if (!key || (msg->wParam != VK_TAB && msg->wParam != VK_ESCAPE && msg->wParam != VK_RETURN))
            return CEdit::PreTranslateMessage(msg);
        // The wParam 1 means id 1 with notification code 0, which cadDefaultBarCallback takes as
        // the request to enter the line. SendMessage returns only after that handler is done, so
        // this edit field must survive the call.
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
            if (CWnd* bar = cadControlBar().GetHwnd())
                bar->SendMessage(WM_COMMAND, 1, reinterpret_cast<LPARAM>(m_hWnd));
        return TRUE;
    }
};

// The owner's posted code that runs the oldest entered command line.
constexpr int kRunPendingLine = 1;

// The line entered is taken now and run from the message loop: the command
// may show other sets, which destroys the command line whose key is still
// being handled.
void EnterCommandLine(tPromptArea& a, CCadWindow& window) {
    // Stays empty when the combo has no window; an empty line is queued like any other.
    std::string text;
    if (CWnd* combo = a.commandCombo->GetHwnd())
        combo->GetWindowText(text);
    if (text.size() > static_cast<std::size_t>(kMaxCommandLine))
        text.resize(kMaxCommandLine);
    // Only the newest entry is compared. Entering A, A stores one line, while A, B, A stores
    // three.
    if (a.history[0] == nullptr || *a.history[0] != text) {
        // The last slot is freed before the shift overwrites its pointer. Deleting a slot that is
        // still null does nothing.
        delete a.history[kHistorySize - 1];
        // Runs from the end downwards so that each pointer is copied before its slot is
        // overwritten. Afterwards slots 0 and 1 share one pointer until slot 0 gets the new
        // string.
        for (int i = kHistorySize - 1; i > 0; --i)
            a.history[i] = a.history[i - 1];
        a.history[0] = new std::string(text);
    }
    // The list shows the history only, whatever the edit field added to it;
    // the line is empty again.
    a.commandCombo->Refresh();
    if (CWnd* combo = a.commandCombo->GetHwnd())
        combo->SetWindowText("");
    window.SetFocus();
    // The text may be moved away only here, after the history has taken its own copy.
    a.pendingLines.push_back(std::move(text));
    // One post goes with each queued line, and RunPendingLine takes one line per post, so lines
    // entered in quick succession run in the order they were entered.
    a.bar->PostToOwner(kRunPendingLine);
}

// A line that begins as a point does ("0,50", "-3.5,2", "[0,50]"), not as
// a command word.
bool TypedPoint(const std::string& line) {
    // Leading blanks are skipped and the first other character alone decides. A line that is empty
    // or blank is not a point.
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    // The character is made unsigned because isdigit is undefined for negative values, which a
    // plain char may hold for accented letters.
    const unsigned char c = static_cast<unsigned char>(line[first]);
    return std::isdigit(c) || c == '-' || c == '+' || c == '.' || c == '[';
}

// The point of "[x,y]" as the coordinate question takes it: "x,y".
std::string WithoutBrackets(const std::string& line) {
    // For "[0,50]" the brackets are at 0 and 5, so four characters from position 1 are kept:
    // "0,50". A line without a matching pair is returned unchanged.
    const std::size_t open = line.find('['), close = line.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return line;
    return line.substr(open + 1, close - open - 1);
}

// Reached through cadOwnerCallback when the posted code arrives. A post that finds the queue empty
// does nothing.
void RunPendingLine(tPromptArea& a) {
    if (a.pendingLines.empty())
        return;
    // The line leaves the queue before it runs, so a command that handles messages itself cannot
    // start the same line again. The local copy keeps the text alive for the whole call.
    const std::string line = std::move(a.pendingLines.front());
    a.pendingLines.pop_front();
    // The window is looked up now and not at entry time, since it may have gone in between. The
    // line is then dropped, as it has already left the queue.
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return;
    // A point typed while a command waits for one is that point, entered as
    // CURTOCOORDENTER enters it, where it ended the command as an unknown word.
    if (cadPointInput().waiting != 0 && TypedPoint(line))
        window->Engine().ExecuteCommandLine(("#CURTOCOORDENTER " + WithoutBrackets(line)).c_str());
    else
        window->Engine().ExecuteCommandLine(line.c_str());
}

// Brings the caption and colour of the pen button in line with the current line defaults. Without
// a button window there is nothing to update.
void ShowPen(tPromptArea& a, tCadEngine& engine) {
    CWnd* button = a.penButton->GetHwnd();
    if (button == nullptr)
        return;
    const tLineStyle style = cadGetLineDefaults(engine);
    const tLayerTable& layers = engine.GetLayerTable();
    button->SetWindowText(cadPenCaption(style.pen));
    // A by-block pen shows the layer's colour as well.
    const int shown = style.pen == kByBlockPen ? kByLayerPen : style.pen;
    cadSetButtonColour(*button, cadGetPenRGB(layers, shown, -1));
}

// Saves the mouse position, points at the default control and gives it the focus.
void TakeMouseTo(POINT& saved, gControl* control) {
    // The position must be read before the pointer is moved to the control. The yes/no bars put it
    // back when they are hidden.
    GetCursorPos(&saved);
    cadPointAtControl(control);
    if (control != nullptr && control->GetHwnd() != nullptr)
        control->GetHwnd()->SetFocus();
}

// Serves both yes/no bars. The value of defaultYes picks the bar set, the button that gets the
// mouse and focus, the slot for the saved mouse position and the answer given for id 1.
int YesNo(gControlNotify* n, int defaultYes) {
    tPromptArea& a = cadPromptArea();
    // Each yes/no bar has its own slot, 1 or 2; slot 0 belongs to the prompt bar.
    POINT& saved = a.savedMouse[defaultYes != 0 ? 1 : 2];
    switch (n->Code) {
        case kSetShown:
            (defaultYes != 0 ? a.yesNoSet : a.noYesSet)
                ->SetDescription("Control bar used for responding to YES or NO to prompts.");
            TakeMouseTo(saved, defaultYes != 0 ? a.yesButtons[0] : a.noButtons[0]);
            return 0;
        case kSetHidden:
            SetCursorPos(saved.x, saved.y);
            cadFocusMainWindow();
            return 0;
        case WM_COMMAND: {
            // The bar's data points to the int that receives the answer. It may be null, in which
            // case the bar still closes but nothing is stored.
            auto* answer = static_cast<int*>(n->Bar != nullptr ? n->Bar->GetData() : nullptr);
            int value = 0;
            switch (n->Id) {
                case 11:
                    value = 1;
                    break;
                case 12:
                    value = 0;
                    break;
                case 1:
                    // Id 1 gives the bar's default: 1 on the yes/no bar and 0 on the no/yes bar.
                    value = defaultYes;
                    break;
                case 2:
                    // Cancelling answers 0 just as No does; the abort flag is what lets a caller
                    // tell the two apart.
                    cadAbortFlag = 2;
                    value = 0;
                    break;
                default:
                    // An unknown id returns before the code below, so the bar stays open and the
                    // answer is untouched.
                    return 0;
            }
            // The answer is stored before the modal state ends, so it is in place when the bar's
            // caller carries on.
            if (answer != nullptr)
                *answer = value;
            if (n->Bar != nullptr)
                n->Bar->EndModal();
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace

// Keeps the default bar's controls in step with the drawing and turns their notifications into
// actions. Without a bar window each notification is ignored.
int cadDefaultBarCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tPromptArea& a = cadPromptArea();
    tBarInput& input = cadBarInput();
    switch (n->Code) {
        case kSetShown:
            a.setOf[tBarSet::Default]->SetDescription(
                "Default control bar (Press TAB key or press mouse button to move input focus here.)");
            a.commandCombo->SetToolTip("Enter macro command.");
            // The edit field is attached once. The flag is set only when AttachEdit succeeds, so
            // after a failure the next showing tries again with a new tCommandEdit.
            if (!a.editSubclassed && a.commandCombo->GetHwnd() != nullptr) {
                a.commandEdit = std::make_unique<tCommandEdit>();
                a.editSubclassed =
                    static_cast<CComboBox*>(a.commandCombo->GetHwnd())->AttachEdit(*a.commandEdit) != FALSE;
            }
            if (a.penButton->GetHwnd() != nullptr)
                cadSubclassColourButton(*a.penButton->GetHwnd(), 255);
            return 0;
        case kSetRefresh:
            ShowPen(a, window->Engine());
            return 0;
        case kSetHidden:
            if (a.penButton->GetHwnd() != nullptr)
                cadClearButtonColour(*a.penButton->GetHwnd());
            return 0;
        case kBarSetFocus:
            input.commandLineFocus = 1;
            return 0;
        case WM_COMMAND:
            if (n->Id == 102 && n->NotifyCode() == static_cast<int>(kComboSetFocus)) {
                // Selecting the whole text on focus lets the first key typed replace what is
                // there.
                if (a.editSubclassed && a.commandEdit->m_hWnd != nullptr &&
                    a.commandCombo->GetHwnd() != nullptr)
                    a.commandEdit->SetSel(0, -1);
                input.commandLineFocus = 1;
            } else if (n->Id == 102 && n->NotifyCode() == static_cast<int>(kComboKillFocus)) {
                input.commandLineFocus = 0;
            } else if (Command(n, 103, 0)) {
                // The whole style is read and written back, so choosing a pen leaves the line
                // type, width and symbol as they were. UpdatePenCombo comes last because it has to
                // show the stored style.
                tLineStyle style = cadGetLineDefaults(window->Engine());
                cadChoosePenDialogFor(window->Engine(), style.pen, 0);
                cadSetLineDefaults(window->Engine(), style);
                window->UpdatePenCombo();
            } else if (Command(n, 1, 0)) {
                // Sent by tCommandEdit when Enter is pressed.
                EnterCommandLine(a, *window);
            }
            return 0;
        default:
            return 0;
    }
}

// Edits the caller's text in place. The buffer is taken from the bar when it is shown, filled on
// acceptance and left alone on cancel, and promptResult tells the caller which it was.
int cadPromptBarCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tPromptArea& a = cadPromptArea();
    switch (n->Code) {
        case kSetShown: {
            a.promptSet->SetDescription("Control bar used for inputing responses to a prompt.");
            // The buffer belongs to whoever shows the bar. It must have room for 256 bytes and
            // stay valid until the bar closes, because the accepted text is written back into it.
            a.promptBuffer = static_cast<char*>(n->Bar != nullptr ? n->Bar->GetData() : nullptr);
            auto* edit = static_cast<CEdit*>(a.promptEdit->GetHwnd());
            if (edit != nullptr && a.promptBuffer != nullptr) {
                edit->SetWindowText(a.promptBuffer);
                // With everything selected, typing replaces the offered text; SetSel(-1, -1)
                // removes the selection, so typing leaves that text in place.
                if (a.promptSet->GetSelectAll() != 0)
                    edit->SetSel(0, -1);
                else
                    edit->SetSel(-1, -1);
            }
            TakeMouseTo(a.savedMouse[0], a.promptDone);
            // Must follow TakeMouseTo, which gives the focus to the Done button; the user is to
            // type at once.
            if (edit != nullptr)
                edit->SetFocus();
            return 0;
        }
        case kSetHidden:
            cadFocusMainWindow();
            return 0;
        case WM_COMMAND:
            if (n->Id == 1) {
                if (a.promptBuffer != nullptr && a.promptEdit->GetHwnd() != nullptr) {
                    std::string text;
                    a.promptEdit->GetHwnd()->GetWindowText(text);
                    // Holds the copy to the buffer: of 300 characters, 255 are copied and the
                    // closing zero goes to index 255.
                    const std::size_t length = std::min<std::size_t>(text.size(), 255);
                    std::memcpy(a.promptBuffer, text.data(), length);
                    a.promptBuffer[length] = '\0';
                }
                // Results are 1 for accepted and -1 for cancelled, set before EndModal so that the
                // waiting caller finds them.
                cadBarInput().promptResult = 1;
                n->Bar->EndModal();
            } else if (n->Id == 101 || n->Id == 2) {
                // Ids 101 and 2 both cancel. Besides closing the bar, they release the command
                // lock.
                cadBarInput().promptResult = -1;
                n->Bar->EndModal();
                window->Engine().Commands().SetCommandLock(0);
            }
            return 0;
        default:
            return 0;
    }
}

int cadYesNoCallback(gControlNotify* n) {
    return cadBarWindow() != nullptr ? YesNo(n, 1) : 0;
}

int cadNoYesCallback(gControlNotify* n) {
    return cadBarWindow() != nullptr ? YesNo(n, 0) : 0;
}

// Handles what reaches the owner of the bars: the posted request to run a line, and plain commands
// 1 and 2. It returns 1 for what it has dealt with and 0 for the rest.
int cadOwnerCallback(gControlNotify* n) {
    if (n->Code == kOwnerPosted && n->Id == kRunPendingLine) {
        RunPendingLine(cadPromptArea());
        return 1;
    }
    if (n->Code != WM_COMMAND || n->NotifyCode() != 0)
        return 0;
    if (n->Id == 2) {
        if (tCadEngine* engine = cadBarEngine())
            engine->Commands().SetCommandLock(0);
        return 1;
    }
    if (n->Id == 1) {
        cadFocusMainWindow();
        return 1;
    }
    return 0;
}

// Fills the combo in the order of the layer table and uses the selected index directly as the
// layer number, so the list must keep that order.
int cadLayerComboCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    auto* combo = static_cast<CComboBox*>(n->Control != nullptr ? n->Control->GetHwnd() : nullptr);
    if (n->Code == kControlRefresh) {
        if (combo == nullptr)
            return 1;
        combo->ResetContent();
        const tLayerTable& layers = window->Engine().GetLayerTable();
        for (const tLayerDef& layer : layers.layers) {
            char name[64];
            // Names are padded with blanks to 15 characters, and snprintf cuts them at 63 to fit
            // the buffer.
            std::snprintf(name, sizeof name, "%-15s", layer.GetName());
            combo->AddString(name);
        }
        combo->SetCurSel(layers.GetCurrentLayer());
        return 1;
    }
    if (n->Code == WM_COMMAND && n->NotifyCode() == static_cast<int>(CBN_SELCHANGE) && combo != nullptr) {
        const int layer = combo->GetCurSel();
        // GetCurSel gives -1 when nothing is selected, which must not reach the layer table.
        if (layer >= 0) {
            // Input under way is cancelled first, so that it does not carry on across the change
            // of layer.
            window->Input().CancelInput();
            cadSetCurrentLayer(window->Engine(), layer);
            window->UpdatePenCombo();
        }
    }
    return 0;
}

// The list holds the table's line types followed by by-layer, by-block and symbol. With 8 types,
// items 0 to 7 stand for types 1 to 8, and items 8, 9 and 10 for the three special ones.
int cadLineTypeComboCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tCadEngine& engine = window->Engine();
    const int count = cadLineTypes().GetCount();
    auto* combo = static_cast<CComboBox*>(n->Control != nullptr ? n->Control->GetHwnd() : nullptr);
    if (n->Code == kControlRefresh) {
        if (combo == nullptr)
            return 1;
        combo->ResetContent();
        // The strings are empty because the items are drawn on WM_DRAWITEM; the item data carries
        // the index.
        for (int i = 0; i < count + 3; ++i)
            combo->SetItemData(combo->AddString(""), static_cast<DWORD>(i));
        const int type = cadGetLineDefaults(engine).lineType;
        // Inverse of the mapping in the selection branch below; both must change together. Type 3,
        // for example, selects item 2.
        combo->SetCurSel(type == kLineTypeByLayer   ? count
                         : type == kLineTypeByBlock ? count + 1
                         : type == kLineTypeSymbol  ? count + 2
                                                    : type - 1);
        return 1;
    }
    if (n->Code == WM_DRAWITEM) {
        const tLineStyle style = cadGetLineDefaults(engine);
        window->Renderer().DrawLineTypeItem(reinterpret_cast<DRAWITEMSTRUCT*>(n->LParam), style.pen,
                                            static_cast<float>(style.width), style.symbol);
        return 1;
    }
    if (n->Code == WM_COMMAND && n->NotifyCode() == static_cast<int>(CBN_SELCHANGE) && combo != nullptr) {
        const int item = combo->GetCurSel();
        tCursor& cursor = window->Cursor();
        // The style changes between this call and the closing cadDrag with 1 at the same cursor
        // position. A branch added in between must not return early, or the second call is lost.
        cadDrag(*window, cursor.X(), cursor.Y(), 0);
        tLineStyle style = cadGetLineDefaults(engine);
        if (item == count) {
            style.lineType = kLineTypeByLayer;
        } else if (item == count + 1) {
            style.lineType = kLineTypeByBlock;
        } else if (item == count + 2) {
            style.lineType = kLineTypeSymbol;
            // When the symbols cannot be created, the style falls back to line type 1 and does not
            // keep a symbol type without symbols.
            if (CreateLineSymbols(engine, style) == -1)
                style.lineType = 1;
        } else if (item >= 0) {
            // Items count from 0 and line types from 1. With no selection the item is -1 and the
            // line type stays as it was.
            style.lineType = static_cast<std::int16_t>(item + 1);
        }
        cadSetLineDefaults(engine, style);
        if (item == count + 2)
            window->UpdatePenCombo();
        cadDrag(*window, cursor.X(), cursor.Y(), 1);
    }
    return 0;
}

int cadFocusButtonCallback(gControlNotify* n) {
    if (n->Code == WM_COMMAND)
        cadFocusMainWindow();
    else if (n->Code == kControlRefresh && n->Control != nullptr)
        n->Control->SetToolTip("Moves input focus back to drawing area.");
    return 0;
}
