// A zoomed redraw picks the objects to draw through the object index of each
// virtual drawing; whatever happened to the drawing before, it must draw
// exactly what a redraw reading every object draws.
#include <cstring>
#include <string>
#include <vector>

#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/drg_reader.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

constexpr int kLots = 36;         // kLots x kLots objects
constexpr int kLinesPerLot = 10;  // about 1 MB of lines: several virtual drawings
constexpr double kPitch = 100.0;  // world units between lots
constexpr double kLotSize = 80.0;

class RedrawIndexTest : public WindowTest, public ::testing::WithParamInterface<double> {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadVmemSettings().memoryLimit = GetParam();  // 0: every virtual drawing in a temporary file
    }
    void TearDown() override {
        cadVmemSettings().memoryLimit = 32.0;
        WindowTest::TearDown();
    }

    static void Lot(CCadWindow& w, double x, double y) {
        w.gsStartPat("LOT");
        for (int k = 0; k < kLinesPerLot; ++k) {
            const double t = k * kLotSize / kLinesPerLot;
            w.gsSetPrimHeader(3, 0, 0, 0, 1 + k % 7, 1, 0, 0, 0);
            if (k % 2 == 0)
                w.gsSetLine(x, y + t, x + kLotSize, y + t);
            else
                w.gsSetLine(x + t, y, x + t, y + kLotSize);
            w.gsAddPrim();
        }
    }
    void Lots(CCadWindow& w) {
        for (int i = 0; i < kLots; ++i)
            for (int j = 0; j < kLots; ++j)
                Lot(w, i * kPitch, j * kPitch);
    }
    // A view on a fifth of the drawing's width about its centre.
    static void Zoom(CCadWindow& w) {
        double x1 = 0, y1 = 0, x2 = kLots * kPitch, y2 = kLots * kPitch;
        w.Engine().WorldToDrawing(x1, y1);
        w.Engine().WorldToDrawing(x2, y2);
        w.GetVPort()->SetWindowWidth((x2 - x1) / 5, (x1 + x2) / 2, (y1 + y2) / 2);
    }
    static std::vector<std::string> Calls(CCadWindow& w, bool indexed) {
        CRecordingDC dc(400, 300);
        dc.ClearCalls();
        w.Renderer().UseObjectIndex = indexed;
        w.DrawOn(dc);
        w.Renderer().UseObjectIndex = true;
        return dc.GetCalls();
    }
    // Redraws twice each way (the first redraw may store and reload drawings).
    static void ExpectIndexedAsFullScan(CCadWindow& w, const char* after) {
        SCOPED_TRACE(after);
        for (int round = 0; round < 2; ++round) {
            const std::vector<std::string> full = Calls(w, false);
            const int fullChecked = cadRedrawStats.pchk;
            const std::vector<std::string> indexed = Calls(w, true);
            ASSERT_GT(full.size(), 100u);
            EXPECT_EQ(indexed, full);
            EXPECT_LT(cadRedrawStats.pchk, fullChecked / 3) << "the index left most objects unread";
        }
    }
    // The first stored object whose box lies wholly left of the view, and its drawing.
    static std::uint8_t* ObjectOutsideView(CCadWindow& w) {
        tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
        const double left = w.GetVPort()->WorldClip().left;
        for (int n = 0; n < vd.GetDrawingCount(); ++n) {
            if (vd.SelectDrawing(n) != 0)
                return nullptr;
            for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
                 p += cadCheckedObjectLength(p, vd.TopOfObjects())) {
                if (tPatternHeader(p).Get(PatternLayout::kMaxX) < left)
                    return p;
            }
        }
        return nullptr;
    }
};

TEST_P(RedrawIndexTest, AfterAddingObjects) {
    CCadWindow& w = Window();
    Lots(w);
    Zoom(w);
    ExpectIndexedAsFullScan(w, "built");
    Lot(w, kLots * kPitch / 2 + 10, kLots * kPitch / 2 + 10);  // into the view
    w.Engine().GetVirtualDrawing().addpat("_");
    ExpectIndexedAsFullScan(w, "added");
}

TEST_P(RedrawIndexTest, AfterMovingDeletingAndUndoing) {
    CCadWindow& w = Window();
    Lots(w);
    Zoom(w);
    ExpectIndexedAsFullScan(w, "built");
    tCadEngine& engine = w.Engine();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();

    // An object far left of the view moved into its middle.
    std::uint8_t* object = ObjectOutsideView(w);
    ASSERT_NE(object, nullptr);
    const CadRect& view = w.GetVPort()->WorldClip();
    const double dx = (view.left + view.right) / 2 - tPatternHeader(object).Get(PatternLayout::kMinX);
    engine.ClearUndo();
    ASSERT_GT(engine.TransformPattern(object, dx, 0, 0, 0, 1, 0, 1, 1, true), 0);
    ASSERT_EQ(engine.GetUndo().size(), 1u);
    const std::vector<std::uint8_t> before = engine.GetUndo().back();
    std::vector<std::uint8_t> moved(object, object + tPatternHeader(object).GetObjectLength());
    ExpectIndexedAsFullScan(w, "moved");

    // Undone: the moved copy deleted, the copy from before put back.
    bool found = false;
    for (int n = 0; n < vd.GetDrawingCount() && !found; ++n) {
        ASSERT_EQ(vd.SelectDrawing(n), 0);
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
             p += cadCheckedObjectLength(p, vd.TopOfObjects())) {
            if (std::memcmp(p + kPatternHeaderLength, moved.data() + kPatternHeaderLength,
                            moved.size() - kPatternHeaderLength) == 0) {
                engine.MarkPatternDeleted(p);
                found = true;
                break;
            }
        }
    }
    ASSERT_TRUE(found);
    ExpectIndexedAsFullScan(w, "moved object deleted");
    ASSERT_EQ(vd.AppendObject(before.data()), 0);
    ExpectIndexedAsFullScan(w, "undone");

    // Every object in the middle of the view deleted.
    std::uint8_t* inView = nullptr;
    for (int n = 0; n < vd.GetDrawingCount() && !inView; ++n) {
        ASSERT_EQ(vd.SelectDrawing(n), 0);
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
             p += cadCheckedObjectLength(p, vd.TopOfObjects())) {
            tPatternHeader h(p);
            if (h.Get(PatternLayout::kMinX) > view.left && h.Get(PatternLayout::kMaxX) < view.right &&
                h.Get(PatternLayout::kMinY) > view.bottom && h.Get(PatternLayout::kMaxY) < view.top) {
                inView = p;
                break;
            }
        }
    }
    ASSERT_NE(inView, nullptr);
    engine.MarkPatternDeleted(inView);
    ExpectIndexedAsFullScan(w, "deleted");
}

TEST_P(RedrawIndexTest, AfterStoringAndLoading) {
    const std::string path = (m_folder / "lots.drg").string();
    {
        CCadWindow& w = Window();
        Lots(w);
        ASSERT_EQ(cadStoreDrawing(w.Engine(), path, 0, 0, 0), 0);
        m_window.reset();
    }
    CCadWindow& w = Window();
    tDrgLoadRequest request;
    request.path = path;
    request.newDrawing = 0;
    ASSERT_EQ(cadLoadDrawing(w.Engine(), request), 1);
    ASSERT_GT(w.Engine().GetVirtualDrawing().GetDrawingCount(), 1);
    Zoom(w);
    ExpectIndexedAsFullScan(w, "loaded");
}

INSTANTIATE_TEST_SUITE_P(Stores, RedrawIndexTest, ::testing::Values(32.0, 0.0),
                         [](const auto& info) { return info.param > 0 ? "InMemory" : "InTemporaryFiles"; });

}  // namespace
