/*
 * Joins the drawing document to the command layer and finishes each record that is added. Commands
 * are made and executed through a registered table of functions, which must be in place before an
 * engine is constructed, because the constructor calls its make function. AddRecord judges the
 * current object first, lets the base class store the record, and then sets hook point, selection
 * marks and key on the stored element.
 */
#include "cad/engine/cad_engine.h"

#include "cad/base/cad_log.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/object_content.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"

namespace {

// One table for all engines, read at each call, so a later registration also changes how existing
// engines execute their commands.
tCommandServices registeredServices;

bool SymbolStyled(const std::uint8_t* element) {
    switch (cadRecordType(element)) {
        case kRecLine:
            return element[LineLayout::kLineType] == kSymbolLineType;
        case kRecArc:
            return element[ArcLayout::kLineType] == kSymbolLineType;
        case kRecPolyline:
            return element[PolylineLayout::kLineType] == kSymbolLineType;
        default:
            return false;
    }
}

}  // namespace

void cadRegisterCommandServices(const tCommandServices& services) {
    registeredServices = services;
}

// Made last: the dispatcher becomes the engine's prompts.
tCadEngine::tCadEngine() : m_commands(registeredServices.make(*this)) {}

tCadEngine::~tCadEngine() = default;

void tCadEngine::CreateDrawingObjects() {
    tDrawingDocument::CreateDrawingObjects();
    // The fresh list would replace the window along with the handles, so the window is carried
    // across.
    tCadView* window = handles.window;
    handles = tHandleList();
    handles.window = window;
    handles.SetEnabled(1);
}

int tCadEngine::ExecuteCommandLine(const char* line) {
    return registeredServices.execute(*m_commands, line);
}

void tCadEngine::BeginCommand() {
    cadBeginCommand(*this);
}

std::uint8_t* tCadEngine::AddRecord(const std::uint8_t* record) {
    tVirtualDrawing& vd = GetVirtualDrawing();
    const std::int32_t length = cadRecordLength(record);
    // An object continued for size starts without geometry.
    const bool overflow = cadObjectWouldOverflow(length, vd.CurrentObject());
    // Must be asked before the record is stored: afterwards the object holds at least this
    // element.
    const bool wasEmpty = overflow || cadObjectIsEmpty(vd.CurrentObject());
    if (overflow) {
        cadLogRemark(
            "Overflow --- About to add pat. ndrgs %d\n VIEWVDOC(mcurrpat) len %d element len %d maxpatsize "
            "%d",
            vd.GetDrawingCount(), tPatternHeader(vd.CurrentObject()).GetObjectLength(), length,
            cadMaxPatternSize);
    }
    std::uint8_t* element = tDrawingDocument::AddRecord(record);
    if (element == nullptr)
        return nullptr;
    // The first geometry of an object gives it its hook point.
    if (wasEmpty)
        cadObjectDefaultHook(vd.CurrentObject());
    if (SymbolStyled(element))
        symbolLayer = GetLayerTable().GetCurrentLayer();
    // The object is marked together with its new element, so that the two agree.
    if (vd.selectNew != 0) {
        tRecordFlags(element).SetSelection(1);
        tPatternHeader(vd.CurrentObject()).SetMark(1);
    }
    // Comes last because the key search can move the drawing; from here on only the returned
    // pointer may be used.
    return cadAssignElementId(*this, element);
}

int tCadEngine::AddAndDrawElement(int type) {
    return cadAddAndDrawElement(*this, type);
}
