#pragma once
// The nearest-pick tests' view and how they read a pick back.

#include <vector>

#include "cad/edit/nearest_element.h"
#include "cad/store/record_stream.h"
#include "macro_fixture.h"

class NearestPickTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // A view 10000 wide: objects are looked at within 500 of their extents.
        tViewPort& view = Engine().GetViewPort();
        view.DeviceRect = {0, 0, 1000, 1000};
        view.SetViewRect(CadRect{0, 0, 10000, 10000});
        view.ComputeScale();
    }
    // A pick's element as its type and first point; the object's end for a whole object.
    static std::vector<double> Point(const tElementPick& pick) {
        if (!pick.found || pick.copy.empty())
            return {};
        return {static_cast<double>(cadRecordType(pick.copy.data())), cadGet<double>(pick.copy.data(), 12),
                cadGet<double>(pick.copy.data(), 20)};
    }
};
