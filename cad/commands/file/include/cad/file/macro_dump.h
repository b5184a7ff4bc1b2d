#pragma once
// The macro dump: a drawing written as verb lines of the macro language, so
// that running the file in an empty drawing rebuilds its settings, layers,
// blocks and objects. The full dialect (Dump Macro of IMPORTEXP) and the DOS
// dialect (DUMPDOSMACRO: only verbs the older DOS program knows, by-layer
// pens and line types resolved). The drawing repair drives the header, block
// and object writers on its own.

#include <cstdint>
#include <cstdio>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/pattern_walk.h"

class tCadEngine;

// One dump's context; walk.data points back at it while objects are walked.
struct tMacroDumpContext {
    tPatternWalk walk;
    std::string names = "* *";  // parent pattern, blank, object-name pattern
    bool visibleOnly = false;   // objects on invisible layers are skipped
    std::FILE* file = nullptr;
    bool reset = true;  // the last-written state is cleared before the next object
    bool dos = false;
    tCadEngine* engine = nullptr;
    // Set by the repair for the object it hands over: write only its first
    // lengthLimit bytes (0: all), and no hatch start line.
    std::int32_t lengthLimit = 0;
    bool noHatch = false;
};

// One macro line; commented out, after a remark, while the element being
// written has a bad coordinate.
class CAD_EXPORT tDumpLineWriter {
public:
    explicit tDumpLineWriter(tCadEngine& engine) : m_engine(engine) {}
    void Write(std::FILE* file, const char* format, ...) __attribute__((format(printf, 3, 4)));
    bool badCoordinate = false;
    tCadEngine& Engine() const { return m_engine; }

private:
    tCadEngine& m_engine;
};

// A copy of the text with every double quote replaced by backslash and question mark.
CAD_EXPORT std::string cadEscapeMacroText(const char* text);
// A point in drawing units to world coordinates; 1 when either exceeds 1e20 in magnitude.
CAD_EXPORT int cadDumpPoint(tCadEngine& engine, double x, double y, double& outX, double& outY);
// In the DOS dialect a by-layer line type (255) or pen (256) becomes the layer's; else unchanged.
CAD_EXPORT int cadResolveByLayerLineType(tCadEngine& engine, int lineType, int layer, bool dos);
CAD_EXPORT std::int32_t cadResolveByLayerPen(tCadEngine& engine, std::int32_t pen, int layer, bool dos);
// The "SETLAYERDEF" line of a layer.
CAD_EXPORT void cadWriteLayerDefinition(tDumpLineWriter& writer, std::FILE* file, int layer);

// The header lines (settings of the drawing) of either dialect.
CAD_EXPORT void cadDumpHeader(tCadEngine& engine, std::FILE* file, bool dos);
// Every block definition: its start line, its objects in block coordinates, its end line.
CAD_EXPORT void cadDumpBlocks(tMacroDumpContext& context);
// The per-object writer, the callback of the object walk (walk->data is the context).
CAD_EXPORT void cadDumpObject(tPatternWalk* walk);

// The dump command; its result is not used by its callers.
CAD_EXPORT std::int32_t cadDumpDrawingAsMacro(tCadEngine& engine, bool dos);
// DUMPDOSMACRO: the dump in the DOS dialect; 0.
CAD_EXPORT std::int32_t cadDumpDosMacro(tCadEngine& engine);
