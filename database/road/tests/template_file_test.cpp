#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "database/road/road_templates.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "template_writer.h"

namespace {

class TemplateFile : public DatabaseTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (m_jobs / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Messages() const {
        std::string all;
        for (const ModalRecord& record : uiModalRecords())
            all += record.text + "\n";
        return all;
    }
    // Records are large; each test reads into a fresh one set to 0xff, so a
    // field the read should not set stands out.
    std::unique_ptr<TEMPLATE> Blank() {
        auto tpl = std::make_unique<TEMPLATE>();
        std::memset(tpl.get(), 0xff, sizeof(TEMPLATE));
        return tpl;
    }
};

void ExpectSameRange(const TEMPLATE& expected, const TEMPLATE& actual, TemplateRange range) {
    EXPECT_EQ(actual.ranges[range].first, expected.ranges[range].first) << "range " << range;
    EXPECT_EQ(actual.ranges[range].count, expected.ranges[range].count) << "range " << range;
}

void ExpectSameTemplate(const TEMPLATE& e, const TEMPLATE& a) {
    EXPECT_EQ(a.type, e.type);
    EXPECT_EQ(a.leftCrossfall, e.leftCrossfall);
    EXPECT_EQ(a.rightCrossfall, e.rightCrossfall);
    EXPECT_EQ(a.leftTestOffset, e.leftTestOffset);
    EXPECT_EQ(a.rightTestOffset, e.rightTestOffset);
    EXPECT_EQ(a.leftCentreWidth, e.leftCentreWidth);
    EXPECT_EQ(a.rightCentreWidth, e.rightCentreWidth);
    EXPECT_EQ(a.leftPivotToShoulder, e.leftPivotToShoulder);
    EXPECT_EQ(a.rightPivotToShoulder, e.rightPivotToShoulder);
    EXPECT_EQ(a.leftPivotToMedian, e.leftPivotToMedian);
    EXPECT_EQ(a.rightPivotToMedian, e.rightPivotToMedian);
    EXPECT_EQ(a.floatingTest, e.floatingTest);
    EXPECT_EQ(a.leftKerb, e.leftKerb);
    EXPECT_EQ(a.rightKerb, e.rightKerb);
    EXPECT_EQ(a.leftMedianKerb, e.leftMedianKerb);
    EXPECT_EQ(a.rightMedianKerb, e.rightMedianKerb);
    for (int range = 0; range < kTemplateRangeCount; ++range)
        ExpectSameRange(e, a, static_cast<TemplateRange>(range));
    const int points = e.ranges[kRightCompulsoryRange].first + e.ranges[kRightCompulsoryRange].count;
    for (int i = 0; i < points; ++i) {
        EXPECT_EQ(a.points[i].horizontal, e.points[i].horizontal) << "point " << i;
        EXPECT_EQ(a.points[i].vertical, e.points[i].vertical) << "point " << i;
        EXPECT_EQ(a.points[i].code, e.points[i].code) << "point " << i;
    }
    const int additions = e.ranges[kRightFillRange].first + e.ranges[kRightFillRange].count;
    for (int i = 0; i < additions; ++i) {
        const TEMPLATE_ADDITION& x = e.additions[i];
        const TEMPLATE_ADDITION& y = a.additions[i];
        EXPECT_EQ(y.horizontal, x.horizontal) << "addition " << i;
        EXPECT_EQ(y.vertical, x.vertical) << "addition " << i;
        EXPECT_EQ(y.slope, x.slope) << "addition " << i;
        EXPECT_EQ(y.minHeight, x.minHeight) << "addition " << i;
        EXPECT_EQ(y.maxHeight, x.maxHeight) << "addition " << i;
        EXPECT_EQ(y.limitOffset, x.limitOffset) << "addition " << i;
        EXPECT_EQ(y.code, x.code) << "addition " << i;
        EXPECT_EQ(y.limitKind, x.limitKind) << "addition " << i;
    }
    const int layers = e.ranges[kRightLayerworksRange].first + e.ranges[kRightLayerworksRange].count;
    for (int i = 0; i < layers; ++i) {
        EXPECT_EQ(a.layers[i].leftShift, e.layers[i].leftShift) << "layer " << i;
        EXPECT_EQ(a.layers[i].rightShift, e.layers[i].rightShift) << "layer " << i;
        EXPECT_EQ(a.layers[i].leftCode, e.layers[i].leftCode) << "layer " << i;
        EXPECT_EQ(a.layers[i].rightCode, e.layers[i].rightCode) << "layer " << i;
        EXPECT_EQ(a.layers[i].depth, e.layers[i].depth) << "layer " << i;
        EXPECT_STREQ(a.layers[i].description, e.layers[i].description) << "layer " << i;
    }
    EXPECT_EQ(a.leftPaveNumber, e.leftPaveNumber);
    EXPECT_EQ(a.rightPaveNumber, e.rightPaveNumber);
    EXPECT_STREQ(a.leftPaveFile, e.leftPaveFile);
    EXPECT_STREQ(a.rightPaveFile, e.rightPaveFile);
}

TEST_F(TemplateFile, ADualTemplateWrittenAsTheEditorWritesItReadsBackFieldByField) {
    TEMPLATE written;
    FillSampleTemplate(written, kTemplateDual);
    const std::string path = (m_jobs / "Dual.tem").string();
    WriteTemplateFile(path, written);
    auto read = Blank();
    EXPECT_EQ(dbfRoadGrabTemplate(path.c_str(), *read), 1);
    ExpectSameTemplate(written, *read);
    EXPECT_EQ(Messages(), "");
}

TEST_F(TemplateFile, ASingleTemplateLeavesTheMediansAndZeroesThePivotsAndMedianKerbs) {
    TEMPLATE written;
    FillSampleTemplate(written, kTemplateSingle);
    const std::string path = (m_jobs / "Single.tem").string();
    WriteTemplateFile(path, written);
    auto read = Blank();
    read->ranges[kLowerMedianRange] = {7, 8};
    read->ranges[kUpperMedianRange] = {9, 10};
    EXPECT_EQ(dbfRoadGrabTemplate(path.c_str(), *read), 1);
    // The compulsory points start at entry 0, as the single template has no medians.
    written.ranges[kLowerMedianRange] = {7, 8};
    written.ranges[kUpperMedianRange] = {9, 10};
    ExpectSameTemplate(written, *read);
    EXPECT_EQ(read->ranges[kLeftCompulsoryRange].first, 0);
}

// The editor's type line of a dual template, values 1 to 15 in file order.
TEST_F(TemplateFile, ADualTypeLineFillsEachFieldFromItsPlaceInTheLine) {
    const std::string path = Write("Order.tem",
                                   "[TemplateType]\nVersion=6\n"
                                   "Type=dual,1.1,2.2,3.3,4.4,5.5,6.6,1.2,3.4,9.9,10.1,1,12,13,14,15\n");
    auto tpl = Blank();
    ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *tpl), 1);
    EXPECT_EQ(tpl->type, kTemplateDual);
    EXPECT_EQ(tpl->leftCentreWidth, 1.1);
    EXPECT_EQ(tpl->leftPivotToShoulder, 2.2);
    EXPECT_EQ(tpl->leftPivotToMedian, 3.3);
    EXPECT_EQ(tpl->leftCrossfall, 4.4);
    EXPECT_EQ(tpl->leftTestOffset, 5.5);
    EXPECT_EQ(tpl->rightCentreWidth, 6.6);
    EXPECT_EQ(tpl->rightPivotToMedian, 1.2);
    EXPECT_EQ(tpl->rightPivotToShoulder, 3.4);
    EXPECT_EQ(tpl->rightCrossfall, 9.9);
    EXPECT_EQ(tpl->rightTestOffset, 10.1);
    EXPECT_EQ(tpl->floatingTest, 1);
    EXPECT_EQ(tpl->leftKerb, 12);
    EXPECT_EQ(tpl->rightKerb, 13);
    EXPECT_EQ(tpl->leftMedianKerb, 14);
    EXPECT_EQ(tpl->rightMedianKerb, 15);
}

TEST_F(TemplateFile, SectionsWithoutLinesGiveOneEntryOfZerosOrNoLayers) {
    const std::string path = Write("Empty.tem",
                                   "[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n"
                                   "[LeftCompulsory]\nLine1=1.5\nLine2=x\nLine3=2,2,2\n"
                                   "[LeftCutAdditions]\nLine2=4,4,4,4,4,4,4,4\n"
                                   "[RightFillAdditions]\nLine1=1,2\n");
    auto tpl = Blank();
    ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *tpl), 1);

    // A value shorter than two characters ends a section; missing fields read 0.
    EXPECT_EQ(tpl->ranges[kLeftCompulsoryRange].first, 0);
    EXPECT_EQ(tpl->ranges[kLeftCompulsoryRange].count, 1);
    EXPECT_EQ(tpl->points[0].horizontal, 1.5);
    EXPECT_EQ(tpl->points[0].vertical, 0);
    EXPECT_EQ(tpl->points[0].code, 0);
    // No section at all still gives one point.
    EXPECT_EQ(tpl->ranges[kRightCompulsoryRange].first, 1);
    EXPECT_EQ(tpl->ranges[kRightCompulsoryRange].count, 1);
    EXPECT_EQ(tpl->points[1].horizontal, 0);

    // Without Line1 the additions get one entry of zeros standing for no lines,
    // and a missing Line2 after it ends the section; a Line2 is still read.
    const TEMPDET expected[] = {{0, 2}, {2, 1}, {3, 1}, {4, 1}};
    for (int range = kLeftCutRange; range <= kRightFillRange; ++range) {
        EXPECT_EQ(tpl->ranges[range].first, expected[range - kLeftCutRange].first) << range;
        EXPECT_EQ(tpl->ranges[range].count, expected[range - kLeftCutRange].count) << range;
    }
    for (int none : {0, 2, 3}) {
        const TEMPLATE_ADDITION& a = tpl->additions[none];
        EXPECT_EQ(a.horizontal, 0) << none;
        EXPECT_EQ(a.vertical, 0) << none;
        EXPECT_EQ(a.slope, 0) << none;
        EXPECT_EQ(a.minHeight, 0) << none;
        EXPECT_EQ(a.maxHeight, kNoAdditionMaxHeight) << none;
        EXPECT_EQ(a.limitOffset, 0) << none;
        EXPECT_EQ(a.code, 0) << none;
        EXPECT_EQ(a.limitKind, 0) << none;
    }
    EXPECT_EQ(tpl->additions[1].maxHeight, 4);
    EXPECT_EQ(tpl->additions[1].limitKind, 4);
    EXPECT_EQ(tpl->additions[4].vertical, 2);
    EXPECT_EQ(tpl->additions[4].slope, 0);

    EXPECT_EQ(tpl->ranges[kLeftLayerworksRange].first, 0);
    EXPECT_EQ(tpl->ranges[kLeftLayerworksRange].count, 0);
    EXPECT_EQ(tpl->ranges[kRightLayerworksRange].count, 0);
    EXPECT_EQ(tpl->leftPaveNumber, -1);
    EXPECT_STREQ(tpl->rightPaveFile, "");
    // Fields the single type line leaves out read 0.
    EXPECT_EQ(tpl->floatingTest, 0);
    EXPECT_EQ(tpl->rightKerb, 0);
}

TEST_F(TemplateFile, AFullTableEndsEveryLaterRangeAtItsLastEntry) {
    std::string text = "[TemplateType]\nVersion=6\nType=Single\n[LeftCompulsory]\n";
    for (int n = 1; n <= 790; ++n)
        text += "Line" + std::to_string(n) + "=1," + std::to_string(n) + ",0\n";
    text += "[RightCompulsory]\n";
    for (int n = 1; n <= 20; ++n)
        text += "Line" + std::to_string(n) + "=2," + std::to_string(n) + ",0\n";
    const std::string path = Write("Full.tem", text);
    auto tpl = Blank();
    TemplateReadCut cut;
    ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *tpl, &cut), 1);
    EXPECT_EQ(tpl->ranges[kLeftCompulsoryRange].count, 790);
    EXPECT_EQ(tpl->ranges[kRightCompulsoryRange].first, 790);
    EXPECT_EQ(tpl->ranges[kRightCompulsoryRange].count, 10);
    EXPECT_EQ(tpl->points[kTemplateTableSize - 1].vertical, 10);
    // The first row left out; the standing rows of the empty sections after it are none of the file's.
    EXPECT_EQ(cut.section, "RightCompulsory");
    EXPECT_EQ(cut.row, 11);
    EXPECT_EQ(tpl->ranges[kLeftCutRange].count, 1);
}

struct HeaderCase {
    const char* header;
    int result;
    std::int16_t type;  // -1: left as it was
    const char* message;
};

TEST_F(TemplateFile, VersionAndTypeWordDecideWhetherTheFileIsRead) {
    const HeaderCase cases[] = {
        {"Version=6\nType=SINGLE,1", 1, kTemplateSingle, ""},
        {"version=7\ntype=dUaL,1", 1, kTemplateDual, ""},
        {"Version=5\nType=Single,1", 0, kTemplateInvalid, "Template has invalid version number\n"},
        {"Type=Single,1", 0, kTemplateInvalid, "Template has invalid version number\n"},
        {"Version=6\nType=Singles,1", 0, -1, "Error in template file @\n"},
        {"Version=6\nType=Triple,1", 0, -1, "Error in template file @\n"},
        {"Version=6", 0, -1, "Error in template file @\n"},
    };
    for (const HeaderCase& c : cases) {
        uiClearAnswers();
        const std::string path = Write("Header.tem", std::string("[TemplateType]\n") + c.header + "\n");
        auto tpl = Blank();
        EXPECT_EQ(dbfRoadGrabTemplate(path.c_str(), *tpl), c.result) << c.header;
        EXPECT_EQ(tpl->type, c.type) << c.header;
        std::string message = c.message;
        if (const auto at = message.find('@'); at != std::string::npos)
            message.replace(at, 1, path);
        EXPECT_EQ(Messages(), message) << c.header;
    }
}

TEST_F(TemplateFile, AMissingOrDamagedFileIsRefusedWithAMessage) {
    auto tpl = Blank();
    EXPECT_EQ(dbfRoadGrabTemplate((m_jobs / "None.tem").string().c_str(), *tpl), 0);
    const std::string binary = Write("Binary.tem", std::string("[TemplateType]\nVersion=6\0\xff\x01", 20));
    EXPECT_EQ(dbfRoadGrabTemplate(binary.c_str(), *tpl), 0);
    EXPECT_EQ(Messages(), "Template has invalid version number\nTemplate has invalid version number\n");
}

}  // namespace
