// Writing a bill of materials: the file is made whole under a temporary name
// and replaces an older one only when every line was written.

#include <cstdio>
#include <new>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/bom.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/pattern_walk.h"
#include "core/atomic_file.h"
#include "platform/win/paths.h"

// Writes the job line by line into an AtomicFile and commits it at the end. WriteBom opens the
// file and starts the pattern walk; cadBomVisitObject builds a line for an object in the shared
// job state, and WriteLine sends it to output. A short write sets writeFailed, which WriteLine
// does not clear, so one failure is enough to withhold the commit.
bool tBomJob::WriteLine() {
    if (output == nullptr || std::fwrite(line.data(), 1, line.size(), output) != line.size() ||
        std::fputs("\r\n", output) == EOF)
        writeFailed = true;
    return !writeFailed;
}

void cadBomVisitObject(tPatternWalk* walk) {
    auto& state = *static_cast<tBomJob*>(walk->data);
    walk->continueCode = 1;
    // An object that yields no attributes gets no line and is not counted, and continueCode stays
    // 1.
    if (!state.CollectDataAttributes(walk->object))
        return;
    state.BuildLine(walk->object);
    if (!state.WriteLine()) {
        walk->continueCode = -1;
        return;
    }
    ++state.itemCount;
}

int tBomJob::WriteBom() {
    AtomicFile file(winLocalPath(outputPath));
    output = file.Open();
    if (output == nullptr) {
        cadWarningBox(nullptr, "Cant open BOM file %s for writing", outputPath.c_str());
        return -1;
    }
    cadSetWaitCursor(true);
    writeFailed = false;
    itemCount = 0;
    bool lowMemory = false;
    try {
        if (fieldNames != 0) {
            WriteHeader();
            WriteLine();
        }
        tPatternWalk walk;
        walk.data = this;
        if (!writeFailed)
            window->ForEachPattern(cadBomVisitObject, &walk);
    } catch (const std::bad_alloc&) {
        lowMemory = true;
    }
    output = nullptr;
    // Commit comes last in the condition, so it is not called after a failed write or when memory
    // ran out.
    const bool written = !writeFailed && !lowMemory && file.Commit();
    cadSetWaitCursor(false);
    if (lowMemory)
        cadLowMemoryBox("Writing BOM file");
    else if (!written)
        cadWarningBox(nullptr, "Cant write BOM file %s", outputPath.c_str());
    if (!written)
        return -1;
    cadInfoBox("Bom file %s produced with %ld items", outputPath.c_str(), static_cast<long>(itemCount));
    return itemCount;
}
