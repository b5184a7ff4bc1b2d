// Track generation through its command: the track dialog answered, the
// records it added read back from the CAD drawing and checked against
// GEOS's offset curve of the densified centre line.

#include <cmath>
#include <string>
#include <vector>

#include "alignment_geos_reference.h"
#include "cad/edit/undo_redo.h"
#include "cad/engine/cad_engine.h"
#include "core/defaults.h"
#include "hor_alignment_fixture.h"
#include "horizontal/track_gen_dlg.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_tracks.h"
#include "shell/module_resets.h"

namespace {

constexpr double kTrackPi = 3.14159265358979323846;

// One added record as the drawing holds it (Y across, X up).
struct DrawnPiece {
    bool arc = false;
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0, cy = 0, cx = 0;
    short clockwise = 0;
    long pen = 0;
    short layer = 0;

    double StartRadius() const { return std::hypot(y1 - cy, x1 - cx); }
    double EndRadius() const { return std::hypot(y2 - cy, x2 - cx); }
    // The swept angle, bearings growing clockwise.
    double Sweep() const {
        double sweep = std::atan2(y2 - cy, x2 - cx) - std::atan2(y1 - cy, x1 - cx);
        if (clockwise)
            while (sweep < 0)
                sweep += 2 * kTrackPi;
        else
            while (sweep > 0)
                sweep -= 2 * kTrackPi;
        return sweep;
    }
    double Length() const { return arc ? StartRadius() * std::fabs(Sweep()) : std::hypot(y2 - y1, x2 - x1); }
    // Points along the record, both ends included.
    std::vector<PlanPoint> Samples() const {
        std::vector<PlanPoint> points;
        const double from = std::atan2(y1 - cy, x1 - cx);
        for (int k = 0; k <= 20; ++k) {
            const double f = k / 20.0;
            if (arc)
                points.push_back({cy + StartRadius() * std::sin(from + f * Sweep()),
                                  cx + StartRadius() * std::cos(from + f * Sweep())});
            else
                points.push_back({y1 + f * (y2 - y1), x1 + f * (x2 - x1)});
        }
        return points;
    }
};

// Three PIs turning right through 53.13° at A (Y negated: turning left).
std::string OneCurve(const char* a, bool mirrored = false) {
    const std::string m = mirrored ? "-" : "";
    return "Start,0,0,0," + m + "1000,5000,0,0\n" + a + "," + m + "1000,5300,1,0\nEnd,0,0,0," + m +
           "1240,5480,2,0\n";
}

}  // namespace

class TrackGenerationTest : public HorAlignmentTerrainTest {
protected:
    void SetUp() override {
        HorAlignmentTerrainTest::SetUp();
        m_layer = static_cast<short>(roadState().cad->gsAddLayer("Tracks"));
    }
    void TearDown() override {
        coreSetDefault("Vazuv", "Horizontal", "0");
        HorAlignmentTerrainTest::TearDown();
    }
    // The road's design file holding the rows under their section, the
    // method of that section in force.
    void Design(const std::string& section, const std::string& rows) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        coreSetDefault("Vazuv", "Horizontal", section == "HorizontalElements" ? "1" : "0");
        InitHorizontalGlobals();
        WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[" + section + "]\n" + rows);
    }
    // The command run with the dialog's answers; the records added.
    std::vector<DrawnPiece> Generate(const std::string& answers, int button = IDOK) {
        const std::size_t before = Records().size();
        uiQueueAnswer(button, answers + "; select 1028 TRACKS");
        roadHorizontalGenerateTrack();
        uiClearAnswers();
        std::vector<DrawnPiece> all = Records();
        return {all.begin() + before, all.end()};
    }
    // The PI rows stored and their whole track at the offset.
    std::vector<DrawnPiece> OffsetTrack(const std::string& rows, double offset) {
        Design("HorizontalAlignment", rows);
        return Generate("type 1356 " + std::to_string(offset));
    }
    std::vector<DrawnPiece> Records() {
        CCadWindow& cad = *roadState().cad;
        std::vector<DrawnPiece> pieces;
        const long handle = cad.gsGetListHandle(0, m_layer, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = cad.gsGetNextPrim(handle)) > 0;) {
            DrawnPiece p;
            short kind = 0, mark = 0, lineType = 0, symbol = 0;
            long identifier = 0, fill = 0;
            float width = 0, ratio = 0, rotation = 0;
            cad.gsGetPrimHeader(kind, identifier, mark, p.layer, p.pen, lineType, width, fill, symbol);
            if (type == 3) {
                cad.gsGetLine(p.y1, p.x1, p.y2, p.x2);
            } else if (type == 4) {
                p.arc = true;
                cad.gsGetArc(p.y1, p.x1, p.cy, p.cx, p.y2, p.x2, p.clockwise, ratio, rotation);
            } else {
                continue;
            }
            pieces.push_back(p);
        }
        cad.gsFreeListHandle(handle);
        return pieces;
    }
    // The computed PI array of the current alignment.
    const HorCurveRec* Rows() const { return horState().current->Rows(); }
    // Every record on the GEOS offset curve, each starting where the one
    // before ended.
    static void ExpectOnOffsetCurve(const std::vector<DrawnPiece>& pieces, const AlignmentGeosReference& geos,
                                    double offset) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            for (const PlanPoint& p : pieces[i].Samples()) {
                EXPECT_LT(geos.OffsetDistance(offset, p.y, p.x), 1e-3) << p.y << " " << p.x;
            }
            if (i > 0) {
                EXPECT_LT(std::hypot(pieces[i].y1 - pieces[i - 1].y2, pieces[i].x1 - pieces[i - 1].x2), 1e-9);
            }
        }
    }
    static double TotalLength(const std::vector<DrawnPiece>& pieces) {
        double length = 0;
        for (const DrawnPiece& p : pieces)
            length += p.Length();
        return length;
    }

    std::vector<DrawnPiece> ExpectElementTwinTrack(const char* rows, double offset);

    short m_layer = 0;
};

TEST_F(TrackGenerationTest, ACurveIsOffsetAsAConcentricArcWiderOutsideTheBend) {
    const struct {
        bool mirrored;
        double offset;
        double radius;
    } cases[] = {{false, -5, 105}, {false, 5, 95}, {true, -5, 95}, {true, 5, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mirrored ? "left-hand" : "right-hand") + " curve, offset " +
                     std::to_string(c.offset));
        roadState().cad->gsSetCurrPen(7);
        const std::vector<DrawnPiece> track = OffsetTrack(OneCurve("A,100,0,0", c.mirrored), c.offset);
        ASSERT_EQ(track.size(), 3u);
        EXPECT_FALSE(track[0].arc);
        ASSERT_TRUE(track[1].arc);
        EXPECT_FALSE(track[2].arc);
        EXPECT_NEAR(track[1].StartRadius(), c.radius, 1e-6);
        EXPECT_NEAR(track[1].EndRadius(), c.radius, 1e-6);
        EXPECT_EQ(track[1].clockwise, c.mirrored ? 0 : 1);
        EXPECT_NEAR(track[1].cy, Rows()[1].centreY, 1e-9);
        for (const DrawnPiece& p : track) {
            EXPECT_EQ(p.layer, m_layer);
            EXPECT_EQ(p.pen, 7);
        }
        const AlignmentGeosReference geos(Rows(), 3);
        ExpectOnOffsetCurve(track, geos, c.offset);
        EXPECT_NEAR(TotalLength(track), geos.OffsetLength(c.offset), 1e-2);
    }
}

TEST_F(TrackGenerationTest, AnAnglePointIsAMitredCornerOnBothSides) {
    for (const double offset : {-5.0, 5.0}) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        const std::vector<DrawnPiece> track = OffsetTrack(OneCurve("A,0,0,0"), offset);
        ASSERT_EQ(track.size(), 2u);
        EXPECT_FALSE(track[0].arc || track[1].arc);
        const AlignmentGeosReference geos(Rows(), 3);
        ExpectOnOffsetCurve(track, geos, offset);
        EXPECT_NEAR(TotalLength(track), geos.OffsetLength(offset), 1e-6);
    }
}

TEST_F(TrackGenerationTest, AStartInsideAnArcStartsOnTheOffsetCircleThere) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "left-hand" : "right-hand");
        Design("HorizontalAlignment", OneCurve("A,100,0,0", mirrored));
        // The BC lies at 250: the start 20 m into the arc.
        const std::vector<DrawnPiece> track = Generate("type 1222 270; type 1356 -4");
        ASSERT_EQ(track.size(), 2u);
        ASSERT_TRUE(track[0].arc);
        EXPECT_NEAR(Rows()[1].bcChainage, 250, 1e-9);
        const AlignmentGeosReference geos(Rows(), 3);
        const AlignmentGeosReference::Place on = geos.At(270);
        const double left = on.bearing - kTrackPi / 2;
        EXPECT_NEAR(track[0].y1, on.y + 4 * std::sin(left), 2e-3);
        EXPECT_NEAR(track[0].x1, on.x + 4 * std::cos(left), 2e-3);
        EXPECT_NEAR(track[0].StartRadius(), mirrored ? 96 : 104, 1e-6);
        ExpectOnOffsetCurve(track, geos, -4);
        EXPECT_NEAR(std::fabs(track[0].Sweep()), (Rows()[1].ecChainage - 270) / 100, 1e-5);  // the EC to the millimetre
    }
}

// Each transition is offset as the chord between its ends' offsets, which
// lie on the offset curve, so the chords meet the straight and the arc
// without a step and the arc keeps one radius.
TEST_F(TrackGenerationTest, TransitionsAreChordsBetweenTheOffsetsOfTheirEnds) {
    for (const double offset : {-5.0, 5.0}) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        const std::vector<DrawnPiece> track = OffsetTrack(OneCurve("A,100,30,40"), offset);
        ASSERT_EQ(track.size(), 5u);
        ASSERT_TRUE(track[2].arc);
        const double radius = offset < 0 ? 105 : 95;
        EXPECT_NEAR(track[2].StartRadius(), radius, 1e-6);
        EXPECT_NEAR(track[2].EndRadius(), radius, 1e-6);
        const AlignmentGeosReference geos(Rows(), 3);
        for (std::size_t i = 0; i < track.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            EXPECT_LT(geos.OffsetDistance(offset, track[i].y1, track[i].x1), 1e-3);
            EXPECT_LT(geos.OffsetDistance(offset, track[i].y2, track[i].x2), 1e-3);
            if (i > 0) {
                EXPECT_LT(std::hypot(track[i].y1 - track[i - 1].y2, track[i].x1 - track[i - 1].x2), 1e-9);
            }
        }
    }
}

// A transition curve, a simple curve the other way and an angle point.
const char* const kThreeCurves =
    "Start,0,0,0,1000,5000,0,0\nA,100,30,40,1000,5300,1,0\nB,250,0,0,1300,5700,2,0\n"
    "C,0,0,0,1500,5850,3,0\nEnd,0,0,0,1500,6100,4,0\n";

// The PI rows' track at the offset, and their element rows' track beside it
// record by record; the PI method's records.
std::vector<DrawnPiece> TrackGenerationTest::ExpectElementTwinTrack(const char* rows, double offset) {
    const std::string answer = "type 1356 " + std::to_string(offset);
    Design("HorizontalAlignment", rows);
    const std::vector<DrawnPiece> fromPIs = Generate(answer);
    horState().current->WriteElementsFromPIs();
    std::string elements;
    for (const std::string& row : SectionRows(horState().current->DesignFile(), "HorizontalElements"))
        elements += row + "\n";

    Design("HorizontalElements", elements);
    const std::vector<DrawnPiece> fromElements = Generate(answer);
    EXPECT_EQ(fromElements.size(), fromPIs.size()) << elements;
    for (std::size_t i = 0; i < fromPIs.size() && i < fromElements.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const DrawnPiece& a = fromPIs[i];
        const DrawnPiece& b = fromElements[i];
        EXPECT_EQ(a.arc, b.arc);
        EXPECT_EQ(a.clockwise, b.clockwise);
        for (const auto& [u, v] : {std::pair{a.y1, b.y1}, {a.x1, b.x1}, {a.y2, b.y2}, {a.x2, b.x2},
                                  {a.cy, b.cy}, {a.cx, b.cx}})
            EXPECT_NEAR(u, v, 2e-3);
    }
    return fromPIs;
}

TEST_F(TrackGenerationTest, AnElementListDrawsTheTrackOfThePIsItWasWrittenFrom) {
    // straight, chord, arc, chord, straight, arc, straight to the corner, straight
    EXPECT_EQ(ExpectElementTwinTrack(kThreeCurves, -3).size(), 8u);
}

TEST_F(TrackGenerationTest, AnElementListsLeftHandExitEndsSquareToTheStraightAfterIt) {
    // A's exit transition leads onto a straight bearing just left of north,
    // whose bearing the element rows reckon below zero.
    const char* const reverse = "Start,0,0,0,1000,5000,0,0\nA,150,30,30,1200,5300,1,0\n"
                                "B,150,30,30,1000,5600,2,0\nEnd,0,0,0,1200,5900,3,0\n";
    EXPECT_EQ(ExpectElementTwinTrack(reverse, 7).size(), 9u);
}

TEST_F(TrackGenerationTest, TheTrackEndsAtTheLastKeyPointBeforeTheStop) {
    Design("HorizontalAlignment", OneCurve("A,100,0,0"));
    // The stop inside the arc: the track ends at the BC's offset.
    const std::vector<DrawnPiece> track = Generate("type 1222 100; type 1223 300; type 1356 2");
    ASSERT_EQ(track.size(), 1u);
    EXPECT_FALSE(track[0].arc);
    EXPECT_NEAR(track[0].y1, 1002, 1e-6);
    EXPECT_NEAR(track[0].x1, 5100, 1e-6);
    EXPECT_NEAR(track[0].y2, 1002, 1e-6);
    EXPECT_NEAR(track[0].x2, 5250, 1e-6);
}

TEST_F(TrackGenerationTest, CancelAddsNothingAndOneUndoTakesTheTrackAway) {
    Design("HorizontalAlignment", kThreeCurves);
    EXPECT_TRUE(Generate("type 1356 -3", IDCANCEL).empty());
    ASSERT_EQ(Generate("type 1356 -3").size(), 8u);
    ASSERT_EQ(cadUndo(roadState().cad->Engine()), 0);
    EXPECT_TRUE(Records().empty());
}
