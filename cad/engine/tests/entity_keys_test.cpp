// The highest entity key and the count of keyed entities, and the key an
// element gets when it is added in ID mode.
#include <string>

#include "cad/engine/element_adding.h"
#include "cad/engine/entity_keys.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "store_fixture.h"

namespace {

class EntityKeysTest : public StoreTest {
public:
    void TearDown() override {
        cadElementIds() = tElementIdState{};
        StoreTest::TearDown();
    }
    static void Key(std::uint8_t* element, std::int32_t key) { tRecordHeader(element).SetKey(key); }
    std::uint8_t* AddInsert(const std::string& name, std::int32_t key) {
        auto r = cadbuild::MakeInsert(Engine(), 0, name.c_str());
        tRecordHeader(r.data()).SetKey(key);
        return Engine().AddRecord(r.data());
    }
    void OnLayer1() { tPatternHeader(Drawing().CurrentObject()).SetLayer(1); }
    // Closes the current object on the layer, hatched or not.
    void Close(int layer, std::int32_t hatch = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetHatch(hatch);
        Drawing().addpat("_");
    }
};

TEST_F(EntityKeysTest, HighestKeyAndCountFollowTheLayerAndLeaveHatchedObjectsOut) {
    Key(AddLine(0, 0, 1, 0), 4);
    Key(AddPolyline({{0, 0}, {1, 1}}), 3);
    AddInsert("node", 5);        // counted in any case
    AddInsert("NODES", 6);       // raises the key, not counted
    Key(AddText(0, 0, "t"), 9);  // raises the key, not counted
    AddLine(0, 0, 2, 0);         // no key
    Close(0);
    Key(AddLine(0, 0, 1, 0), 50);
    Close(0, 1);  // hatched
    Key(AddLine(0, 0, 1, 0), 20);
    Close(1);

    struct Case {
        std::int16_t layer;
        std::int32_t highest, count;
    };
    for (const Case c : {Case{0, 9, 3}, Case{1, 20, 1}, Case{-1, 20, 4}, Case{2, 0, 0}}) {
        std::int32_t count = -1;
        EXPECT_EQ(cadHighestEntityKey(Engine(), c.layer, &count), c.highest) << c.layer;
        EXPECT_EQ(count, c.count) << c.layer;
    }
    EXPECT_EQ(cadHighestEntityKey(Engine(), 0), 9);
}

TEST_F(EntityKeysTest, IdModeNumbersFromTheLayersHighestKeyAndKeepsAGivenKey) {
    cadElementIds().gisMode = 1;
    OnLayer1();
    EXPECT_EQ(tRecordHeader(AddLine(0, 0, 1, 0)).GetKey(), 1);
    EXPECT_EQ(tRecordHeader(AddLine(0, 0, 1, 0)).GetKey(), 2);
    // A hatched object's keys never raise the next one.
    Close(1);
    OnLayer1();
    Key(AddLine(0, 0, 1, 0), 90);
    Close(1, 1);
    OnLayer1();
    EXPECT_EQ(tRecordHeader(AddLine(0, 0, 1, 0)).GetKey(), 3);
    // An element that comes with a key keeps it.
    auto r = FromPrototype(kRecLine);
    tRecordHeader(r.data()).SetKey(40);
    EXPECT_EQ(tRecordHeader(Engine().AddRecord(r.data())).GetKey(), 40);
    EXPECT_EQ(tRecordHeader(AddLine(0, 0, 1, 0)).GetKey(), 41);
}

}  // namespace
