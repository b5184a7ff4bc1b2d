/*
 * Scales, finds and deletes the construction lines and circles of a drawing. Edits work on a
 * tGeometryCopy, a private copy of the store, and reach the drawing only through WriteBack.
 * Records are named by byte offset: cadNearestGeometry yields one, and the highlight and
 * cadRemoveGeometryRecord look it up again in a fresh copy. Screen updates are separate from the
 * store, by drawing a record in a special mode and then refreshing the view.
 */
#include "cad/edit/geometry_edit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/macro_state.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "platform/ui/message_box.h"

namespace {

constexpr std::int16_t kGeometryLine = 52;
constexpr std::int16_t kGeometryCircle = 53;
// A line is the set of points with a*x + b*y = c. The distance test in cadNearestGeometry relies
// on (a, b) having length 1.
constexpr std::int32_t kA = 12, kB = 20, kC = 28;  // a, b, c of a line; centre x, y and radius of a circle

// A working copy of the geometry store (header and records), written back whole.
class tGeometryCopy {
public:
    explicit tGeometryCopy(tVirtualDrawing& vd)
        : m_vd(vd),
          m_bytes(vd.GeometryStore(), vd.GeometryStore() + vd.GeometryStoreLength()),
          m_base(vd.GeometryBase()) {}

    // Calls f(offset, record) for every record after the header; stops at a damaged length.
    template <class F>
    void ForEach(F&& f) {
        for (std::int32_t at = m_base; at + RecordHeaderLayout::kSize <= Size();) {
            const std::int32_t length = cadRecordLength(m_bytes.data() + at);
            // A length of zero would keep the loop on one record for ever, and one past the end
            // would hand f bytes outside the copy.
            if (length < RecordHeaderLayout::kSize || at + length > Size())
                break;
            f(at, m_bytes.data() + at);
            at += length;
        }
    }
    // The record starting at offset, null when no record starts there.
    std::uint8_t* At(std::int32_t offset) {
        // Walks from the first record, so an offset that falls inside a record gives null. The
        // pointer looks into m_bytes and is good only until Erase or DropRecords.
        std::uint8_t* found = nullptr;
        ForEach([&](std::int32_t at, std::uint8_t* record) {
            if (at == offset)
                found = record;
        });
        return found;
    }
    // Later records move down: after erasing 36 bytes at 100, the record that was at 136 starts at
    // 100. Offsets taken earlier must be looked up again.
    void Erase(std::int32_t offset, std::int32_t length) {
        m_bytes.erase(m_bytes.begin() + offset, m_bytes.begin() + offset + length);
    }
    // Cuts back to the header, which stays in front of an empty record list.
    void DropRecords() { m_bytes.resize(static_cast<std::size_t>(m_base)); }
    bool WriteBack() { return m_vd.ReplaceGeometryStore(m_bytes.data(), Size(), m_base); }

private:
    std::int32_t Size() const { return static_cast<std::int32_t>(m_bytes.size()); }
    tVirtualDrawing& m_vd;
    std::vector<std::uint8_t> m_bytes;
    std::int32_t m_base;
};

double Get(const std::uint8_t* r, std::int32_t offset) {
    return cadGet<double>(r, offset);
}

// One geometry record drawn on the view in a draw mode (XOR shows and takes
// back a highlight, erase mode takes the record off), normal mode after.
void DrawRecord(tDrawingDocument& engine, const std::uint8_t* record, void (*mode)()) {
    // With no renderer or device context the drawing is skipped, while the callers still change
    // the store.
    tRenderer* renderer = cadRendererOf(engine);
    if (renderer == nullptr || renderer->GetDC() == nullptr)
        return;
    mode();
    renderer->DrawGeometryLine(record);
    cadSetNormalMode();
}

// The view shows the geometry again at its next paint.
void ViewChanged(tDrawingDocument& engine) {
    if (tCadView* window = cadViewOf(engine)) {
        window->SetViewDirty();
        window->Refresh();
    }
}

// A copy of the record starting at offset; empty when none starts there.
std::vector<std::uint8_t> GeometryRecordAt(tDrawingDocument& engine, std::int32_t offset) {
    // The store copy ends with this function, so the record is returned as bytes of its own and
    // not as a pointer.
    tGeometryCopy store(engine.GetVirtualDrawing());
    const std::uint8_t* record = store.At(offset);
    return record != nullptr ? std::vector<std::uint8_t>(record, record + cadRecordLength(record))
                             : std::vector<std::uint8_t>{};
}

}  // namespace

// Moves (cx, cy) to the origin and scales about it. With centre (4, 0) and factor 2, the line x =
// 10 becomes x = 12, and a circle at (10, 5) of radius 3 goes to (12, 10) with radius 6.
void cadScaleConstructionGeometry(tDrawingDocument& engine, double cx, double cy, double factor) {
    tGeometryCopy store(engine.GetVirtualDrawing());
    store.ForEach([&](std::int32_t, std::uint8_t* r) {
        if (cadRecordType(r) == kGeometryLine) {
            // Only c changes: even scaling keeps the line's direction, so a and b stay as they
            // are.
            cadPut(r, kC, factor * (Get(r, kC) - Get(r, kA) * cx - Get(r, kB) * cy));
        } else if (cadRecordType(r) == kGeometryCircle) {
            cadPut(r, kA, factor * (Get(r, kA) - cx));
            cadPut(r, kB, factor * (Get(r, kB) - cy));
            cadPut(r, kC, factor * Get(r, kC));
        }
    });
    store.WriteBack();
}

// Returns the distance to the nearest line or circle and its offset, or kNothingFound and -1 when
// there is none.
double cadNearestGeometry(tDrawingDocument& engine, double x, double y, std::int32_t& offset) {
    double bestLine = kNothingFound, bestCircle = kNothingFound;
    std::int32_t line = -1, circle = -1;
    tGeometryCopy store(engine.GetVirtualDrawing());
    store.ForEach([&](std::int32_t at, std::uint8_t* r) {
        if (cadRecordType(r) == kGeometryLine) {
            // For the line x = 10 and the point (7, 2) this gives |10 - 7| = 3.
            const double d = std::fabs(Get(r, kC) - Get(r, kA) * x - Get(r, kB) * y);
            if (d < bestLine) {
                bestLine = d;
                line = at;
            }
        } else if (cadRecordType(r) == kGeometryCircle) {
            // Measured to the rim: a point 3 from the centre of a circle of radius 5 is 2 away,
            // and the centre itself is 5 away.
            const double d = std::fabs(Get(r, kC) - cadDistance(x, y, Get(r, kA), Get(r, kB)));
            if (d < bestCircle) {
                bestCircle = d;
                circle = at;
            }
        }
    });
    // The circle must be strictly nearer; at equal distances the line is taken.
    if (circle >= 0 && bestCircle < bestLine) {
        offset = circle;
        return bestCircle;
    }
    offset = line;
    return line >= 0 ? bestLine : kNothingFound;
}

int cadRemoveGeometryRecord(tDrawingDocument& engine, std::int32_t offset) {
    tGeometryCopy store(engine.GetVirtualDrawing());
    const std::uint8_t* record = store.At(offset);
    if (record == nullptr ||
        (cadRecordType(record) != kGeometryLine && cadRecordType(record) != kGeometryCircle))
        return -1;
    // Drawn off the screen before Erase, because record points into the copy that Erase shifts.
    DrawRecord(engine, record, cadSetEraseMode);
    store.Erase(offset, cadRecordLength(record));
    if (!store.WriteBack())
        return -1;
    ViewChanged(engine);
    return 0;
}

// Returns the number of records removed. A pick that finds nothing just asks for the next point.
std::int32_t cadDeleteGeometryElement(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int32_t removed = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select geometry element to be deleted", x, y) == 0) {
        std::int32_t offset = -1;
        if (cadNearestGeometry(engine, x, y, offset) >= kNothingFound)
            continue;
        // The store's copy of the record, highlighted while the question is asked.
        const std::vector<std::uint8_t> record = GeometryRecordAt(engine, offset);
        if (record.empty())
            continue;
        // XOR drawing undoes itself when repeated, so the same call after a "no" takes the
        // highlight back.
        DrawRecord(engine, record.data(), cadSetXorMode);
        if (prompts.Confirm("Correct element ?")) {
            if (cadRemoveGeometryRecord(engine, offset) == 0)
                ++removed;
        } else {
            DrawRecord(engine, record.data(), cadSetXorMode);
        }
    }
    ViewChanged(engine);
    return removed;
}

std::int32_t cadDeleteAllGeometry(tCadEngine& engine) {
    if (cadMacroState().InputPending()) {
        // The preset answer is not YES, so accepting it unchanged deletes nothing. Any mix of case
        // in a typed "yes" is accepted.
        std::string answer = "***";
        engine.Commands().Prompts().PromptInput("Delete all geometry .. are you sure type in 'YES'", answer);
        std::transform(answer.begin(), answer.end(), answer.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (answer != "YES")
            return -1;
    } else if (MessageBox(nullptr, "Delete all Geometry", "Are you sure?",
                          MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON2) != IDOK) {
        return -1;
    }
    tGeometryCopy store(engine.GetVirtualDrawing());
    // The records are drawn from the copy, so this must come before DropRecords empties it.
    store.ForEach([&](std::int32_t, std::uint8_t* record) { DrawRecord(engine, record, cadSetEraseMode); });
    store.DropRecords();
    store.WriteBack();
    ViewChanged(engine);
    return 0;
}
