// The virtual-memory verbs: the dump of the drawing table and the two tuning
// values of the store.

#include <cstdint>

#include "cad/store/vmem_settings.h"
#include "cad/store/drawing_document.h"
#include "cad/base/cad_log.h"

namespace {

// Handed to cadPumpMessages once the dump is written.
constexpr int kDumpPauseMs = 1000;

}  // namespace

// Writes each drawing's table entry to the log, then the current index and the addresses that
// bound the working block's contents.
int tDrawingDocument::DumpDrawingTable() {
    tVirtualDrawing& vd = *m_drawing;
    for (int i = 0; i < vd.GetDrawingCount(); ++i) {
        const tDrawingEntry& e = vd.GetEntry(i);
        cadLogRemark("no %2d  length %5ld name %-8s changeable %1d level %1d fbnum %3d layer %d", i,
                     static_cast<long>(e.storedLength), e.name, e.changeable, e.level, e.seedId, e.further);
        // The corners are copied to locals because DrawingToWorld changes its arguments in place;
        // the table entry keeps its drawing coordinates.
        double x1 = e.clip[0], y1 = e.clip[1], x2 = e.clip[2], y2 = e.clip[3];
        DrawingToWorld(x1, y1);
        DrawingToWorld(x2, y2);
        cadLogRemark("clip box %lf %lf %lf %lf", x1, y1, x2, y2);
        if (e.InMemoryStore())
            cadLogRemark("temp drawing in ram at %p", static_cast<const void*>(vd.MemoryStoreOf(i)));
    }
    cadLogRemark("currdrg is %2d", vd.GetCurrentDrawing());
    cadLogRemark("main ram is %p startdraw is %p startpat is %p toppat is %p",
                 static_cast<const void*>(vd.WorkingBlock()), static_cast<const void*>(vd.DrawingStart()),
                 static_cast<const void*>(vd.FirstObject()), static_cast<const void*>(vd.TopOfObjects()));
    cadLogRemark("any key to continue");
    cadPumpMessages(kDumpPauseMs);
    return 0;
}

// A failed prompt or a size out of range keeps the old limit, and the verb still returns 0. The
// new limit takes part in the room tests of AppendObject and MoveElementToBack at their next call.
int tDrawingDocument::SetMaxPatternSize() {
    long size = cadMaxPatternSize;
    // Objects must keep room for their header and fit the working block twice.
    if (m_prompts->AskLong("New maxpatsize", size) == 0 && size > kPatternHeaderLength &&
        size <= kUsableStreamSize / 2) {
        // The range test comes before this narrowing from long.
        cadMaxPatternSize = static_cast<std::int32_t>(size);
    }
    return 0;
}

// Zero is accepted; a negative answer or a failed prompt leaves the value as it was.
int tDrawingDocument::SetKeepSpace() {
    std::int16_t keep = cadKeepSpace;
    if (m_prompts->AskShort("Keep space for how many pats?", keep) == 0 && keep >= 0)
        cadKeepSpace = keep;
    return 0;
}
