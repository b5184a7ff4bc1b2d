// Track generation: the offset line of the alignment between two chainages
// added to the CAD drawing as line and arc records.

#include <vector>

#include "cad/engine/element_adding.h"
#include "cad/window/cad_window.h"
#include "database/road/chainage_names.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/track_pieces.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

constexpr short kLineRecord = 3;
constexpr short kArcRecord = 4;
constexpr short kSolid = 1;

// The pieces in an object of their own on the layer, which the undo step
// keeps as it was before them (empty), so that one undo takes the track
// away whole.
void AddTrack(CCadWindow& cad, const std::vector<TrackPiece>& pieces, int layer, long pen) {
    if (pieces.empty() || layer < 0 || layer >= cad.gsGetLayerCount())
        return;
    cad.gsSetCurrentLayer(layer);
    cad.gsStartPat("_");
    cadBeginCommand(cad.Engine());
    for (const TrackPiece& piece : pieces) {
        cad.gsSetPrimHeader(piece.arc ? kArcRecord : kLineRecord, 0, 0, static_cast<short>(layer), pen, kSolid,
                            0.0f, 0, 0);
        if (piece.arc)
            cad.gsSetArc(piece.from.y, piece.from.x, piece.centre.y, piece.centre.x, piece.to.y, piece.to.x,
                         piece.clockwise ? 1 : 0, 1.0f, 0.0f);
        else
            cad.gsSetLine(piece.from.y, piece.from.x, piece.to.y, piece.to.x);
        cad.gsAddPrim();
    }
}

}  // namespace

void CHorAlignment::GenerateTrack() {
    const bool elements = roadModules().horizontal.elementMode == 1;
    const int count = elements ? ValidateElements() : Compute(1);
    CCadWindow* cad = roadState().cad;
    if (count < 2 || !cad)
        return;
    // The element method keeps an element's start chainage where the PI
    // method keeps the start and end chainage.
    const HorCurveRec& first = m_rows[0];
    const HorCurveRec& last = m_rows[static_cast<std::size_t>(count - 1)];
    WalkSettings& walk = roadWalkSettings();
    walk.startChainage = dbfEquationChg(elements ? first.trIn : first.radius);
    walk.stopChainage = dbfEquationChg(elements ? last.trIn : last.radius);
    HorDialogValues& values = horDialogValues();
    values.trackPen = static_cast<int>(cad->gsGetCurrPen());
    if (!DisplayTrackGenDlg())
        return;
    const TrackAlignment keys = elements ? TrackFromElements(m_rows.get(), count) : TrackFromPIs(m_rows.get(), count);
    // The range is shown chainages; the key points run.
    AddTrack(*cad,
             TrackPieces(keys, dbfChgEquation(walk.startChainage), dbfChgEquation(walk.stopChainage),
                         values.trackOffset),
             values.trackLayer, values.trackPen);
}
