// The DXF writer: a drawing of every kind written as ASCII and binary DXF of
// every version, read back by our own reader and by ezdxf (audited); the
// groups each version lacks, and 8-bit texts as UTF-8 from 2007 on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "dwg_test_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/dxf_writer.h"
#include "platform/dwg/od_db_annotations.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"
#include "../../../testing/missing_tools.h"

namespace {

// The writer's file at a path, written through a plain stream.
bool WrittenDxf(const OdDxfWriter& w, const std::string& path) {
    // The deleter closes the file on the early exits, when write fails, and is not called when
    // fopen gave null. On success release hands the pointer to fclose, so the file is closed once
    // and the result of closing counts: stdio may still hold bytes that reach the disk only then,
    // and a failure there must not pass for a written file.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    return file && w.write(file.get()) && std::fclose(file.release()) == 0;
}

// One run of the parameterised test: the version number the writer takes, the form, and the
// version string the reader must then report, as 23 gives AC1015. The name serves both as file
// name and as test name, so it must be unique and hold only letters, digits and underscores.
struct Case {
    int version;
    bool binary;
    const char* name;
    const char* acadver;
};

class DxfWriter : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        m_dir = std::filesystem::temp_directory_path() / ("tv_dxfw_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

// Every kind the export writes, a layer and a line type, and a block with an
// attribute definition inserted with an attribute.
void Fill(OdDxfWriter& w) {
    w.setExtents({0, 0, 0}, {100, 50, 0});
    w.setView({50, 25}, 100, 50, 0);
    w.addLinetype("DASHED", "Dashed __ __", 12.7, {6.35, -6.35});
    // Colour 3 here against colour 1 in the entities' style lets the test tell a layer's colour
    // from an entity's own. The last argument is the lock, which the test expects on WALLS.
    w.addLayer("WALLS", 3, "DASHED", 0, false, true);
    w.addLayer("NOTES", 5, "Continuous", 0, true, false);
    w.addTextStyle("Arial Bold", "Arial", 0, true, false);
    w.addTextStyle("Standard", "Roman", 2.5, false, false);
    OdDxfStyle walls;
    walls.layer = "WALLS";
    walls.colorIndex = 1;
    walls.linetype = "DASHED";
    walls.lineWeight = 25;
    // The number returned is the owner passed to the add calls that fill the block; owner 0 is
    // model space, where the test looks for the entities added with it.
    const int block = w.addBlock("DOOR", {1, 2, 0});
    const int anonymous = w.addBlock("*U", {0, 0, 0});
    // A block asked for as "*U" must get another name from the writer, while "door" must find DOOR
    // whatever the case.
    EXPECT_NE(w.blockName(anonymous), "*U");
    EXPECT_EQ(w.findBlock("door"), block);
    w.addCircle(block, OdDxfStyle{}, {0, 0, 0}, 0.5);
    w.addAttributeDefinition(block, OdDxfStyle{}, {"Height", "H", "12.5", {0, 1, 0}, 0.25, 0, false});
    w.addLine(anonymous, OdDxfStyle{}, {0, 0, 0}, {1, 1, 0});
    w.addPoint(0, walls, {1, 1, 0});
    w.addLine(0, walls, {0, 0, 0}, {10, 5, 0});
    w.addCircle(0, walls, {20, 20, 0}, 3);
    w.addArc(0, walls, {30, 20, 0}, 2, 0, 1.5);
    w.addEllipse(0, walls, {40, 20, 0}, {4, 0, 0}, 0.5, 0, 6.283185307179586);
    // The fifth number of a vertex is its bulge, the tangent of a quarter of the arc's angle: 0.5
    // makes the first side an arc of about 106 degrees. The test reads this value back.
    w.addPolyline(0, walls, {{0, 0, 0, 0, 0.5}, {10, 0}, {10, 10, 1, 1, 0}}, true);
    w.addPolyline(0, walls, {{0, 0}, {5, 5}, {10, 0}, {15, 5}}, false, 6);
    // A SOLID takes its corners in a zigzag, not round the outline: (0,0), (0,1), (1,0), (1,1) is
    // the unit square, and swapping the last two would give a bow tie.
    const OdGePoint3d corners[4] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    w.addSolid(0, walls, corners);
    OdDxfText text;
    // DXF places a justified text by its second point, so both points are set.
    text.position = text.alignment = {5, 5, 0};
    text.height = 2.5;
    text.rotation = 0.5;
    text.horizontal = 1;
    text.vertical = 2;
    text.style = "Arial Bold";
    text.text = "Plan";
    w.addText(0, walls, text);
    OdDxfMText mtext;
    mtext.location = {5, 40, 0};
    mtext.height = 2;
    mtext.contents = "first\\Psecond";
    w.addMText(0, walls, mtext);
    // The insert finds its block by name, and its attribute carries the tag H of the definition in
    // DOOR.
    w.addInsert(0, walls, "DOOR", {50, 10, 0}, {1, 1, 1}, 0.25, {{"H", "12.5", "WALLS", {50, 11, 0}, 0.25}});
    w.addLeader(0, walls, {{0, 0, 0}, {5, 5, 0}}, 1, 1);
    OdDxfHatch hatch;
    OdDxfHatchLoop square;
    for (int i = 0; i < 4; ++i) {
        const double x[] = {60, 70, 70, 60};
        const double y[] = {0, 0, 10, 10};
        OdDxfHatchEdge e;
        e.start = {x[i], y[i]};
        // The remainder closes the loop: the fourth edge runs from (60,10) back to the first
        // corner (60,0).
        e.end = {x[(i + 1) % 4], y[(i + 1) % 4]};
        square.edges.push_back(e);
    }
    hatch.loops.push_back(square);
    w.addHatch(0, walls, hatch);
    // The copy keeps the other settings of the solid hatch; its square loop is replaced by the
    // circle below.
    OdDxfHatch pattern = hatch;
    pattern.solid = false;
    pattern.pattern = "MYPAT";
    pattern.patternType = 2;
    // A positive length is a dash and a negative one a gap: 2 drawn, 1 left out.
    pattern.lines.push_back({45, {0, 0}, {0, 3}, {2, -1}});
    OdDxfHatchEdge circle;
    circle.kind = 2;
    circle.centre = {65, 30};
    circle.radius = 4;
    circle.endAngle = 6.283185307179586;
    pattern.loops = {OdDxfHatchLoop{1, {circle}}};
    w.addHatch(0, walls, pattern);
    OdDxfDimension linear;
    linear.kind = 0;
    linear.point13 = {0, 0, 0};
    linear.point14 = {10, 0, 0};
    linear.defPoint = linear.textPoint = {5, -3, 0};
    linear.lineColor = 2;
    w.addDimension(0, walls, linear);
    OdDxfDimension radius;
    radius.kind = 4;
    radius.defPoint = {20, 20, 0};
    // Centre (20,20) and this point on the curve give a radius of 3, that of the circle drawn in
    // model space above.
    radius.point15 = {23, 20, 0};
    radius.textPoint = {25, 20, 0};
    radius.leaderLength = 2;
    w.addDimension(0, walls, radius);
}

// Our own reader's checks come first, so they still count where ezdxf is not installed; the audit
// and the comparison of both readings follow.
TEST_P(DxfWriter, WritesAFileBothReadersAcceptWithTheSameContents) {
    const Case c = GetParam();
    OdDxfWriter w(c.version, c.binary);
    Fill(w);
    const std::string path = (m_dir / (std::string(c.name) + ".dxf")).string();
    ASSERT_TRUE(WrittenDxf(w, path));
    OdError error;
    std::ifstream in(path, std::ios::binary);
    std::string start(22, '\0');
    in.read(start.data(), 22);
    // The sentinel that opens a binary DXF is 22 bytes long. Comparing with the flag tests both
    // ways: an ASCII file must not begin with it.
    EXPECT_EQ(start == std::string(dxfBinarySentinel()), c.binary);

    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    std::map<std::string, int> kinds;
    for (const auto& e : db->getModelSpace().newIterator())
        ++kinds[e->dxfName()];
    // The substitutes are counted too: "first\Psecond" breaks into two lines, which with the text
    // "Plan" make the three TEXT entities.
    const bool r12 = c.version <= 16;
    if (r12) {
        // R12 lacks ellipses, lightweight polylines, multi-line texts, leaders and hatches.
        EXPECT_EQ(kinds, (std::map<std::string, int>{{"POINT", 1},
                                                     {"LINE", 2},
                                                     {"CIRCLE", 1},
                                                     {"ARC", 1},
                                                     {"POLYLINE", 3},
                                                     {"SOLID", 1},
                                                     {"TEXT", 3},
                                                     {"INSERT", 1},
                                                     {"DIMENSION", 2}}));
    } else {
        std::map<std::string, int> expected{{"POINT", 1},   {"LINE", 1},       {"CIRCLE", 1},   {"ARC", 1},
                                            {"ELLIPSE", 1}, {"LWPOLYLINE", 1}, {"POLYLINE", 1}, {"SOLID", 1},
                                            {"TEXT", 1},    {"MTEXT", 1},      {"INSERT", 1},   {"LEADER", 1},
                                            {"HATCH", 2},   {"DIMENSION", 2}};
        // The entry is erased, not set to zero, because kinds holds only names that were met and
        // the maps are compared key by key.
        if (c.version < 21) {
            // R13 has no lightweight polyline: the old kind.
            expected.erase("LWPOLYLINE");
            expected["POLYLINE"] = 2;
        }
        EXPECT_EQ(kinds, expected);
    }
    EXPECT_EQ(db->version(), c.acadver);
    if (!c.binary) {
        // Line weights, plot styles and layouts came with 2000.
        std::ifstream text(path);
        const std::string all{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
        // Equality with the condition also demands absence: version 21 must have neither the group
        // nor the layouts, version 25 both.
        EXPECT_EQ(all.find("\n370\n") != std::string::npos, c.version >= 23);
        EXPECT_EQ(all.find("\nLAYOUT\n") != std::string::npos, c.version >= 23);
    }
    const OdDbLayerTableRecord* walls = nullptr;
    for (const auto& l : db->getLayerTable())
        if (l.getName() == "WALLS")
            walls = &l;
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->colorIndex(), 3);
    EXPECT_TRUE(walls->isLocked());
    EXPECT_EQ(walls->linetypeName(), "DASHED");
    ASSERT_NE(db->findBlock("DOOR"), nullptr);
    EXPECT_EQ(db->findBlock("DOOR")->origin().y, 2);
    // The circle and the attribute definition.
    EXPECT_EQ(db->findBlock("DOOR")->newIterator().size(), 2u);
    for (const auto& e : db->getModelSpace().newIterator()) {
        EXPECT_EQ(e->layer(), "WALLS") << e->dxfName();
        // In R12 this also covers the second LINE, which stands in for a kind that version lacks:
        // it must keep the colour and line type of the entity it replaces.
        if (e->kind() == OdDbKind::kLine) {
            EXPECT_EQ(e->colorIndex(), 1);
            EXPECT_EQ(e->linetype(), "DASHED");
        }
        if (e->kind() == OdDbKind::kPolyline) {
            const auto& p = static_cast<const OdDbPolyline&>(*e);
            ASSERT_EQ(p.numVerts(), 3u);
            EXPECT_TRUE(p.isClosed());
            EXPECT_EQ(p.getBulgeAt(0), 0.5);
        }
        if (e->kind() == OdDbKind::kBlockReference) {
            const auto& r = static_cast<const OdDbBlockReference&>(*e);
            ASSERT_EQ(r.attributeIterator().size(), 1u);
            EXPECT_EQ(r.attributeIterator()[0]->tag(), "H");
        }
    }

    if (!dwgtest::HaveEzdxf())
        TV_SKIP_MISSING() << "python3-ezdxf is not installed";
    const std::string script = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/dxf_audit.py";
    const auto audit = dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + path + "'");
    // A fix counts as a failure as well: ezdxf must find nothing it would have to repair.
    EXPECT_EQ(audit, (std::vector<std::string>{"errors 0", "fixes 0"}));
    std::vector<std::string> mine = dwgtest::KitSummary(*db), theirs = dwgtest::EzdxfSummary(path);
    EXPECT_EQ(mine, theirs);
}

// R12, 2000 and 2007 are written in both forms, the other versions as ASCII only.
INSTANTIATE_TEST_SUITE_P(
    Versions, DxfWriter,
    ::testing::Values(Case{23, false, "ascii2000", "AC1015"}, Case{23, true, "binary2000", "AC1015"},
                      Case{16, false, "asciiR12", "AC1009"}, Case{16, true, "binaryR12", "AC1009"},
                      Case{19, false, "asciiR13", "AC1012"}, Case{21, false, "asciiR14", "AC1014"},
                      Case{25, false, "ascii2004", "AC1018"}, Case{27, false, "ascii2007", "AC1021"},
                      Case{27, true, "binary2007", "AC1021"}, Case{29, false, "ascii2010", "AC1024"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxfWriterFile, EightBitTextsAreUtf8From2007On) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv_dxfu_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Two versions either side of the change: 23 keeps the degree sign as the single byte B0, 27
    // writes it as C2 B0.
    for (const int version : {23, 27}) {
        OdDxfWriter w(version, false);
        OdDxfText text;
        text.text = "90\xB0";
        w.addText(0, OdDxfStyle{}, text);
        const std::string path = (dir / ("t" + std::to_string(version) + ".dxf")).string();
        ASSERT_TRUE(WrittenDxf(w, path));
        OdError error;
        std::ifstream in(path, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(all.find(version >= 27 ? "\n90\xC2\xB0\n" : "\n90\xB0\n"), std::string::npos) << version;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        const auto& t = static_cast<const OdDbText&>(*db->getModelSpace().newIterator().front());
        // Narrowing according to the database's own encoding must give the same 8-bit text for
        // both versions, though the bytes in the files differ.
        EXPECT_EQ(odNarrow(t.textString(), db->isUnicode()), "90\xB0") << version;
        if (dwgtest::HaveEzdxf()) {
            EXPECT_EQ(
                dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf; print(ezdxf.readfile('" + path +
                                      "').modelspace().query('TEXT')[0].dxf.text == '90\\u00b0')\""),
                (std::vector<std::string>{"True"}))
                << version;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(DxfWriterFile, AStreamThatRefusesTheBytesIsAFailure) {
    OdDxfWriter w(23, false);
    w.addLine(0, OdDxfStyle{}, {0, 0, 0}, {1, 1, 0});
    // On Linux this device opens normally and refuses each write as if the disk were full. So
    // short a drawing may fit in stdio's buffer, where fwrite alone would report success; write
    // must therefore flush and check before it returns for the failure to show here.
    std::unique_ptr<FILE, int (*)(FILE*)> full(std::fopen("/dev/full", "wb"), &std::fclose);
    ASSERT_TRUE(full);
    EXPECT_FALSE(w.write(full.get()));
}

}  // namespace
