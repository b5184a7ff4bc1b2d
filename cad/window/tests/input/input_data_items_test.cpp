// Data items added through the engine's prototype and shown on the view.
#include <algorithm>
#include <string>

#include "cad/input/data_items.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class DataItemTest : public WindowTest {
public:
    // Steps from record to record by each one's own length and stops at the one whose end reaches
    // the object's end. The object must already hold a record, because a length is read before the
    // first comparison.
    std::uint8_t* LastElement() {
        tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
        std::uint8_t* e = vd.CurrentObject() + kPatternHeaderLength;
        while (e + cadRecordLength(e) < vd.CurrentObjectEnd())
            e += cadRecordLength(e);
        return e;
    }
};

TEST_F(DataItemTest, TextIsCutAndTheLengthKeptEven) {
    tCadEngine& engine = Window().Engine();
    // 148 characters give 184 bytes, 36 more than the text. One more character changes nothing in
    // the length: it is cut, so the second item reads back as 148.
    cadAddDataItem(engine, 1, 2, 3, 42, 1, std::string(148, 'a').c_str());
    EXPECT_EQ(cadRecordLength(LastElement()), 184);
    cadAddDataItem(engine, 1, 2, 3, 42, 1, std::string(149, 'b').c_str());
    std::uint8_t* item = LastElement();
    EXPECT_EQ(cadRecordLength(item), 184);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(item + DataItemLayout::kText)),
              std::string(148, 'b'));
    EXPECT_EQ(cadDataItemKind(item), 3);
    EXPECT_EQ(cadDataItemFlag(item), 1);
    // Starts with the low six bits clear and all others set. Kind 5 adds 0x05 and the flag 0x20,
    // giving 0xFFE5, so neither setter disturbs the upper bits.
    cadPut(item, DataItemLayout::kItemFlags, std::uint16_t{0xFFC0});
    cadSetDataItemKind(item, 5);
    cadSetDataItemFlag(item, 1);
    EXPECT_EQ(cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags), 0xFFE5);
}

TEST_F(DataItemTest, ShownItemsDrawTheirTextAtTheirPosition) {
    CCadWindow& w = Window();
    UnitView();
    double x = 10, y = 10;
    w.Engine().WorldToDrawing(x, y);
    // The text prototype's height: 20 pixels here.
    cadPut(w.Engine().GetDrawingState().GetTextPrototype(), TextLayout::kHeight,
           static_cast<float>(20 / w.Engine().DrawingToWorldLength(1.0) / 10000));
    // Each hidden item fails on one count only: "KIND ONE" has its flag set, and "NOT SHOWN" has
    // kind 2, which is otherwise shown.
    cadAddDataItem(w.Engine(), x, y, 0, 7, 1, "IL 45.20");
    cadAddDataItem(w.Engine(), x, y, 1, 7, 1, "KIND ONE");   // kinds other than 0 and 2 are not shown
    cadAddDataItem(w.Engine(), x, y, 2, 7, 0, "NOT SHOWN");  // display 0 shows flagged items only
    CRecordingDC dc(400, 300);
    dc.ClearCalls();
    w.DrawOn(dc);
    // Each entry is cut from the first quote to the end of the recorded call, which is why the
    // expected text keeps the closing parenthesis.
    std::vector<std::string> texts;
    for (const std::string& c : dc.GetCalls())
        if (c.rfind("TextOut(", 0) == 0)
            texts.push_back(c.substr(c.find('"')));
    EXPECT_EQ(texts, std::vector<std::string>{"\"IL 45.20\")"});
}

}  // namespace
