#pragma once
// The bar of the prompt area with every control and set it shows, built
// once; the builders and callbacks of the prompt-area files share it.

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/option_bars.h"
#include "cad/window/bar_controls.h"
#include "cad/window/bar_owner_controls.h"
#include "cad/window/control_bar.h"

class CCadWindow;
class CEdit;
class tCadEngine;

struct tPromptArea {
    // Item arrays outlive the combos that delete their texts.
    std::vector<std::unique_ptr<std::string*[]>> itemLists;
    std::unique_ptr<gControlBar> bar;
    std::vector<std::unique_ptr<gControl>> controls;
    std::vector<std::unique_ptr<gControl*[]>> lists;
    std::vector<std::unique_ptr<gControlSet>> sets;
    std::map<tBarSet, gControlSet*> setOf;

    // Shared controls.
    gControl* rightAlign = nullptr;
    gControl* smallSpace = nullptr;
    gControl* focusButton = nullptr;
    gControl* okButton = nullptr;
    gControl* layerCombo = nullptr;
    gOwnerComboControl* lineTypeCombo = nullptr;
    gControl* penButton = nullptr;
    gComboControl* commandCombo = nullptr;

    gControlSet* promptSet = nullptr;
    gControlSet* yesNoSet = nullptr;
    gControlSet* noYesSet = nullptr;
    gControl* promptEdit = nullptr;
    gControl* promptDone = nullptr;
    gControl* yesButtons[2] = {};  // yes/no bar: Yes, No
    gControl* noButtons[2] = {};   // no/yes bar: No, Yes

    // The command history: newest first, the list ending at the first null.
    std::string* history[51] = {};
    bool editSubclassed = false;
    std::unique_ptr<CEdit> commandEdit;
    // Command lines entered and not yet run, oldest first.
    std::deque<std::string> pendingLines;
    char* promptBuffer = nullptr;
    POINT savedMouse[3] = {};

    // Adds a control the area owns, with its tool-tip.
    template <typename Control>
    Control* Add(std::unique_ptr<Control> control, const char* toolTip = nullptr) {
        Control* made = control.get();
        made->SetToolTip(toolTip);
        controls.push_back(std::move(control));
        return made;
    }
    // Item texts owned by the combo that takes them.
    std::string** Items(std::initializer_list<const char*> texts);
    gControlSet* MakeSet(std::initializer_list<gControl*> list, gNotifyFunction callback,
                         void* data = nullptr);
};

// The area, built on first use.
tPromptArea& cadPromptArea();
// The current CAD window and its engine, or null.
CCadWindow* cadBarWindow();
tCadEngine* cadBarEngine();
// The host's main window, which takes the focus back from the bar.
void cadFocusMainWindow();
// Moves the mouse pointer to the middle of a control's window.
void cadPointAtControl(const gControl* control);

// The option bars of the editing commands and of perimeters and symbols.
void cadBuildEditingBars(tPromptArea& area);
void cadBuildPerimeterAndSymbolBars(tPromptArea& area);
// Forgets the two bars' controls and stops the perimeter's flash (the bars'
// controls are being deleted).
void cadFreePerimeterAndSymbolBars();
// The perimeter bar's modal run; 1 when the perimeter was accepted.
int cadRunPerimeterBar(int tracingMode);

// Callbacks of the four general sets and the shared controls.
int cadDefaultBarCallback(gControlNotify* n);
int cadPromptBarCallback(gControlNotify* n);
int cadYesNoCallback(gControlNotify* n);
int cadNoYesCallback(gControlNotify* n);
int cadOwnerCallback(gControlNotify* n);
int cadLayerComboCallback(gControlNotify* n);
int cadLineTypeComboCallback(gControlNotify* n);
int cadFocusButtonCallback(gControlNotify* n);
