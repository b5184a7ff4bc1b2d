#include "dbase_drawing_links.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "map/database/map_state.h"
#include "map/themes/gindex_primes.h"
#include "segment_chain.h"

namespace {

constexpr int kObjectHeader = 2, kLine = 3, kArc = 4;
constexpr double kChordStep = std::numbers::pi / 12;

// Calls visit(identifier, kind) for every element of the drawing, the
// identifier that of the object the element lies in (the object header's
// own for the header); visit(0, 0) at the end.
template <class Visit>
void WalkDrawing(CCadWindow& cad, Visit visit) {
    const long handle = cad.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
    long identifier = 0;
    for (int kind; (kind = cad.gsGetNextPrim(handle)) > 0;) {
        if (kind == kObjectHeader) {
            short type = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
            long pen = 0, fill = 0;
            float width = 0;
            cad.gsGetPrimHeader(type, identifier, mark, layer, pen, lineType, width, fill, symbol);
        }
        visit(identifier, kind);
    }
    visit(0L, 0);
    cad.gsFreeListHandle(handle);
}

void AddLine(CCadWindow& cad, DBasePointList& segments) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cad.gsGetLine(x1, y1, x2, y2);
    segments.push_back({x1, y1});
    segments.push_back({x2, y2});
}

// The arc as chords of at most 15 degrees, counter-clockwise from its start;
// an arc that ends where it starts is a whole circle.
void AddArc(CCadWindow& cad, DBasePointList& segments) {
    double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
    short reverse = 0;
    float ratio = 0, rotation = 0;
    cad.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation);
    if (reverse != 0)
        std::swap(sx, ex), std::swap(sy, ey);
    const double start = std::atan2(sy - cy, sx - cx);
    double end = std::atan2(ey - cy, ex - cx);
    if (start == end)
        end += 2 * std::numbers::pi;
    if (start > end)
        end += 2 * std::numbers::pi;
    const double radius = std::hypot(sx - cx, sy - cy);
    _CadPt previous{sx, sy};
    for (double angle = start + kChordStep; angle < end - kChordStep / 3; angle += kChordStep) {
        const _CadPt chord{cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
        segments.push_back(previous);
        segments.push_back(chord);
        previous = chord;
    }
    segments.push_back(previous);
    segments.push_back({ex, ey});
}

void ShowProgress(int done, int total, const std::string& text) {
    if (mapState().cad != nullptr)
        mapState().cad->gsSetProgress(done, total, text.c_str());
}

}  // namespace

void StoreLinkRecord(DBaseLinkMap& links, std::deque<DBasePointList>& records, const DBaseMapTable& table,
                     int linkField, const _CadPt& reference, long position) {
    if (links.empty())
        links.rehash(static_cast<std::size_t>(
            CPrimes::GetNextBiggestPrime(static_cast<int>(std::min<long>(table.RecordCount(), 1 << 30)))));
    if (records.size() <= static_cast<std::size_t>(position))
        records.resize(static_cast<std::size_t>(position) + 1);
    DBasePointList& list = records[static_cast<std::size_t>(position)];
    list.assign(1, reference);
    links[table.Whole(linkField)] = &list;
}

int ScanDrawingForLinks(DBaseLinkMap& links, long recordCount) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return 0;
    const std::string text = "Scanning drawing for " + std::to_string(recordCount) + " link records";
    ShowProgress(0, 0, text);
    int matched = 0;
    DBasePointList* target = nullptr;
    DBasePointList segments;
    WalkDrawing(*cad, [&](long identifier, int kind) {
        if (kind == kObjectHeader || kind == 0) {
            if (target != nullptr)
                SortAndBuildSegmentList(segments, *target);
            segments.clear();
            const auto found = identifier != 0 ? links.find(identifier) : links.end();
            target = kind != 0 && found != links.end() ? found->second : nullptr;
            matched += target != nullptr ? 1 : 0;
        } else if (target != nullptr && kind == kLine) {
            AddLine(*cad, segments);
        } else if (target != nullptr && kind == kArc) {
            AddArc(*cad, segments);
        }
        if (kind != 0)
            ShowProgress(matched, static_cast<int>(recordCount), text);
    });
    return matched;
}

void CollectSegmentPoints(const DBaseMapTable& table, int firstField, int fieldCount,
                          DBasePointList& points) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return;
    bool started = false;  // the record's first line gives its start point too
    for (int j = firstField; j < firstField + fieldCount; ++j) {
        const long value = table.Whole(j);
        if (value == 0)
            break;
        const long object = std::labs(value);
        DBasePointList taken;
        WalkDrawing(*cad, [&](long identifier, int kind) {
            if (kind != kLine || identifier != object)
                return;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            cad->gsGetLine(x1, y1, x2, y2);
            if (!started)
                taken.push_back({x1, y1});
            started = true;
            taken.push_back({x2, y2});
        });
        if (value < 0)
            std::reverse(taken.begin(), taken.end());
        points.insert(points.end(), taken.begin(), taken.end());
    }
}

void LoadLinkedDrawing(const std::string& drawing) {
    CCadWindow* cad = mapState().cad;
    if (drawing.empty() || cad == nullptr)
        return;
    cad->gsExecuteMacro("#DELALL \"YES\"");
    cad->gsReadDrawing(drawing.c_str());
}

void RestoreProjectDrawing(const std::string& drawing) {
    if (drawing.empty())
        return;
    char project[1024] = {};
    coreGetJobDefault("Global", "Drawing", "<none>", project, sizeof project);
    if (strcasecmp(project, "<none>") != 0)
        LoadLinkedDrawing(project);
}
