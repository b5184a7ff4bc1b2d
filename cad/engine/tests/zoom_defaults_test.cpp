// The zoom-defaults record: the ring of the last ten views, the default zoom
// views of a reset, and the extents the zoom to all and to the selection take.
#include "cad/store/zoom_defaults.h"
#include "cad/engine/zoom_extents.h"
#include "cad/store/drawing_extents.h"
#include "cad/store/pattern_header.h"
#include "store_fixture.h"

namespace {

class ZoomDefaultsTest : public StoreTest {
public:
    tZoomDefaults Zoom() { return tZoomDefaults(Engine()); }
    // Shows a view of the width centred on (x, y) in the windowless view port.
    void Show(double width, double x, double y) { Engine().GetViewPort().SetWindowWidth(width, x, y); }
    // Closes the current object on a layer; the next element starts a new one.
    void Close(int layer = 0) {
        tPatternHeader(Drawing().CurrentObject()).SetLayer(static_cast<std::int16_t>(layer));
        Drawing().addpat("_");
    }
};

TEST_F(ZoomDefaultsTest, APushStoresTheViewAndTheEleventhOverwritesTheFirst) {
    cadResetZoomDefaults(Engine());
    for (int i = 1; i <= 11; ++i) {
        Show(100.0 * i, i, -i);
        cadPushZoomHistory(Engine());
    }
    EXPECT_EQ(Zoom().CurrentSlot(), 1);
    EXPECT_EQ(Zoom().HighestSlot(), 9);
    const tZoomEntry first = Zoom().History(0);
    EXPECT_DOUBLE_EQ(first.width, 1100);
    EXPECT_DOUBLE_EQ(first.x, 11);
    EXPECT_DOUBLE_EQ(first.y, -11);
    EXPECT_DOUBLE_EQ(Zoom().History(9).width, 1000);
}

TEST_F(ZoomDefaultsTest, ASlotOutsideTheRingFromADamagedFileIsWrittenAsSlotZero) {
    cadResetZoomDefaults(Engine());
    Zoom().SetView(0, {1, 2, 3});
    for (const int slot : {57, -3}) {
        Zoom().SetCurrentSlot(slot);
        Show(300, 5, 6);
        cadPushZoomHistory(Engine());
        EXPECT_DOUBLE_EQ(Zoom().History(0).width, 300);
        EXPECT_EQ(Zoom().CurrentSlot(), 1);
    }
    // The zoom views behind the ring keep their values.
    EXPECT_DOUBLE_EQ(Zoom().View(0).width, 3);
}

TEST_F(ZoomDefaultsTest, AResetEmptiesTheRingAndDividesTheExtentsIntoNineViews) {
    tViewPort& view = Engine().GetViewPort();
    view.SetExtentsRect({-900, -600, 2100, 1200});  // 3000 by 1800
    std::uint8_t* record = Engine().GetPrototype(kRecZoomDefaults);
    std::memset(record, 0x5A, kZoomDefaultsLength);
    cadResetZoomDefaults(Engine());
    EXPECT_EQ(cadRecordLength(record), kZoomDefaultsLength);
    EXPECT_EQ(cadRecordType(record), kRecZoomDefaults);
    for (int offset = 6; offset < ZoomDefaultsLayout::kViews; ++offset)
        ASSERT_EQ(record[offset], 0) << offset;
    EXPECT_FALSE(Zoom().HistoryHoldsView());
    struct Case {
        int view;
        double x, y, width;
    } cases[] = {
        {0, 600, 300, 3000},    // the whole rectangle
        {1, -400, -300, 1000},  // bottom left
        {3, -400, 900, 1000},   // top left
        {4, 600, -300, 1000},   // bottom centre
        {5, 600, 300, 1000},    // the middle third
        {9, 1600, 900, 1000},   // top right
    };
    for (const Case& c : cases) {
        const tZoomEntry v = Zoom().View(c.view);
        EXPECT_DOUBLE_EQ(v.x, c.x) << c.view;
        EXPECT_DOUBLE_EQ(v.y, c.y) << c.view;
        EXPECT_DOUBLE_EQ(v.width, c.width) << c.view;
    }
}

TEST_F(ZoomDefaultsTest, ZoomExtentsTakeVisibleObjectsAndTheHostsLimits) {
    const int hidden = Engine().GetLayerTable().Add("HIDDEN");
    AddLine(0, 0, 1000, 500);
    Close(0);
    AddLine(-5000, -5000, -4000, -4000);
    Close(hidden);
    Engine().GetLayerTable().layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    const CadRect visible = cadGetZoomExtents(Engine(), false);
    EXPECT_DOUBLE_EQ(visible.left, 0);
    EXPECT_DOUBLE_EQ(visible.top, 500);
    // Every object counts for the drawing's own extents, whatever its layer.
    EXPECT_DOUBLE_EQ(cadGetDrawingExtents(Engine()).left, -5000);
    tZoomAllLimits& limits = Engine().zoomAllLimits;
    limits.minX = 1500;
    limits.minY = -100;
    limits.maxX = 2000;
    limits.maxY = 100;
    limits.own = true;
    const CadRect widened = cadGetZoomExtents(Engine(), false);
    EXPECT_DOUBLE_EQ(widened.right, 2000);
    EXPECT_DOUBLE_EQ(widened.bottom, -100);
    EXPECT_DOUBLE_EQ(widened.top, 500);
}

TEST_F(ZoomDefaultsTest, SelectedExtentsAreThoseOfTheSelectedElementsOnly) {
    EXPECT_EQ(cadGetZoomExtents(Engine(), true).left, kLargestCoordinate);
    std::uint8_t* picked = AddLine(100, 200, 300, 400);
    AddLine(-1000, -1000, 5000, 5000);
    tRecordFlags(picked).SetSelection(1);
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    Close(0);
    AddLine(7000, 7000, 8000, 8000);
    Close(0);
    const CadRect selected = cadGetZoomExtents(Engine(), true);
    EXPECT_DOUBLE_EQ(selected.left, 100);
    EXPECT_DOUBLE_EQ(selected.bottom, 200);
    EXPECT_DOUBLE_EQ(selected.right, 300);
    EXPECT_DOUBLE_EQ(selected.top, 400);
}

}  // namespace
