#pragma once
// The engine of one CAD window: its drawing document and the command lines
// that run on it. The macro layer registers how an engine gets its verb
// dispatcher, so the engine knows the dispatcher only by name.

#include <memory>

#include "cad/base/cad_export.h"
#include "cad/engine/handle_list.h"
#include "cad/engine/selection_counters.h"
#include "cad/engine/selection_def.h"
#include "cad/engine/trim_settings.h"
#include "cad/engine/zoom_all_limits.h"
#include "cad/store/drawing_document.h"

class tCadEngine;
class tVerbDispatcher;

using tVerbDispatcherPtr = std::unique_ptr<tVerbDispatcher, void (*)(tVerbDispatcher*)>;

// What the macro layer registers: making an engine's dispatcher (which
// becomes the engine's prompts) and running one command line on it.
struct tCommandServices {
    tVerbDispatcherPtr (*make)(tCadEngine& engine) = nullptr;
    int (*execute)(tVerbDispatcher& dispatcher, const char* line) = nullptr;
};
CAD_EXPORT void cadRegisterCommandServices(const tCommandServices& services);

class CAD_EXPORT tCadEngine : public tDrawingDocument {
public:
    tCadEngine();
    ~tCadEngine() override;

    // The document's objects and a new handle list, switched on, on the
    // same window: the old list stands on the old drawing's elements.
    void CreateDrawingObjects() override;

    // Runs one command line (a verb and the answers to its prompts).
    int ExecuteCommandLine(const char* line);
    tVerbDispatcher& Commands() { return *m_commands; }

    // Opens the undo step of a command about to change the current object.
    void BeginCommand();
    // The element id rule on every element added to the current object, and
    // a log line when the object is continued in a new one.
    std::uint8_t* AddRecord(const std::uint8_t* record) override;
    // Adds the type's prototype and draws it; 0, or -1 when it was not added.
    int AddAndDrawElement(int type);
    // Set by the host through the window: the plot's rotation and the box zoom-all takes in.
    double plotRotation = 0;
    tZoomAllLimits zoomAllLimits;
    // The filter the selection commands pick by.
    tSelectionDef& SelectionDef() { return m_selectionDef; }
    // The layer that was current when a symbol-style line, arc or polyline was
    // last added: its pen is the symbols' pen.
    int symbolLayer = 0;
    // The drag handles of the selection and the selected elements they stand on.
    tHandleList handles;
    // Mark 1 as the last recount found it.
    tSelectionCounters selectionCounters;
    // The settings of TRIM, FILLET and CHAMFER, shared with their control bars.
    tTrimSettings trimSettings = cadStartTrimSettings(*this);

private:
    tVerbDispatcherPtr m_commands;
    tSelectionDef m_selectionDef;
};
