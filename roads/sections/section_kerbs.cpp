#include "sections/section_kerbs.h"

#include <cmath>
#include <vector>

#include "database/road/kerb_group.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "edges/edge_kerb_words.h"
#include "sections/section_editor_state.h"
#include "shell/road_state.h"

namespace {

// The kerbs in drawing order: each by the point it sits on, the point its
// back reaches and the way it is drawn from there (times the side of the
// centre line), with the layer record's word for the kerb at that point.
struct KerbPlace {
    int insertion;
    int far;
    int direction;
    EdgeKerbWordAt word;
};
constexpr KerbPlace kKerbPlaces[] = {
    {-100, -103, 1, kLeftShoulderKerbWord},
    {-101, -104, -1, kLeftMedianKerbWord},
    {101, 104, -1, kRightMedianKerbWord},
    {100, 103, 1, kRightShoulderKerbWord},
};
// Kerb points beyond this many points of a section are not drawn from.
constexpr int kKerbPointLimit = 200;
constexpr int kKerbLineWidth = 1;

// A vertical face is drawn a millimetre out, so that it shows as a face.
double FaceStep(double dx) {
    return std::fabs(dx) <= 1e-12 ? dx + 0.001 : dx;
}

// A kerb's steps as read for one stretch: every repaint draws the same
// kerbs again, and reading them goes through the library's text each time.
struct KerbSteps {
    int kerb;
    PNT_2D_record target;
    std::vector<PNT_2D_record> steps;
};
constexpr std::size_t kKeptKerbSteps = 64;
std::vector<KerbSteps>& keptKerbSteps() {
    static std::vector<KerbSteps> kept;
    return kept;
}

// The kerb's steps 1, 2, ... stretched to the target; a zero target leaves
// the shape as its library holds it, so a kerb without its far point is not
// drawn stretched to another one's.
const std::vector<PNT_2D_record>& StepsOf(CKerbGroup& group, int kerb, PNT_2D_record target) {
    std::vector<KerbSteps>& kept = keptKerbSteps();
    for (const KerbSteps& k : kept)
        if (k.kerb == kerb && k.target.x == target.x && k.target.y == target.y)
            return k.steps;
    if (kept.size() >= kKeptKerbSteps)
        kept.clear();
    KerbSteps& read = kept.emplace_back(KerbSteps{kerb, target, {}});
    group.SetTransform(target, kerb);
    PNT_2D_record step{};
    int flag = 0;
    for (int i = 1; group.GetKerbGeom(kerb, i, step, flag); ++i)
        read.steps.push_back(step);
    return read.steps;
}

}  // namespace

UI_LIST& SectionKerbGroups() {
    static UI_LIST groups;
    return groups;
}

void ReadSectionKerbs() {
    dbfReadKerbs(&SectionKerbGroups());
    keptKerbSteps().clear();
}

void DrawSectionKerbs(int index) {
    const SectionEditValues& v = sectionEditValues();
    if (v.showKerbs == 0 || index < 0 || index >= kSectionLines)
        return;
    LAYBASE layer{};
    if (dbfGrabLayer(sectionChainage(), v.lines[index].layer, &layer) == 0)
        return;
    const XSECTION& section = sectionEditor().sections[index];
    const int pen = roadState().kerbPen;
    for (const KerbPlace& place : kKerbPlaces) {
        const int kerb = edgeKerbWord(layer, place.word);
        CKerbGroup* group = kerb != 0 ? dbfGetKerbGroup(&SectionKerbGroups(), kerb) : nullptr;
        if (group == nullptr)
            continue;
        const int side = (place.insertion < 0 ? -1 : 1) * place.direction;
        const int at = dbfRelativePtno(place.insertion, section);
        if (at == 0 || at > kKerbPointLimit)
            return;
        const SECTMEM& start = section.points[at - 1];
        PNT_2D_record target{0.0, 0.0};
        if (const int far = dbfRelativePtno(place.far, section); far != 0) {
            const SECTMEM& back = section.points[far - 1];
            target = {std::fabs(back.offset - start.offset), back.elevation - start.elevation};
        }
        double x = start.offset, y = start.elevation;
        for (const PNT_2D_record& step : StepsOf(*group, kerb, target)) {
            const double nextX = x + side * FaceStep(step.x), nextY = y + step.y;
            dbfRoadPlotLine(pen, kKerbLineWidth, x, y, nextX, nextY, 0);
            x = nextX, y = nextY;
        }
        dbfRoadPlotLine(pen, kKerbLineWidth, x, y, start.offset, start.elevation, 0);
    }
}
