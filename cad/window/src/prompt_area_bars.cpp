/*
 * Builds the single prompt area on first use and connects its bar to the host window, the option
 * bars and the commands that ask for input. Nearly every function reaches the area through
 * cadPromptArea, which creates it when it is absent; those that must not create it look at
 * AreaSlot first. cadAttachControlBar makes the bar's window and fills the option-bar host with
 * the small functions below, and cadDestroyControlBars undoes both in a fixed order. Prompts and
 * yes/no questions run a set modally and pass the address of the answer or buffer as the set's
 * data.
 */
#include "cad/window/prompt_area_bars.h"

#include <cstring>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/macro/input_flags.h"
#include "cad/store/line_type_table.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar_area.h"
#include "platform/ui/controls.h"
#include "platform/ui/popup_menu.h"
#include "prompt_area.h"

namespace {

// Holds the area without building it, so callers can test whether it exists. After
// cadDestroyControlBars the slot is empty, and the next cadPromptArea call builds a new area.
std::unique_ptr<tPromptArea>& AreaSlot() {
    static std::unique_ptr<tPromptArea> area;
    return area;
}

void BuildGeneralSets(tPromptArea& a) {
    a.rightAlign = a.Add(std::make_unique<gRightAlignControl>());
    a.smallSpace = a.Add(std::make_unique<gSpaceControl>(5));
    a.focusButton = a.Add(std::make_unique<gOwnerButtonControl>("FocusButton", 10, 14, 0, nullptr, nullptr,
                                                                cadFocusButtonCallback),
                          "Moves input focus back to drawing area.");
    a.okButton = a.Add(std::make_unique<gButtonControl>("OK", 1, 40), "Press OK button to accept options.");
    a.layerCombo =
        a.Add(std::make_unique<gComboControl>(nullptr, nullptr, 85, 125, cadLayerComboCallback, 10, 0),
              "Sets active drawing layer.");
    // The number of line types is read once, when the area is built.
    a.lineTypeCombo = a.Add(std::make_unique<gOwnerComboControl>(cadLineTypes().GetCount() + 3, nullptr, 55,
                                                                 125, cadLineTypeComboCallback, 0),
                            "Sets line type used for drawing any lines.");
    a.penButton = a.Add(std::make_unique<gButtonControl>("Pen", 103, 20), "Pen for Lines and Arcs");
    // Receives the area's own history array, which is why the destroy step deletes the history
    // texts only after the controls.
    a.commandCombo = a.Add(std::make_unique<gComboControl>(a.history, nullptr, 125, 100, nullptr, 102, 1),
                           "Enter macro command.");

    gControl* label = a.Add(std::make_unique<gStaticControl>("Command : ", 0));
    // The spacer is listed twice: a set only points at controls, which a.controls owns, so one
    // control can appear several times and in several sets.
    a.setOf[tBarSet::Default] = a.MakeSet({label, a.commandCombo, a.rightAlign, a.penButton, a.smallSpace,
                                           a.lineTypeCombo, a.smallSpace, a.layerCombo},
                                          cadDefaultBarCallback);

    a.promptDone =
        a.Add(std::make_unique<gOwnerButtonControl>("Done", 1, 14), "Press this button to enter response.");
    gControl* cancel = a.Add(std::make_unique<gOwnerButtonControl>("Cancel", 101, 14),
                             "Press this button to cancel command.");
    a.promptEdit =
        a.Add(std::make_unique<gEditControl>(nullptr, 0, 200, nullptr, 100), "Enter response to prompt.");
    // This set and the two yes/no sets are kept in members and not entered in setOf, so
    // cadControlSet does not find them; cadPromptSet and cadYesNoSet do.
    a.promptSet = a.MakeSet({a.promptDone, cancel, a.promptEdit}, cadPromptBarCallback);

    gControl* yes = a.Add(std::make_unique<gButtonControl>("&Yes", 11, 40),
                          "Press this button to response YES to the prompt.");
    gControl* no = a.Add(std::make_unique<gButtonControl>("&No", 12, 40),
                         "Press this button to response NO to the prompt.");
    // Both bars share the same two buttons and differ in their order; index 0 is the button that
    // comes first in its bar.
    a.yesButtons[0] = a.noButtons[1] = yes;
    a.yesButtons[1] = a.noButtons[0] = no;
    a.yesNoSet = a.MakeSet({yes, no}, cadYesNoCallback);
    a.noYesSet = a.MakeSet({no, yes}, cadNoYesCallback);
}

// The host keeps the result as an opaque pointer and hands it back to RestoreSet, which casts it
// to gControlSet*. No other kind of pointer may be passed there.
void* ShowSet(tBarSet set) {
    return cadControlBar().Layout(cadControlSet(set));
}

void RestoreSet(void* previous) {
    cadControlBar().Layout(static_cast<gControlSet*>(previous));
}

// Names no control, so the notification concerns the bar as a whole. The record lives on the stack
// and is valid only during the call.
int NotifySet(int code, std::intptr_t lParam) {
    gControlNotify notify{&cadControlBar(), nullptr, 0, code, 0, lParam};
    return cadControlBar().Notify(&notify);
}

void SendCancel() {
    // A set's own Escape handling may end the input again.
    static bool sending = false;
    if (sending)
        return;
    sending = true;
    cadControlBar().SendCancel();
    sending = false;
}

// Leaves a modal run alone, since laying out another set would take away the controls the user is
// to answer with. A bar already at rest is not laid out again.
void ShowDefault() {
    gControlBar& bar = cadControlBar();
    gControlSet* resting = cadControlSet(tBarSet::Default);
    if (bar.GetCurrentSet() != resting && !bar.IsRunning())
        bar.Layout(resting);
}

// Does nothing while the bar has no window, that is before cadAttachControlBar or after a failed
// attach. EnableBar has the same guard.
void FocusBar() {
    if (CWnd* window = cadControlBar().GetHwnd())
        window->SetFocus();
}

void EnableBar() {
    if (CWnd* window = cadControlBar().GetHwnd())
        window->EnableWindow(TRUE);
}

}  // namespace

std::string** tPromptArea::Items(std::initializer_list<const char*> texts) {
    // One slot more than the texts for the closing null: two texts need three slots. The array
    // stays at its address when itemLists grows, because only the unique_ptr moves.
    auto items = std::make_unique<std::string*[]>(texts.size() + 1);
    std::size_t i = 0;
    for (const char* text : texts)
        items[i++] = new std::string(text);
    items[i] = nullptr;
    itemLists.push_back(std::move(items));
    return itemLists.back().get();
}

gControlSet* tPromptArea::MakeSet(std::initializer_list<gControl*> list, gNotifyFunction callback,
                                  void* data) {
    auto array = std::make_unique<gControl*[]>(list.size() + 1);
    std::size_t i = 0;
    for (gControl* control : list)
        array[i++] = control;
    array[i] = nullptr;
    // The set keeps the raw pointer, and moving the unique_ptr on the next line does not move the
    // array, so the pointer stays good as long as lists holds it.
    sets.push_back(std::make_unique<gControlSet>(array.get(), callback, data));
    lists.push_back(std::move(array));
    return sets.back().get();
}

tPromptArea& cadPromptArea() {
    std::unique_ptr<tPromptArea>& area = AreaSlot();
    if (!area) {
        // The slot is filled before the builders run, so a builder that calls cadPromptArea gets
        // this unfinished area and does not start a second build.
        area = std::make_unique<tPromptArea>();
        area->bar = std::make_unique<gControlBar>();
        // Comes first because it makes the shared controls, which the other two builders may put
        // in their own sets.
        BuildGeneralSets(*area);
        cadBuildEditingBars(*area);
        cadBuildPerimeterAndSymbolBars(*area);
    }
    return *area;
}

void cadCreateControlBars() {
    cadPromptArea();
}

// Safe to call twice or before anything was built, as an empty slot ends it. The order matters:
// windows, then the host's function pointers, then the controls, then the texts and arrays they
// were given.
void cadDestroyControlBars() {
    std::unique_ptr<tPromptArea>& area = AreaSlot();
    if (!area)
        return;
    // The bar window goes first, the controls' windows with it.
    area->bar->DestroyBar();
    cadSetBarsInUse(false);
    // Clears the function pointers; a call through them after this teardown would build the area
    // anew by way of cadControlBar.
    cadOptionBarHost() = tOptionBarHost{};
    // From here until the slot is emptied nothing may call cadControlBar, which would dereference
    // the missing bar.
    area->bar.reset();
    cadFreePerimeterAndSymbolBars();
    area->controls.clear();
    for (std::string*& entry : area->history) {
        delete entry;
        entry = nullptr;
    }
    area.reset();
}

gControlBar& cadControlBar() {
    return *cadPromptArea().bar;
}

gControlSet* cadControlSet(tBarSet set) {
    tPromptArea& area = cadPromptArea();
    // Uses find because operator[] would add a null entry for an unknown set. Callers get null for
    // a set that was not registered.
    auto found = area.setOf.find(set);
    return found != area.setOf.end() ? found->second : nullptr;
}

gControlSet* cadPromptSet() {
    return cadPromptArea().promptSet;
}

gControlSet* cadYesNoSet(bool defaultYes) {
    return defaultYes ? cadPromptArea().yesNoSet : cadPromptArea().noYesSet;
}

CCadWindow* cadBarWindow() {
    CCadWindow* window = cadGetCurrentView();
    // A view object whose window is not created, or already gone, counts as no window, so callers
    // need only one null test.
    return window != nullptr && window->m_hWnd != nullptr ? window : nullptr;
}

tCadEngine* cadBarEngine() {
    CCadWindow* window = cadBarWindow();
    return window != nullptr ? &window->Engine() : nullptr;
}

void cadFocusMainWindow() {
    cadControlBar().FocusParent();
}

void cadPointAtControl(const gControl* control) {
    if (control == nullptr || control->GetHwnd() == nullptr)
        return;
    const POINT centre = control->GetCentre();
    // SetCursorPos works in screen coordinates, so GetCentre has to deliver them.
    SetCursorPos(centre.x, centre.y);
}

int cadAttachControlBar(CWnd* mainFrame, CWnd* promptWindow) {
    gControlBar& bar = cadControlBar();
    // Makes a repeated attach replace the old window while controls and sets stay. Both failure
    // returns come later, so a failed call leaves the bar without a window.
    bar.DestroyBar();
    if (promptWindow == nullptr || promptWindow->m_hWnd == nullptr)
        return 0;
    // Create reports success as 0, the reverse of this function, which returns 1. The prompt
    // window stands in for a missing main frame.
    if (bar.Create(mainFrame != nullptr ? mainFrame : promptWindow, nullptr, promptWindow, 0, 12, 0, nullptr,
                   10) != 0)
        return 0;
    const tControlBarFont font = cadReadControlBarFont(GetAllPaths()->cadIniPath);
    bar.CreateBarFont(font.name.c_str(), font.size, font.weight, font.italic, font.charset,
                      font.pitchAndFamily);
    cadSetBarsInUse(true);
    tOptionBarHost& host = cadOptionBarHost();
    host.show = ShowSet;
    host.restore = RestoreSet;
    host.notify = NotifySet;
    host.runPerimeter = cadRunPerimeterBar;
    host.sendCancel = SendCancel;
    host.showDefault = ShowDefault;
    host.focus = FocusBar;
    host.enable = EnableBar;
    bar.Layout(cadControlSet(tBarSet::Default));
    bar.SetOwnerCallback(cadOwnerCallback);
    // Hidden and shown again so that the host repaints round the new strip.
    bar.GetHwnd()->ShowWindow(SW_HIDE);
    bar.GetHwnd()->ShowWindow(SW_SHOW);
    promptWindow->Invalidate();
    promptWindow->UpdateWindow();
    return 1;
}

// Returns 1 when the key was turned into a bar command, so the message loop should not process it
// further, and 0 for everything else. The AreaSlot test keeps a passing message from building the
// area.
int cadModelessDialogMessage(const MSG* msg) {
    if (msg == nullptr || msg->message == WM_MOUSEMOVE || !AreaSlot())
        return 0;
    CWnd* barWindow = cadControlBar().GetHwnd();
    if (barWindow == nullptr || msg->message != WM_KEYDOWN)
        return 0;
    // Only keys of the bar window or of a control in it.
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    // Climbs from the focused control to the bar window. Handles are compared too, since
    // FromHandle may give a different object for the same window.
    while (target != nullptr && target != barWindow && target->m_hWnd != barWindow->m_hWnd)
        target = target->GetParent();
    if (target == nullptr)
        return 0;
    // Enter sends the command id 1, with which the OK and Done buttons are built.
    if (msg->wParam == VK_RETURN)
        barWindow->SendMessage(WM_COMMAND, 1, 0);
    else if (msg->wParam == VK_ESCAPE)
        barWindow->SendMessage(WM_COMMAND, 2, 0);
    else
        return 0;
    return 1;
}

// Returns copies, newest first, so later changes to the history do not touch the caller's list.
// With all slots filled there is no null, and the array's end stops the loop.
std::vector<std::string> cadBarCommandHistory() {
    std::vector<std::string> lines;
    for (std::string* entry : cadPromptArea().history) {
        if (entry == nullptr)
            break;
        lines.push_back(*entry);
    }
    return lines;
}

gControl* cadBarControl(tBarControl which) {
    tPromptArea& a = cadPromptArea();
    switch (which) {
        case tBarControl::CommandCombo:
            return a.commandCombo;
        case tBarControl::PenButton:
            return a.penButton;
        case tBarControl::LineTypeCombo:
            return a.lineTypeCombo;
        case tBarControl::LayerCombo:
            return a.layerCombo;
        case tBarControl::PromptEdit:
            return a.promptEdit;
    }
    return nullptr;
}

int cadRunPromptBar(char* buffer, bool keepSelection) {
    tPromptArea& a = cadPromptArea();
    // The prompt set is shared by all prompts, so its select-all mode is saved here and put back
    // after the run.
    const int selectAll = a.promptSet->GetSelectAll();
    a.promptSet->SetSelectAll(keepSelection ? 0 : 1);
    a.promptSet->SetData(buffer);
    // Cleared first so that the result of an earlier prompt cannot be returned for this one.
    cadBarInput().promptResult = 0;
    a.bar->DoModal(a.promptSet, 1);
    a.promptSet->SetSelectAll(selectAll);
    a.promptSet->SetData(nullptr);
    // A result of -1 also raises the abort flag to 2, the value that cadRunYesNoBar takes for a
    // break.
    if (cadBarInput().promptResult == -1)
        cadAbortFlag = 2;
    return cadBarInput().promptResult;
}

int cadRunYesNoBar(int defaultYes) {
    tPromptArea& a = cadPromptArea();
    // Starts as the default, which is returned if nothing changes it during the run. The set holds
    // the address of this local, so SetData(nullptr) must follow before the function returns.
    int answer = defaultYes != 0 ? 1 : 0;
    gControlSet* set = cadYesNoSet(defaultYes != 0);
    set->SetData(&answer);
    a.bar->DoModal(set, 1);
    set->SetData(nullptr);
    // A wait ended by a break, not by a button, is no answer: nothing is agreed to.
    if (cadAbortFlag == 2)
        answer = 0;
    return answer;
}

// Focuses the bar itself, then the first control that has a window and is not of kind 2 or 6. If
// none qualifies, the focus stays on the bar. Every path returns 0, so the result does not tell
// whether the focus moved.
std::int32_t cadTabFocusToPowerBar(tCadEngine&) {
    CWnd* barWindow = AreaSlot() ? cadControlBar().GetHwnd() : nullptr;
    if (barWindow == nullptr)
        return 0;
    barWindow->SetFocus();
    int index = 0;
    gControlBar& bar = cadControlBar();
    for (gControl* c = bar.FirstControl(index); c != nullptr; c = bar.NextControl(index))
        if (c->GetHwnd() != nullptr && c->GetKind() != 2 && c->GetKind() != 6) {
            c->GetHwnd()->SetFocus();
            break;
        }
    return 0;
}
