// REPAIR: a damaged drawing salvaged through a repair macro.
#include "cad/file/drawing_repair.h"

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/base/system_settings.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_clear.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/file/macro_dump.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drg_reader.h"
#include "cad/store/layer_table.h"
#include "cad/store/object_check.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"
#include "cad/store/vmem_settings.h"

namespace {

constexpr const char* kRule = "REM *********************************************************";
// The shortest rest of a file that can still hold an object.
constexpr std::int64_t kLeastObjectRead = 125;
// Bounds how far a damaged layer number can grow the table. An object claiming layer 999 has its
// missing layers made, while one claiming 1000 is passed over as no object.
constexpr int kMostRepairedLayer = 999;
constexpr std::size_t kRemarkText = 100;

}  // namespace

// The macro lies beside the drawing under the same name, so plan.DRG gives plan.MAC, and opening
// it with "w" empties a macro already there. If it can't be opened, m_file is null. The writing
// methods test for that, and cadRepairDrawing then skips the load.
tRepairState::tRepairState(const std::string& drawingPath, tCadEngine& engine)
    : m_engine(engine), m_macroPath(drawingPath) {
    cadChangeExtension(m_macroPath, "MAC");
    m_file = std::fopen(m_macroPath.c_str(), "w");
    if (m_file == nullptr)
        cadWarningBox(nullptr, "Unable to open macro file %s for repair", m_macroPath.c_str());
}

// Finish sets m_file to null after closing it, so the file is closed here just when Finish was not
// reached, and not twice.
tRepairState::~tRepairState() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

// Writes the end of the macro and closes it. The layers come after the objects because
// FindNextObject may have added some during the search, and the table must be complete when it is
// dumped.
void tRepairState::Finish() {
    if (m_file == nullptr)
        return;
    tDumpLineWriter writer(m_engine);
    std::fprintf(m_file, "REM ****** Layer State ****\n");
    const tLayerTable& layers = m_engine.GetLayerTable();
    for (int layer = 0; layer < layers.GetCount(); ++layer)
        cadWriteLayerDefinition(writer, m_file, layer);
    const int current = layers.GetCurrentLayer();
    // In a damaged drawing the current layer may lie outside the table. The NEWLAYER line is then
    // left out, as there is no name to give it.
    if (current >= 0 && current < layers.GetCount())
        std::fprintf(m_file, "NEWLAYER  \"%s\"\n",
                     cadEscapeMacroText(layers.layers[static_cast<std::size_t>(current)].GetName()).c_str());
    std::fputs("SETMACRODUMP 0\nEND\n", m_file);
    // Closed here and not left to the destructor, because cadRepairDrawing runs the macro while
    // this object still lives and buffered lines must have reached the file by then.
    std::fclose(m_file);
    m_file = nullptr;
}

void tRepairState::NoteLostHeader() {
    if (m_file != nullptr)
        std::fputs("REM Drawing header corrupted. Scale and Settings Lost. Attempting to recover objects\n",
                   m_file);
}

// Searches the file for anything that passes as an object. FindNextObject sets the position on a
// candidate, cadReadDrgObject reads it, and the next search starts from wherever the reader
// stopped.
void tRepairState::RecoverObjects(const std::string& path) {
    std::string full = path;
    cadMakePath(full, cadDrawingFolder().c_str());
    // A name that has the extension in any case keeps its spelling, which names the file here.
    const std::string extension = std::filesystem::path(full).extension().string();
    if (strcasecmp(extension.c_str(), ".DRG") != 0)
        cadChangeExtension(full, "DRG");
    tDrgSource source;
    if (!source.Open(full)) {
        cadErrorBox("Can't open file %s", full.c_str());
        return;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    tProgressIndicator progress;
    progress.Show("Searching for objects in drawing with no header");
    while (FindNextObject(source)) {
        progress.Step(source.Position(), source.Size());
        // The position before the read shows whether the reader moved. If it stays at 500, the
        // search resumes at 501. Without that step FindNextObject would return the same object for
        // ever.
        const std::int64_t before = source.Position();
        cadReadDrgObject(m_engine, source, buffer.data(), 0, true);
        // Nothing read there: the search goes on behind it.
        if (source.Position() <= before)
            source.Seek(before + 1);
    }
}

void tRepairState::WritePreamble() {
    if (m_file == nullptr)
        return;
    cadDumpHeader(m_engine, m_file, false);
    tMacroDumpContext context;
    context.file = m_file;
    context.engine = &m_engine;
    context.walk.data = &context;
    cadDumpBlocks(context);
    // Tells the first WriteObject that follows to start with the reset flag set in its dump
    // context.
    m_reset = true;
}

int tRepairState::Check(const std::uint8_t* object, const std::uint8_t* end, std::string* diagnostics,
                        std::int32_t* lastGood) const {
    return cadCheckObject(object, end, m_engine.GetLayerTable().GetCount(), 0, diagnostics, lastGood);
}

// Repeats the check to collect its text, which the callers' own checks don't ask for. Nothing is
// written without a macro file or when the object passes.
void tRepairState::WriteBadObjectRemarks(const std::uint8_t* object, const std::uint8_t* end) {
    std::string diagnostics;
    if (m_file == nullptr || Check(object, end, &diagnostics, nullptr) == 0)
        return;
    std::fprintf(
        m_file, "%s\nREM Following object is bad. It is just included for interest\nREM Diagnostics follow\n",
        kRule);
    std::istringstream lines(diagnostics);
    // Each text as a buffer of its size would hold it.
    for (std::string line; std::getline(lines, line);)
        std::fprintf(m_file, "REM %s\n", line.substr(0, kRemarkText - 1).c_str());
}

// The end given to the check is just the header's length behind the start, so the object is judged
// on its header alone. It is counted even when there is no macro file.
void tRepairState::NoteBadObject(const std::uint8_t* object, std::int64_t) {
    ++m_damaged;
    WriteBadObjectRemarks(object, object + kPatternHeaderLength);
}

// Tries each byte position in turn, since without a header nothing tells where objects start. In a
// file of 1000 bytes the last one tried is 875, which leaves exactly 125. On success the source
// stands on the object; on false its position is unchanged.
bool tRepairState::FindNextObject(tDrgSource& source) {
    tLayerTable& layers = m_engine.GetLayerTable();
    for (std::int64_t at = source.Position(); source.Size() - at >= kLeastObjectRead; ++at) {
        const std::uint8_t* object = source.At(at);
        const std::uint8_t* end = source.At(source.Size());
        const int code = Check(object, end, nullptr, nullptr);
        const int layer = tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer();
        // An object whose header holds is read, whatever its faults: the
        // object check then says what of it is kept. A layer beyond the
        // table is made, up to a sensible number.
        if (code == kCheckHeader || (code == kCheckLayer && (layer < 0 || layer > kMostRepairedLayer)))
            continue;
        if (code == kCheckLayer) {
            char name[32];
            // Fills the gap up to the wanted layer, because a layer's number is its index. With 5
            // layers in the table and an object on layer 7, layers 5, 6 and 7 are added.
            for (int i = layers.GetCount(); i <= layer; ++i) {
                std::snprintf(name, sizeof name, "RepairedLayer%d", i);
                layers.Add(name);
            }
        }
        source.Seek(at);
        return true;
    }
    return false;
}

// Writes one object to the macro and counts it as good or damaged. A hatch fault drops the hatch,
// an element fault cuts the object at the last good offset, and other faults leave just the
// remarks. The returned code is 0 for a good object.
int tRepairState::WriteObject(std::uint8_t* object) {
    tPatternHeader header(object);
    std::int32_t limit = 0;
    int code = Check(object, header.End(), nullptr, &limit);
    // Deleted elements are no damage: the object counts as good and is dumped whole.
    if (code == kCheckDeletedElements)
        code = 0;
    bool commentOut = false;
    tMacroDumpContext context;
    if (code != 0) {
        ++m_damaged;
        WriteBadObjectRemarks(object, header.End());
        if (code == kCheckHatchElements)
            context.noHatch = true;
        else if (code == kCheckElementType || code == kCheckElementLength)
            context.lengthLimit = limit;
        else
            commentOut = true;
    } else {
        ++m_good;
    }
    // The counts above are kept even when there is no file to write to.
    if (m_file == nullptr)
        return code;
    if (!commentOut) {
        context.file = m_file;
        context.engine = &m_engine;
        // The reset flag goes into the context and comes back after the dump, so its state carries
        // over from one object to the next although each has a fresh context.
        context.reset = m_reset;
        context.walk.object = object;
        context.walk.data = &context;
        cadDumpObject(&context.walk);
        m_reset = context.reset;
    } else {
        std::fprintf(m_file, "%s\n", kRule);
    }
    return code;
}

// Loads the damaged file with a repair state attached, clears the drawing, then rebuilds it by
// running the macro written meanwhile. Returns 0 when the macro ran through, otherwise -1.
std::int32_t cadRepairDrawing(tCadEngine& engine) {
    // The drawing is cleared between the load and the macro, so work already in it would be lost.
    if (!engine.GetVirtualDrawing().DrawingIsEmpty()) {
        cadErrorBox("Can only Repair into an empty drawing!");
        return -1;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string path, folder = cadDrawingFolder();
    int filterIndex = 1;
    if (prompts.AskFileName("Select drawing to repair", path, "DRG", folder, nullptr, filterIndex, true) !=
            0 ||
        path.empty())
        return -1;
    // Macro compiling is off while the repair runs. No return lies between here and the line that
    // restores the setting, and a new one would have to restore it too.
    std::int32_t& compile = cadSystemSettings().CompileMacro;
    const std::int32_t compiled = compile;
    compile = 0;
    std::int32_t result = -1;
    {
        tRepairState repair(path, engine);
        cadAttachRepair(engine, &repair);
        if (repair.File() != nullptr) {
            tDrgLoadRequest request;
            request.path = path;
            cadLoadDrawing(engine, request);
            // Finish reads the engine's layer table, so it must come before the drawing is
            // cleared.
            repair.Finish();
            cadClearDrawing(engine);
            cadSetWaitCursor(true);
            tProgressIndicator progress;
            progress.Show("Loading Repair Macro File...");
            if (repair.GoodObjects() + repair.DamagedObjects() > 0) {
                const std::filesystem::path damaged(path);
                // For site.DRG the drawing becomes "site Repaired.DRG" in the same folder, so a
                // later quick store doesn't overwrite the damaged original.
                const std::string repaired = (damaged.parent_path() / (damaged.stem().string() + " Repaired" +
                                                                       damaged.extension().string()))
                                                 .string();
                cadSetDrawingTitle(engine, repaired, false);
                if (cadRunMacro(engine, repair.MacroPath().c_str(), false) != 0) {
                    cadWarningBox(nullptr, "Repair UnSuccessful! Examine temp Macro file %s for details",
                                  repair.MacroPath().c_str());
                } else {
                    const std::string question =
                        "Repair Successful! Delete temp Macro file " + repair.MacroPath() + " ?";
                    if (prompts.AskYesNo(question.c_str(), 1) == 1)
                        std::remove(repair.MacroPath().c_str());
                    cadCheckObjectBoxes(engine);
                    result = 0;
                }
                cadLogRemark("REM %ld Good Objects and %ld Damaged objects found in Drg",
                             static_cast<long>(repair.GoodObjects()),
                             static_cast<long>(repair.DamagedObjects()));
            }
            cadSetWaitCursor(false);
        }
        // Detached before the block ends, as the engine would otherwise keep a pointer to a
        // destroyed local object.
        cadAttachRepair(engine, nullptr);
    }
    if (tCadView* view = cadViewOf(engine))
        view->gsSetPrompt(view->GetStandardPrompt().c_str());
    compile = compiled;
    return result;
}

namespace {
const tVerbRegistration kRepairVerbs{{"REPAIR", cadRepairDrawing}};
}  // namespace
