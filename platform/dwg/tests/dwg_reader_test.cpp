// DWG files read through the helper: the samples with a DXF twin give the
// layers, line types, named blocks and entity counts that the independent
// reader finds in the twin, for the kinds the helper reads; every sample
// version reads; closed curves stay closed; a damaged or missing file is
// refused naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "../../../testing/missing_tools.h"
#include "dwg_test_support.h"
#include "platform/dwg/dwg_reader.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_references.h"
#include "platform/dwg/od_progress_meter.h"

namespace {

using dwgtest::Samples;

TEST(DwgReader, DrawingsWithADxfTwinMatchTheIndependentReader) {
    // Absent samples skip the test, while a missing helper package or ezdxf fails it, so an
    // incomplete setup does not pass as a skip.
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    int twins = 0;
    for (const auto& [dwg, dxf] : dwgtest::SampleTwins()) {
        ++twins;
        OdError error;
        auto db = odReadDwgFile(dwg.string(), tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        EXPECT_EQ(dwgtest::Comparable(dwg, dwgtest::KitSummary(*db)),
                  dwgtest::Comparable(dwg, dwgtest::EzdxfSummary(dxf)))
            << dwg;
    }
    // With samples present but no twin among them the loop body would not run, and the test would
    // pass without comparing anything.
    EXPECT_GT(twins, 0);
}

// Which of the twins' polylines and splines are closed, as ezdxf reads them,
// and as the helper hands the drawing over.
TEST(DwgReader, ClosedCurvesOfTheTwinsComeClosedAndOpenOnesOpen) {
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    for (const auto& [dwg, dxf] : dwgtest::SampleTwins()) {
        OdError error;
        auto db = odReadDwgFile(dwg.string(), tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        std::vector<std::string> made;
        // Only model space is walked, which matches the d.modelspace() query on the ezdxf side;
        // curves inside other blocks are left out of both lists.
        for (const auto& e : db->getModelSpace().newIterator()) {
            bool closed = false;
            if (e->kind() == OdDbKind::kPolyline)
                closed = static_cast<const OdDbPolyline&>(*e).isClosed();
            else if (e->kind() == OdDbKind::kSpline)
                closed = static_cast<const OdDbSpline&>(*e).isClosed();
            else
                continue;
            made.push_back(e->dxfName() + (closed ? " closed" : " open"));
        }
        // The two readers need not list entities in the same order, so both lists are sorted and
        // compared as multisets: "LWPOLYLINE closed" comes before "LWPOLYLINE open", and "SPLINE
        // closed" after both. A mismatch tells how many curves differ, not which ones.
        std::sort(made.begin(), made.end());
        // If Python exits with an error, CommandLines appends a "failed" line, which matches no
        // entry of made, so a broken script shows up as a mismatch rather than an empty list.
        const auto twin = dwgtest::CommandLines(
            "/usr/bin/python3 -c \"import ezdxf\nd = ezdxf.readfile('" + dxf.string() +
            "')\nfor line in sorted(e.dxftype() + (' closed' if e.closed else ' open') for e in "
            "d.modelspace().query('LWPOLYLINE SPLINE')): print(line)\"");
        EXPECT_EQ(made, twin) << dwg;
    }
}

TEST(DwgReader, EverySampleVersionReads) {
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    // This walks the samples without a twin too, so files the comparison tests pass over are at
    // least opened here. The checks are coarse: some layer and some model space entity must come
    // out.
    for (const auto& dwg : dwgtest::SampleFiles(".dwg")) {
        OdError error;
        auto db = odReadDwgFile(dwg.string(), tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        EXPECT_FALSE(db->getLayerTable().empty()) << dwg;
        EXPECT_FALSE(db->getModelSpace().newIterator().empty()) << dwg;
    }
}

// The helper's stream has no known length: the meter reaches its limit when the stream ends.
TEST(DwgReader, TheHostsMeterIsFullWhenTheHelpersStreamEnds) {
    const auto dwg = Samples() / "sample_2000.dwg";
    if (!std::filesystem::exists(dwg))
        TV_SKIP_MISSING() << "no sample " << dwg;
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    // The limit keeps the last value set, while steps and stops count calls, so a repeated stop or
    // a step beyond the limit becomes visible.
    struct Meter : OdDbHostAppProgressMeter {
        int limit = 0, steps = 0, stops = 0;
        void setLimit(int n) override { limit = n; }
        void meterProgress() override { ++steps; }
        void stop() override { ++stops; }
    } meter;
    odSetHostProgressMeter(&meter);
    OdError error;
    // The result is kept as a bool so that no assertion can leave the test while the host still
    // points at the local meter.
    const bool read = odReadDwgFile(dwg.string(), tDxfReadMode::kStrict, error) != nullptr;
    // The meter lives on this stack frame, so it is unregistered before the first ASSERT, which
    // returns from the test when it fails.
    odSetHostProgressMeter(nullptr);
    ASSERT_TRUE(read) << error.description;
    EXPECT_EQ(meter.limit, 100);
    // Steps equal to the limit mean the meter ends exactly full: 99 would leave it short and 101
    // would overrun it.
    EXPECT_EQ(meter.steps, 100);
    EXPECT_EQ(meter.stops, 1);
}

// The script given wins; else the one installed beside the program; else
// the source tree's, which the build tree's programs run.
TEST(DwgReader, TheHelperIsTheGivenOneThenTheInstalledOneThenTheSourceTrees) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const fs::path prefix = fs::temp_directory_path() / ("tv_dwg_prefix_" + std::to_string(::getpid()));
    const fs::path installed = prefix / "share" / "terravane" / "dwg" / "dwg2dxf.mjs";
    fs::create_directories(prefix / "bin" / "tools");
    fs::create_directories(installed.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file exists before
    // the lookups start. Its content plays no part; only the path is compared.
    std::ofstream(installed) << "// installed\n";
    const fs::path sourceTrees = fs::path(TV_SOURCE_DIR) / "platform" / "dwg" / "helper" / "dwg2dxf.mjs";
    struct Case {
        const char* given;
        fs::path programFolder;
        fs::path expected;
    };
    // An empty string counts as no script given, just like null. The given path is expected back
    // although the test creates no such file. From prefix/bin the installed script lies in the
    // sibling folder share; beside bin/tools there is no such folder, so that case falls through
    // to the source tree, as does an empty program folder.
    const Case cases[] = {
        {"/opt/other/dwg2dxf.mjs", prefix / "bin", "/opt/other/dwg2dxf.mjs"},
        {"", prefix / "bin", installed},
        {nullptr, prefix / "bin", installed},
        {nullptr, prefix / "bin" / "tools", sourceTrees},  // nothing installed beside this folder
        {nullptr, fs::path(), sourceTrees},
    };
    // Paths are normalised on both sides, so a result spelled with ".." steps still equals the
    // plain path. EXPECT rather than ASSERT lets the remaining cases and the cleanup run after a
    // mismatch.
    for (const Case& c : cases)
        EXPECT_EQ(fs::path(odFindDwgHelperScript(c.given, c.programFolder)).lexically_normal(),
                  c.expected.lexically_normal())
            << (c.given != nullptr ? c.given : "(none)") << " " << c.programFolder;
    fs::remove_all(prefix);
}

TEST(DwgReader, DamagedAndMissingFilesAreRefusedNamingTheFile) {
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    const auto dir = std::filesystem::temp_directory_path() / ("tv_dwg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string garbage = (dir / "garbage.dwg").string();
    // The text opens with a DWG version tag, so looking at the first six bytes is not enough to
    // refuse it.
    std::ofstream(garbage) << "AC1015 this is not a drawing at all";
    // Stays empty when the sample is absent; the loop then passes over it, and the garbage and
    // missing file cases still run.
    std::string cut;
    if (std::filesystem::exists(Samples() / "sample_2000.dwg")) {
        std::ifstream in(Samples() / "sample_2000.dwg", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        cut = (dir / "cut.dwg").string();
        // The first 200 bytes keep the genuine start of a drawing and lose the rest, unlike the
        // garbage file, which is wrong right after its tag.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 200);
    }
    for (const std::string& path : {garbage, cut, (dir / "none.dwg").string()}) {
        if (path.empty())
            continue;
        OdError error;
        EXPECT_FALSE(odReadDwgFile(path, tDxfReadMode::kStrict, error)) << path;
        EXPECT_NE(error.code, OdError::kOk) << path;
        EXPECT_NE(error.description.find(path), std::string::npos) << error.description;
    }
    std::filesystem::remove_all(dir);
}

// Proxy entities of a DWG drawing, and entities of other applications'
// classes, reach the reader with their graphics and explode into what ezdxf
// reads of the same stream's graphics (circles here); an entity of another
// class without graphics still comes under its name. No sample DWG holds
// such entities, so the drawing is given in the shape LibreDWG's converter
// gives it and written by the helper's own stream writer.
TEST(DwgReader, ProxiesComeWithTheirGraphics) {
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    const auto dir =
        std::filesystem::temp_directory_path() / ("tv_dwg_proxies_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string drawing = (dir / "drawing.json").string(), stream = (dir / "stream.dxf").string();
    const std::string writer = std::string(TV_SOURCE_DIR) + "/platform/dwg/tests/data/converted_drawing.mjs";
    // Each graphics string is spliced into the JSON as hex digits. The size 64 is exact: two
    // 4-byte words plus seven 8-byte reals, 8 + 56. With the 8 leading bytes this makes 72 bytes,
    // or 144 digits. The second circle has its own centre, (-3, 7.5), so swapped graphics would be
    // noticed.
    std::ofstream(drawing)
        << R"({"header": {}, "tables": {"LAYER": {"entries": [{"name": "0"}, {"name": "WALLS"}]}},
 "entities": [
  {"type": "LINE", "handle": "29", "layer": "0", "startPoint": {"x": 0, "y": 0, "z": 0}, "endPoint": {"x": 1, "y": 1, "z": 0}},
  {"type": "ACAD_PROXY_ENTITY", "handle": "2A", "layer": "WALLS", "applicationEntityClassId": 500,
   "graphicsData": ")"
        << dwgtest::Hex(dwgtest::CircleGraphics(64, 64)) << R"("},
  {"type": "AEC_WALL", "handle": "2B", "layer": "WALLS",
   "graphicsData": ")"
        << dwgtest::Hex(dwgtest::CircleGraphics(64, 64, 1, -3, 7.5)) << R"("},
  {"type": "AEC_DOOR", "handle": "2C", "layer": "WALLS"}]})";
    const char* given = std::getenv("TV_DWG_HELPER");
    // The value is copied because setenv may invalidate the pointer getenv returned; afterwards
    // that pointer is only tested for null, to tell an unset variable from an empty one.
    const std::string before = given != nullptr ? given : "";
    ::setenv("TV_DWG_HELPER", writer.c_str(), 1);
    OdError error;
    auto db = odReadDwgFile(drawing, tDxfReadMode::kStrict, error);
    // The environment is restored before the assertion on db, so a failed read does not leave
    // later tests running with the substitute script.
    if (given != nullptr)
        ::setenv("TV_DWG_HELPER", before.c_str(), 1);
    else
        ::unsetenv("TV_DWG_HELPER");
    ASSERT_TRUE(db) << error.description;
    // Holds one line per entity name, each followed by the lines of its pieces. It is not sorted,
    // so entity order has to agree with ezdxf's as well.
    std::vector<std::string> read;
    for (const auto& e : db->getModelSpace().newIterator()) {
        read.push_back(e->dxfName());
        if (e->dxfName() != "LINE") {
            EXPECT_EQ(e->layer(), "WALLS") << e->dxfName();
        }
        if (e->kind() != OdDbKind::kProxyEntity)
            continue;
        std::vector<std::unique_ptr<OdDbEntity>> pieces;
        std::string fault;
        ASSERT_TRUE(static_cast<const OdDbProxyEntity&>(*e).explode(*db, pieces, fault)) << fault;
        for (const auto& piece : pieces) {
            ASSERT_EQ(piece->kind(), OdDbKind::kCircle);
            const auto& circle = static_cast<const OdDbCircle&>(*piece);
            // The format has to stay the same as the one in the Python script below, since the
            // lines are compared as text; the wall's circle reads "CIRCLE -3.000000 7.500000
            // 5.000000".
            char line[128];
            std::snprintf(line, sizeof line, "CIRCLE %.6f %.6f %.6f", circle.center().x, circle.center().y,
                          circle.radius());
            read.emplace_back(line);
        }
    }
    // Runs the same writer on the same JSON as the read above, this time into a file, so that
    // ezdxf sees the DXF stream the kit was given.
    ASSERT_EQ(std::system(("node '" + writer + "' '" + drawing + "' > '" + stream + "'").c_str()), 0);
    const std::string script = (dir / "virtual.py").string();
    std::ofstream(script) << "import sys, ezdxf\nfrom ezdxf.proxygraphic import ProxyGraphic\n"
                             "d = ezdxf.readfile(sys.argv[1])\nfor e in d.modelspace():\n"
                             "    print(e.dxftype())\n"
                             "    if e.proxy_graphic:\n"
                             "        for v in ProxyGraphic(e.proxy_graphic, d).virtual_entities():\n"
                             "            print('%s %.6f %.6f %.6f' % (v.dxftype(), v.dxf.center.x, "
                             "v.dxf.center.y, v.dxf.radius))\n";
    const std::vector<std::string> expected =
        dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + stream + "'");
    std::filesystem::remove_all(dir);
    // Four entity names plus two circles make six lines. Fixing the number keeps the test from
    // passing when both readers miss the same graphics.
    EXPECT_EQ(expected.size(), 6u);
    EXPECT_EQ(read, expected);
}

}  // namespace
