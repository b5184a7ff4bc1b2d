// The DXF reader against an independent reader on real files, ASCII and
// binary, and its refusal of damaged input with the file and the line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "dwg_test_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_references.h"
#include "platform/dwg/od_progress_meter.h"
#include "../../../testing/missing_tools.h"

namespace {

using dwgtest::Samples;

// Scratch space for tests that need files. Drawings are built as text in memory, put on disk by
// Write, and the path it returns goes to odReadDxfFile, because the reader takes a path and names
// it in its errors. SetUp and TearDown run around each test, so files do not pass from one test to
// the next, though a name used twice within a test is overwritten.
class DxfReader : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory,
        // which matters because TearDown removes the whole tree.
        m_dir = std::filesystem::temp_directory_path() / ("tv_dxf_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = m_dir / name;
        // Binary mode keeps line ends and zero bytes as given, so line counts and binary DXF bytes
        // stay exact. The stream is a temporary that closes at the end of this statement, so the
        // file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path m_dir;
};

// A small but complete drawing: a layer, a line type, a block with a
// circle, and in model space a line, a polyline and an insert of the block.
std::string SmallDrawing() {
    // DXF is a run of pairs, a group code on one line and its value on the next. Other tests find
    // places to damage by searching this text for pieces such as "70\n4\n62" or "40\n0.5" and take
    // the first match, so an edit here must keep those pieces present and their first occurrence
    // where it is.
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n0\n20\n0\n30\n0\n9\n$"
           "EXTMAX\n10\n100\n20\n"
           "50\n30\n0\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n2\nDASHED\n70\n0\n3\n__ "
           "__\n0\nENDTAB\n"
           "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWALLS\n70\n4\n62\n-3\n6\nDASHED\n0\nENDTAB\n0\nENDSEC\n"
           "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nDOT\n70\n0\n10\n1\n20\n2\n30\n0\n0\nCIRCLE\n8\n0\n10\n0\n20\n"
           "0\n30\n0\n40\n"
           "0.5\n0\nENDBLK\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWALLS\n10\n0\n20\n0\n30\n0\n11\n10\n21\n5\n31\n0\n"
           "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n42\n0.5\n10\n10\n20\n0\n10\n10\n20\n10\n"
           "0\nINSERT\n8\n0\n2\nDOT\n10\n5\n20\n5\n30\n0\n0\nENDSEC\n0\nEOF\n";
}

TEST_F(DxfReader, ReadsTablesBlocksAndEntitiesOfASmallDrawing) {
    OdError error;
    auto db = odReadDxfFile(Write("small.dxf", SmallDrawing()), tDxfReadMode::kStrict, error);
    // The checks below dereference db, so the test has to stop here on a refusal; the reader's own
    // description tells why.
    ASSERT_TRUE(db) << error.description;
    // Layer "0" is always there.
    ASSERT_EQ(db->getLayerTable().size(), 2u);
    EXPECT_EQ(db->getLayerTable()[0].getName(), "0");
    const auto& layer = db->getLayerTable()[1];
    EXPECT_EQ(layer.getName(), "WALLS");
    // The file gives the layer's colour as -3. The sign means the layer is off and the magnitude
    // is the colour, so isOff is true while colorIndex below is 3.
    EXPECT_TRUE(layer.isOff());
    // The layer's flags in group 70 are 4, the bit for a locked layer.
    EXPECT_TRUE(layer.isLocked());
    EXPECT_EQ(layer.colorIndex(), 3);
    EXPECT_EQ(layer.linetypeName(), "DASHED");
    // The file names the block DOT; looking it up as "dot" also checks that block names are found
    // whatever their case.
    const OdDbBlockTableRecord* dot = db->findBlock("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->origin().y, 2);
    ASSERT_EQ(dot->newIterator().size(), 1u);
    const auto& model = db->getModelSpace().newIterator();
    ASSERT_EQ(model.size(), 3u);
    // A dynamic_cast to a reference throws when the entity is of another kind, so a wrong order or
    // type fails the test instead of reading the wrong object.
    const auto& line = dynamic_cast<const OdDbLine&>(*model[0]);
    EXPECT_DOUBLE_EQ(line.endPoint().y, 5);
    EXPECT_EQ(line.layer(), "WALLS");
    const auto& poly = dynamic_cast<const OdDbPolyline&>(*model[1]);
    EXPECT_EQ(poly.numVerts(), 3u);
    EXPECT_TRUE(poly.isClosed());
    EXPECT_TRUE(poly.hasBulges());
    // Group 42 stands after the first vertex's 10 and 20 and before the second vertex's 10, so the
    // bulge of 0.5 belongs to vertex 0.
    EXPECT_DOUBLE_EQ(poly.getBulgeAt(0), 0.5);
    EXPECT_EQ(model[2]->kind(), OdDbKind::kBlockReference);
    EXPECT_DOUBLE_EQ(db->getEXTMAX().x, 100);
}

// Cut files, wrong codes and huge counts: each refused with the file and the
// line of the fault, and nothing handed back.
TEST_F(DxfReader, RefusesDamagedInputWithFileAndLine) {
    const std::string good = SmallDrawing();
    // Damages a copy of the sound drawing at the first match of from. A pattern that is no longer
    // in the drawing is named by the failed check, and the replace then throws out_of_range
    // because npos lies past the end of the string.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // One damaged drawing: text is what gets written, and says is a piece the error description
    // must contain, so a refusal for some other reason does not pass.
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The cuts are placed by character. Adding 3 to the place of "11\n10\n21" keeps "11\n", a code
    // without its value; the first 40 characters end on the group code 9 after AC1015. The value
    // 2.44e19 is larger than an unsigned 64-bit integer can hold, about 1.8e19, so it must be
    // refused before it is converted to one. The count of 7 stands over three real vertices.
    const Case cases[] = {
        {"cut in the entities", good.substr(0, good.find("0\nINSERT") + 4), "file ends"},
        {"cut inside a value pair", good.substr(0, good.find("11\n10\n21") + 3),
         "file ends after group code 11"},
        {"cut in the header", good.substr(0, 40), "file ends"},
        {"unknown group code", replace("11\n10\n21", "85\n10\n21"), "unknown group code 85"},
        {"text for a number", replace("40\n0.5", "40\nhalf"), "group 40 needs a number"},
        {"code that is not a number", replace("0\nLINE\n8", "0\nLINE\nX8"), "not a group code"},
        {"integer out of range", replace("70\n4\n62", "70\n99999999\n62"), "group 70 out of range"},
        {"integer as a real beyond any integer", replace("70\n4\n62", "70\n2.44e19\n62"),
         "group 70 needs an integer"},
        {"huge vertex count", replace("90\n3\n", "90\n2000000000\n"), "count 2000000000"},
        {"vertex count that does not match", replace("90\n3\n", "90\n7\n"), "declares 7 vertices"},
        {"vertex value before a vertex", replace("90\n3\n70\n1\n10", "90\n3\n70\n1\n42\n1\n10"),
         "before the first vertex"},
        {"missing section name", replace("2\nENTITIES", "8\nENTITIES"), "section name expected"},
        {"stray group before an entity", replace("ENTITIES\n0\nLINE", "ENTITIES\n8\nX\n0\nLINE"),
         "entity expected"},
        {"block without ENDBLK", replace("0\nENDBLK\n", ""), "ENDBLK expected"},
        {"block running into the next", replace("0\nENDBLK\n", "0\nBLOCK\n2\nNEXT\n0\nENDBLK\n"),
         "ENDBLK expected, found BLOCK"},
        {"sequence end without its owner", replace("0\nINSERT", "0\nSEQEND\n0\nINSERT"), "SEQEND without"},
    };
    for (const Case& c : cases) {
        const std::string path = Write("damaged.dxf", c.text);
        OdError error;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        // A strict read hands back no partial drawing, so a caller can tell failure from the null
        // result alone.
        EXPECT_FALSE(db) << c.name;
        EXPECT_EQ(error.code, OdError::kDamagedFile) << c.name;
        EXPECT_NE(error.description.find(path + ": line "), std::string::npos)
            << c.name << ": " << error.description;
        EXPECT_NE(error.description.find(c.says), std::string::npos) << c.name << ": " << error.description;
    }
}

TEST_F(DxfReader, ReportsTheLineOfTheFault) {
    std::string text = SmallDrawing();
    // "40\n0.5" is six characters, the circle's radius group. The word half occurs nowhere else in
    // the drawing, so the next search finds exactly this value.
    text.replace(text.find("40\n0.5"), 6, "40\nhalf");
    const auto before = text.substr(0, text.find("half"));
    const long line = std::count(before.begin(), before.end(), '\n') + 1;
    OdError error;
    const std::string path = Write("line.dxf", text);
    EXPECT_FALSE(odReadDxfFile(path, tDxfReadMode::kStrict, error));
    EXPECT_NE(error.description.find(path + ": line " + std::to_string(line) + ":"), std::string::npos)
        << error.description;
}

TEST_F(DxfReader, RecoveryKeepsWhatCameBeforeTheFault) {
    const std::string good = SmallDrawing();
    // "0\nINSERT" is eight characters, so the file stops right after the entity's name, before its
    // first group.
    const std::string cut = good.substr(0, good.find("0\nINSERT") + 8);
    OdError error;
    auto db = odReadDxfFile(Write("cut.dxf", cut), tDxfReadMode::kRecover, error);
    // Recovery gives both results at once: a drawing that can be used and an error that says it is
    // incomplete. A caller in this mode must look at error even when db is set.
    ASSERT_TRUE(db);
    EXPECT_EQ(error.code, OdError::kDamagedFile);
    // The line and the polyline were complete before the cut; the insert, of which just the name
    // was read, is not kept.
    EXPECT_EQ(db->getModelSpace().newIterator().size(), 2u);
}

// A recovering read passes over only the damaged entity, wherever it stands
// (first, amid, last in the entities, inside a vertex or an attribute, in a
// block) and whatever its fault (a value that is no number, a line lost so
// codes and values no longer pair, a count its items break; a code unknown
// in a binary file): the entities kept are those ezdxf reads of the sound
// file, less that one. A block that lost its end ends where the next begins.
TEST_F(DxfReader, RecoveryPassesOverOnlyTheDamagedEntity) {
    // The sound drawing and the list of what it holds both come from ezdxf, so there is nothing to
    // compare with when it is not installed.
    ASSERT_TRUE(dwgtest::HaveEzdxf());
    const std::string sound = (m_dir / "sound.dxf").string(), binary = (m_dir / "sound_binary.dxf").string();
    const std::string script = (m_dir / "sound.py").string();
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.new('R2000')
doc.layers.add('WALLS')
a = {'layer': 'WALLS'}
b = doc.blocks.new('B')
b.add_circle((0, 0), 1, dxfattribs=a)
b.add_line((0, 0), (1, 2), dxfattribs=a)
b.add_text('in B', dxfattribs=a)
msp = doc.modelspace()
msp.add_line((0, 0), (5, 5), dxfattribs=a)
msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)], dxfattribs=a)
msp.add_polyline2d([(0, 0), (2, 0), (2, 2)], dxfattribs=a)
msp.add_blockref('B', (3, 3), dxfattribs=a).add_attrib('TAG', 'value', (3, 4), dxfattribs=a)
msp.add_circle((7, 7), 2, dxfattribs=a)
msp.add_text('amid', dxfattribs=a)
msp.add_line((9, 9), (10, 12), dxfattribs=a)
doc.saveas(sys.argv[1])
doc.saveas(sys.argv[2], fmt='bin')
d = ezdxf.readfile(sys.argv[1])
for owner, layout in (('*MODEL_SPACE', d.modelspace()), ('B', d.blocks.get('B'))):
    for e in layout:
        print(owner, e.dxftype(), e.dxf.handle)
)";
    // Running the script writes the ASCII and the binary drawing and prints one line per entity:
    // owner, type and handle. The model space comes first and block B after it, an order the
    // comparison at the end relies on.
    const std::vector<std::string> all =
        dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + sound + "' '" + binary + "'");
    // Seven entities in the model space and three in block B. A script that failed part way would
    // print fewer, and the cases would then be built on an incomplete list.
    ASSERT_EQ(all.size(), 10u);
    // Reads the bytes unchanged, since the damage is placed by exact line ends in the ASCII file
    // and by zero bytes in the binary one.
    const auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string ascii = slurp(sound), bin = slurp(binary);
    // The handle of the entity of that owner and kind (the first or the last of them).
    const auto handle = [&](const std::string& owner, const std::string& type, bool last) {
        std::string found;
        for (const std::string& line : all)
            if (line.rfind(owner + " " + type + " ", 0) == 0 && (found.empty() || last))
                found = line.substr(line.rfind(' ') + 1);
        return found;
    };
    // The handle finds the entity in the file's text, after moves the search on to one of its
    // parts, and fault picks the way the text is damaged there.
    struct Case {
        const char* what;
        std::string handle;
        const char* after;  // the entity's part the fault is in (its own groups where empty)
        const char* fault;  // "number", "line", "count", "code"
    } cases[] = {
        {"the first entity, a value no number", handle("*MODEL_SPACE", "LINE", false), "", "number"},
        {"a polyline's vertex, a value no number", handle("*MODEL_SPACE", "POLYLINE", false), "\nVERTEX\n",
         "number"},
        {"an insert's attribute, a line lost", handle("*MODEL_SPACE", "INSERT", false), "\nATTRIB\n", "line"},
        {"a polyline amid, its vertex count", handle("*MODEL_SPACE", "LWPOLYLINE", false), "", "count"},
        {"the last entity, a line lost", handle("*MODEL_SPACE", "LINE", true), "", "line"},
        {"an entity in a block, a value no number", handle("B", "LINE", false), "", "number"},
        {"a circle of a binary file, a code unknown", handle("*MODEL_SPACE", "CIRCLE", false), "", "code"},
        {"a block that lost its end", "", "\nBLOCKS\n", "end"},
    };
    for (const Case& c : cases) {
        // An empty handle would make the searches below hit some other place. Just the case of the
        // lost block end goes without one, as it damages no entity.
        ASSERT_TRUE(!c.handle.empty() || std::string(c.fault) == "end") << c.what;
        const bool isBinary = std::string(c.fault) == "code";
        std::string text = isBinary ? bin : ascii;
        if (isBinary) {
            // The group after the handle gets code 85, which the format does not know.
            const std::string mark = std::string("\x05\x00", 2) + c.handle + std::string(1, '\0');
            // In the binary file the handle's group is code 5 in two bytes, the text, then a
            // closing zero. The code is built with its length given as 2 because its second byte
            // is zero and would otherwise end the string.
            const auto at = text.find(mark);
            ASSERT_NE(at, std::string::npos) << c.what;
            // What follows the mark is the next group's code, low byte first, so 85 and then 0
            // replace it. Its value stays as it was, and the file keeps its length.
            text[at + mark.size()] = 85;
            text[at + mark.size() + 1] = 0;
        } else if (std::string(c.fault) == "end") {
            // The first block's end, up to the next block.
            const auto at = text.find("\n  0\nENDBLK\n", text.find(c.after));
            ASSERT_NE(at, std::string::npos) << c.what;
            // The search for the next code 0 starts at at + 1 so as not to find the ENDBLK's own.
            // The line end at at is kept and the one before the next code goes, so the lines on
            // both sides still meet at a single line end.
            text.erase(at + 1, text.find("\n  0\n", at + 1) - at);
        } else {
            auto at = text.find("\n  5\n" + c.handle + "\n");
            ASSERT_NE(at, std::string::npos) << c.what;
            // An entity's own handle comes before its vertices or attributes, so searching on from
            // it reaches the first part that belongs to it.
            if (*c.after != '\0')
                at = text.find(c.after, at);
            const std::string fault = c.fault;
            if (fault == "number") {
                // "\n 10\n" is five characters, so at + 5 is the first character of the x value,
                // and all up to the line end gives way to "x1y", which is no number.
                at = text.find("\n 10\n", at);
                const auto end = text.find('\n', at + 5);
                text.replace(at + 5, end - (at + 5), "x1y");
            } else if (fault == "line") {
                at = text.find("\n  8\n", at);
                // Takes out the four characters of "  8\n" and leaves the layer's name standing
                // where a code is expected. From there on values are read as codes until the
                // reader finds its place again.
                text.erase(at + 1, 4);
            } else {
                // The polyline has three vertices, so a count of 9 reads well as a number and is
                // found wrong against what follows.
                at = text.find("\n 90\n", at);
                const auto end = text.find('\n', at + 5);
                text.replace(at + 5, end - (at + 5), "9");
            }
            ASSERT_NE(at, std::string::npos) << c.what;
        }
        const std::string path = Write("damaged.dxf", text);
        OdError error;
        // The strict read shows that the damage really is an error; without this, a change that
        // did no harm could pass as recovered.
        ASSERT_FALSE(odReadDxfFile(path, tDxfReadMode::kStrict, error)) << c.what;
        auto db = odReadDxfFile(path, tDxfReadMode::kRecover, error);
        ASSERT_TRUE(db) << c.what;
        EXPECT_EQ(error.code, OdError::kDamagedFile) << c.what;
        // The description begins with the path and the place: a line for ASCII, a byte offset for
        // binary, which has no lines.
        EXPECT_EQ(error.description.rfind(path + (isBinary ? ": byte " : ": line "), 0), 0u)
            << c.what << ": " << error.description;
        std::vector<std::string> expected, read;
        // Leaves out the line with the damaged entity's handle, so nine of the ten remain. The
        // lost block end has an empty handle that matches no line, and there all ten must survive.
        for (const std::string& line : all)
            if (line.substr(line.rfind(' ') + 1) != c.handle)
                expected.push_back(line);
        // Builds lines in the script's form and order, so that comparing the two lists catches a
        // lost entity, an extra one, a changed handle or a changed order.
        for (const char* owner : {"*MODEL_SPACE", "B"})
            for (const auto& e : db->findBlock(owner)->newIterator())
                read.push_back(std::string(owner) + " " + e->dxfName() + " " + e->handle());
        // A vertex or attribute that is damaged costs its whole owner: the polyline or insert is
        // missing from expected, not merely the part.
        EXPECT_EQ(read, expected) << c.what << ": " << error.description;
        EXPECT_NE(db->findBlock("B"), nullptr) << c.what;
        EXPECT_EQ(db->getLayerTable().size(), 3u) << c.what;  // 0, Defpoints, WALLS
    }
}

TEST_F(DxfReader, AMissingFileIsNamed) {
    OdError error;
    EXPECT_FALSE(odReadDxfFile((m_dir / "none.dxf").string(), tDxfReadMode::kStrict, error));
    // A file that cannot be opened has its own code, apart from the damaged file of the other
    // tests.
    EXPECT_EQ(error.code, OdError::kCantOpenFile);
    EXPECT_NE(error.description.find("none.dxf"), std::string::npos);
}

// Every sample DXF, and ezdxf's binary copy of it, gives the layers, line
// types, blocks and model-space entity counts that ezdxf finds.
TEST_F(DxfReader, SampleFilesMatchTheIndependentReader) {
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    const auto files = dwgtest::SampleFiles(".dxf");
    for (const auto& file : files) {
        const std::string binary = (m_dir / "copy.dxf").string();
        // The copy has the same name for each sample. Without this removal, a sample that ezdxf
        // made no binary copy of would be tested with the copy left by the one before.
        std::filesystem::remove(binary);
        std::vector<std::string> paths{file.string()};
        // One call does two things: it summarises the sample and, given the second path, has the
        // binary copy written there. Whether that file exists afterwards decides if the copy is
        // read too.
        const auto expected = dwgtest::EzdxfSummary(file, binary);
        if (std::filesystem::exists(binary))
            paths.push_back(binary);
        for (const std::string& path : paths) {
            OdError error;
            auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
            ASSERT_TRUE(db) << error.description;
            // The copy is compared with ezdxf's reading of the copy itself, so a difference that
            // arises in making it does not count against the reader.
            EXPECT_EQ(dwgtest::KitSummary(*db), path == binary ? dwgtest::EzdxfSummary(path) : expected)
                << path << " of " << file.filename();
        }
    }
    // With no samples in the directory the loop would check nothing and the test would pass.
    EXPECT_FALSE(files.empty());
}

}  // namespace

namespace {

// Records the calls a read makes on the host's meter. The calls to setLimit are counted apart from
// the value, as a second call would otherwise go unseen.
struct CountingMeter : OdDbHostAppProgressMeter {
    int limits = 0, limit = 0, steps = 0, stops = 0;
    void setLimit(int n) override {
        ++limits;
        limit = n;
    }
    void meterProgress() override { ++steps; }
    void stop() override { ++stops; }
};

// The host's meter follows a read from its limit to its stop, one step per
// hundredth of the file, whatever the file's size; a failed read stops it too.
TEST_F(DxfReader, TheHostsMeterStepsThroughTheFileAndStopsAtTheEnd) {
    // Each LINE below has eight groups, so 60000 of them make 480000 groups for the same hundred
    // steps. Half of this text, with no ENDSEC and no EOF, serves as the file that fails.
    std::string lines = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 60000; ++i)
        lines += "0\nLINE\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
    const std::string big = Write("big.dxf", lines + "0\nENDSEC\n0\nEOF\n");
    // This drawing has 78 groups, fewer than the 100 steps asked for, so the steps cannot simply
    // be one per group: some groups must account for more than one.
    const std::string small = Write("small.dxf", SmallDrawing());
    const std::string cut = Write("cut.dxf", lines.substr(0, lines.size() / 2));
    struct Case {
        std::string path;
        bool read;
    } cases[] = {{big, true}, {small, true}, {cut, false}};
    for (const Case& c : cases) {
        CountingMeter meter;
        // The meter is a local variable set as the host's for the whole process. It has to be
        // taken off again before the loop body ends, or the next read would call an object that is
        // gone.
        odSetHostProgressMeter(&meter);
        OdError error;
        const bool read = odReadDxfFile(c.path, tDxfReadMode::kStrict, error) != nullptr;
        odSetHostProgressMeter(nullptr);
        EXPECT_EQ(read, c.read) << c.path << ": " << error.description;
        EXPECT_EQ(meter.limits, 1) << c.path;
        EXPECT_EQ(meter.limit, 100) << c.path;
        // The cut file must reach 100 steps as well: what it lacks is missed at its end, when the
        // whole of it has been read.
        EXPECT_EQ(meter.steps, 100) << c.path;
        EXPECT_EQ(meter.stops, 1) << c.path;
    }
}

}  // namespace

namespace {

// One line per piece: the kind, the points and, for a text, its height and text.
std::vector<std::string> PieceLines(const std::vector<std::unique_ptr<OdDbEntity>>& pieces) {
    std::vector<std::string> lines;
    char buffer[128];
    // Returns a copy because the buffer is written again by the next point. Six decimals match the
    // format of the Python script whose output these lines are compared with.
    const auto point = [&](double x, double y) {
        std::snprintf(buffer, sizeof buffer, " %.6f %.6f", x, y);
        return std::string(buffer);
    };
    for (const auto& e : pieces) {
        // Kinds without a branch below give just their name and layer. Two circles on one layer
        // therefore look the same here, and a test that cares about their place must check it
        // itself.
        std::string line = e->dxfName() + " " + e->layer();
        if (e->kind() == OdDbKind::kText) {
            const auto& t = static_cast<const OdDbText&>(*e);
            line += point(t.position().x, t.position().y);
            std::snprintf(buffer, sizeof buffer, " %.6f ", t.height());
            line += buffer + t.textString();
        } else if (e->kind() == OdDbKind::kPolyline) {
            const auto& p = static_cast<const OdDbPolyline&>(*e);
            for (unsigned i = 0; i < p.numVerts(); ++i)
                line += point(p.getPointAt(i).x, p.getPointAt(i).y);
        } else if (e->kind() == OdDbKind::kHatch) {
            // The first loop stands for the hatch, as paths[0] does in the script.
            for (const OdGePoint2d& v : static_cast<const OdDbHatch&>(*e).getLoopAt(0).vertices)
                line += point(v.x, v.y);
        }
        lines.push_back(line);
    }
    return lines;
}

// The proxy entity of the R14 sample explodes into what ezdxf's reading of
// its graphics gives (polylines there are 3D polylines, here lightweight ones).
TEST(ProxyGraphics, TheSamplesProxyExplodesAsEzdxfReadsItsGraphics) {
    const auto file = Samples() / "example_r14.dxf";
    if (!std::filesystem::exists(file))
        TV_SKIP_MISSING() << "no sample " << file;
    ASSERT_TRUE(dwgtest::HaveEzdxf());
    // Prints pieces in the form PieceLines gives them. A piece on layer 0 is listed under the
    // proxy's layer, which is what the reader's pieces are expected to carry, and a POLYLINE is
    // listed as LWPOLYLINE because the reader makes that kind.
    const std::string script = R"(
import sys, ezdxf
from ezdxf.proxygraphic import ProxyGraphic
d = ezdxf.readfile(sys.argv[1])
for p in d.modelspace().query('ACAD_PROXY_ENTITY'):
    for v in ProxyGraphic(p.proxy_graphic, d).virtual_entities():
        t = v.dxftype()
        layer = v.dxf.layer if v.dxf.layer != '0' else p.dxf.layer
        if t == 'TEXT':
            print('TEXT %s %.6f %.6f %.6f %s' % (layer, v.dxf.insert.x, v.dxf.insert.y, v.dxf.height, v.dxf.text))
        elif t == 'POLYLINE':
            print('LWPOLYLINE %s' % layer + ''.join(' %.6f %.6f' % (q.dxf.location.x, q.dxf.location.y) for q in v.vertices))
        elif t == 'HATCH':
            print('HATCH %s' % layer + ''.join(' %.6f %.6f' % (q[0], q[1]) for q in v.paths[0].vertices))
        else:
            print(t + ' ' + layer)
)";
    // This test has no fixture and so no directory of its own; the script goes straight into the
    // temporary directory and is removed as soon as it has run.
    const std::string path = (std::filesystem::temp_directory_path() / "tv_proxy_summary.py").string();
    std::ofstream(path) << script;
    const std::vector<std::string> expected =
        dwgtest::CommandLines("/usr/bin/python3 '" + path + "' '" + file.string() + "'");
    std::filesystem::remove(path);
    OdError error;
    auto db = odReadDxfFile(file.string(), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    std::vector<std::unique_ptr<OdDbEntity>> pieces;
    int proxies = 0;
    for (const auto& e : db->getModelSpace().newIterator())
        if (e->kind() == OdDbKind::kProxyEntity) {
            ++proxies;
            std::string fault;
            // Pieces collect in one list over the loop, in the order of the drawing, as the script
            // prints them.
            EXPECT_TRUE(static_cast<const OdDbProxyEntity&>(*e).explode(*db, pieces, fault)) << fault;
        }
    // Were the proxy missed by both readers, two empty lists would compare equal; the count rules
    // that out.
    EXPECT_EQ(proxies, 1);
    EXPECT_EQ(PieceLines(pieces), expected);
}

using dwgtest::CircleGraphics;
using dwgtest::Hex;

// A drawing with a single proxy on layer P. The size in group 92 is passed apart from the bytes in
// group 310, so that a test can make the two disagree.
std::string ProxyDrawing(const std::vector<std::uint8_t>& graphics, std::int64_t declared) {
    const std::string hex = Hex(graphics);
    return "0\nSECTION\n2\nENTITIES\n0\nACAD_PROXY_"
           "ENTITY\n8\nP\n100\nAcDbEntity\n100\nAcDbProxyEntity\n90\n498\n92\n" +
           std::to_string(declared) + "\n310\n" + hex + "\n93\n0\n0\nENDSEC\n0\nEOF\n";
}

TEST_F(DxfReader, ProxyGraphicsExplodeOrAreRefusedWhereTheirSizesBreak) {
    // read and exploded tell at which stage a fault is caught. A declared size that does not match
    // the bytes refuses the whole file, while a bad command inside graphics of the right size lets
    // the file be read, and just explode fails.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> graphics;
        std::int64_t declared;  // -1: the graphics' own size
        bool read, exploded;
        std::size_t pieces;
    } cases[] = {
        {"a circle", CircleGraphics(64, 64), -1, true, true, 1},
        {"a circle seen from below", CircleGraphics(64, 64, -1), -1, true, true, 1},
        {"a command past the end", CircleGraphics(200, 64), -1, true, false, 0},
        {"a command cut short", CircleGraphics(40, 40), -1, true, false, 0},
        {"a command smaller than its head", CircleGraphics(4, 64), -1, true, false, 0},
        {"more bytes than declared", CircleGraphics(64, 64), 20, false, false, 0},
        {"fewer bytes than declared", CircleGraphics(64, 64), 100, false, false, 0},
        {"a size beyond reason", CircleGraphics(64, 64), 1LL << 40, false, false, 0},
    };
    for (const Case& c : cases) {
        // A case with -1 declares the true size; 20, 100 and 2 to the power 40 are passed on as
        // they are and must be refused, the last one for 64 bytes or so of content.
        const std::int64_t declared =
            c.declared >= 0 ? c.declared : static_cast<std::int64_t>(c.graphics.size());
        const std::string path = Write("proxy.dxf", ProxyDrawing(c.graphics, declared));
        OdError error;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        ASSERT_EQ(db != nullptr, c.read) << c.what << ": " << error.description;
        if (!db) {
            EXPECT_NE(error.description.find("proxy.dxf: line "), std::string::npos) << error.description;
            continue;
        }
        ASSERT_EQ(db->getModelSpace().newIterator().size(), 1u) << c.what;
        const auto& proxy = static_cast<const OdDbProxyEntity&>(*db->getModelSpace().newIterator()[0]);
        std::vector<std::unique_ptr<OdDbEntity>> pieces;
        std::string fault;
        EXPECT_EQ(proxy.explode(*db, pieces, fault), c.exploded) << c.what << ": " << fault;
        // A refused explode must leave the list empty, with no pieces from before the bad command.
        ASSERT_EQ(pieces.size(), c.pieces) << c.what;
        if (c.pieces == 1) {
            ASSERT_EQ(pieces[0]->kind(), OdDbKind::kCircle);
            const auto& circle = static_cast<const OdDbCircle&>(*pieces[0]);
            // In the world's plane, where its centre was given.
            EXPECT_DOUBLE_EQ(circle.center().x, 10) << c.what;
            // Holds for the circle seen from below too. Under DXF's rule for an entity's own axes
            // a normal of z -1 turns x around, so an x of 10 kept with that normal would stand at
            // -10 in the world. Both cases must end with x 10 and the normal upward.
            EXPECT_EQ(circle.normal().z, 1) << c.what;
            EXPECT_DOUBLE_EQ(circle.radius(), 5);
            EXPECT_EQ(circle.layer(), "P");
        }
    }
}

// Entities of other applications' classes (walls) kept under their own
// names, their graphics in their AcDbEntity part, their own parts carrying
// 92, 310 and 8 groups of their data, and a proxy whose data follows its
// graphics. Each explodes into the circles ezdxf reads of its graphics; a
// class of the kit's own that no kind reads stays a kind of its own.
TEST_F(DxfReader, GraphicsOfAnEntitysOwnPartExplodeAsEzdxfReadsThem) {
    ASSERT_TRUE(dwgtest::HaveEzdxf());
    const std::vector<std::uint8_t> circle = CircleGraphics(64, 64);
    // Begins with the size alone; the cases put group 92 or 160 in front, the two codes under
    // which the size of the graphics may come.
    const std::string graphics = std::to_string(circle.size()) + "\n310\n" + Hex(circle) + "\n";
    const std::string entity = "5\n2A\n100\nAcDbEntity\n8\nWALLS\n";
    // The walls' own part after AecDbWall repeats codes 92, 310 and 8 as bait. Taken for graphics,
    // a size of 7 over the four bytes of DEADBEEF would not match, and taken for the entity's
    // layer, X would replace WALLS. Codes therefore have to be read by the part they stand in.
    struct Case {
        const char* what;
        std::string text;
        const char* name;
        OdDbKind kind;
    } cases[] = {
        {"a wall with 64-bit size", "0\nAEC_WALL\n" + entity + "160\n" + graphics, "AEC_WALL",
         OdDbKind::kProxyEntity},
        {"walls with data of their own",
         "0\nAEC_WALL\n" + entity + "92\n" + graphics +
             "100\nAecDbWall\n92\n7\n310\nDEADBEEF\n8\nX\n0\nAEC_WALL\n" + entity + "92\n" + graphics +
             "100\nAecDbWall\n92\n7\n310\nDEADBEEF\n",
         "AEC_WALL", OdDbKind::kProxyEntity},
        // Since 2010 the entity data follows the graphics in the same part, its size in group 161.
        {"a proxy with its data after its graphics",
         "0\nACAD_PROXY_ENTITY\n" + entity + "100\nAcDbProxyEntity\n90\n498\n91\n500\n160\n" + graphics +
             "161\n64\n310\nDEADBEEF0BADF00D\n94\n0\n95\n50331673\n70\n0\n",
         "ACAD_PROXY_ENTITY", OdDbKind::kProxyEntity},
        {"a shape", "0\nSHAPE\n" + entity + "92\n" + graphics + "100\nAcDbShape\n10\n1\n20\n1\n30\n0\n2\nX\n",
         "SHAPE", OdDbKind::kOther},
    };
    const std::string script = (m_dir / "virtual.py").string();
    std::ofstream(script) << "import sys, ezdxf\nfrom ezdxf.proxygraphic import ProxyGraphic\n"
                             "d = ezdxf.readfile(sys.argv[1])\nfor e in d.modelspace():\n"
                             "    print(e.dxftype())\n"
                             "    if e.dxftype() != 'SHAPE':\n"
                             "        for v in ProxyGraphic(e.proxy_graphic, d).virtual_entities():\n"
                             "            print('%s %.6f %.6f %.6f' % (v.dxftype(), v.dxf.center.x, "
                             "v.dxf.center.y, v.dxf.radius))\n";
    for (const Case& c : cases) {
        const std::string path = Write("graphics.dxf",
                                       "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1027\n0\nENDSEC\n"
                                       "0\nSECTION\n2\nENTITIES\n" +
                                           c.text + "0\nENDSEC\n0\nEOF\n");
        OdError error;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << c.what << ": " << error.description;
        // Names and circles go into one list in turn, an entity's name followed by its circles,
        // just as the script prints them.
        std::vector<std::string> read;
        for (const auto& e : db->getModelSpace().newIterator()) {
            read.push_back(e->dxfName());
            EXPECT_EQ(e->kind(), c.kind) << c.what;
            EXPECT_EQ(e->dxfName(), c.name) << c.what;
            EXPECT_EQ(e->layer(), "WALLS") << c.what;
            // The script prints no graphics for a SHAPE either, so its name alone is compared.
            if (e->kind() != OdDbKind::kProxyEntity)
                continue;
            std::vector<std::unique_ptr<OdDbEntity>> pieces;
            std::string fault;
            ASSERT_TRUE(static_cast<const OdDbProxyEntity&>(*e).explode(*db, pieces, fault)) << c.what << fault;
            for (const auto& piece : pieces) {
                ASSERT_EQ(piece->kind(), OdDbKind::kCircle) << c.what;
                const auto& circle = static_cast<const OdDbCircle&>(*piece);
                char line[128];
                std::snprintf(line, sizeof line, "CIRCLE %.6f %.6f %.6f", circle.center().x, circle.center().y,
                              circle.radius());
                read.emplace_back(line);
            }
        }
        EXPECT_EQ(read, dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + path + "'")) << c.what;
    }
}

// A table is a reference of its block turned to its direction; the groups of
// its cells (colours, layers, texts, points) are not the reference's.
TEST_F(DxfReader, ATableIsAReferenceOfItsBlockTurnedToItsDirection) {
    // The codes 62, 8, 2 and 10 occur twice, first for the reference and then for a cell with
    // other values, so a reader that let the later ones win would give colour 5, layer CELLS,
    // block "cell" and x 99.
    const std::string path = Write(
        "table.dxf",
        "0\nSECTION\n2\nENTITIES\n0\nACAD_TABLE\n5\n4F2\n100\nAcDbEntity\n8\nTABLES\n62\n3\n"
        "100\nAcDbBlockReference\n2\n*T13\n10\n5\n20\n6\n30\n0\n100\nAcDbTable\n342\n29B\n343\n4F3\n"
        "11\n0\n21\n1\n31\n0\n90\n22\n91\n2\n92\n1\n62\n5\n8\nCELLS\n2\ncell\n10\n99\n20\n99\n50\n45\n"
        "0\nENDSEC\n0\nEOF\n");
    OdError error;
    auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    ASSERT_EQ(db->getModelSpace().newIterator().size(), 1u);
    const OdDbEntity& e = *db->getModelSpace().newIterator()[0];
    ASSERT_EQ(e.kind(), OdDbKind::kBlockReference);
    const auto& table = static_cast<const OdDbBlockReference&>(e);
    EXPECT_EQ(table.dxfName(), "ACAD_TABLE");
    // The drawing has no BLOCKS section, so the name is kept as written even though no such block
    // is defined.
    EXPECT_EQ(table.blockName(), "*T13");
    EXPECT_DOUBLE_EQ(table.position().x, 5);
    EXPECT_DOUBLE_EQ(table.position().y, 6);
    // The direction in groups 11 and 21 is (0, 1), which gives a quarter turn, about 1.5708
    // radians. The 45 in group 50 belongs to the cell and must not show up here.
    EXPECT_DOUBLE_EQ(table.rotation(), std::atan2(1.0, 0.0));
    EXPECT_EQ(table.layer(), "TABLES");
    EXPECT_EQ(table.colorIndex(), 3);
    // No scale is given in the file, so it must be 1 and not 0, which would shrink the table to
    // nothing.
    EXPECT_EQ(table.scaleFactors().x, 1);
}

}  // namespace

namespace {

// The graphics come the same out of hex digits (ASCII) and raw chunks (binary),
// and out of the layout of 2010 and later, where the entity data follows them.
TEST(ProxyGraphics, AsciiAndBinaryFilesCarryTheSameGraphics) {
    const auto corpus = std::filesystem::path(TV_SOURCE_DIR) / "fuzz/corpus/dxf_reader";
    std::vector<std::vector<std::string>> read;
    for (const char* name : {"proxy.dxf", "proxy_binary.dxf", "proxy_2010.dxf", "proxy_2010_binary.dxf"}) {
        OdError error;
        auto db = odReadDxfFile((corpus / name).string(), tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << name << ": " << error.description;
        ASSERT_EQ(db->getModelSpace().newIterator().size(), 1u) << name;
        const auto& proxy = static_cast<const OdDbProxyEntity&>(*db->getModelSpace().newIterator()[0]);
        std::vector<std::unique_ptr<OdDbEntity>> pieces;
        std::string fault;
        ASSERT_TRUE(proxy.explode(*db, pieces, fault)) << name << ": " << fault;
        ASSERT_EQ(pieces.size(), 3u) << name;
        EXPECT_EQ(pieces[0]->kind(), OdDbKind::kCircle);
        // The colour is checked for each file here because PieceLines leaves it out, and the
        // comparison below would not notice a difference.
        EXPECT_EQ(pieces[0]->colorIndex(), 3);
        EXPECT_EQ(pieces[1]->kind(), OdDbKind::kText);
        EXPECT_EQ(pieces[2]->kind(), OdDbKind::kHatch);
        read.push_back(PieceLines(pieces));
    }
    // Compares with the first file, so the index printed on failure tells which of the other three
    // differs.
    for (std::size_t i = 1; i < read.size(); ++i)
        EXPECT_EQ(read[i], read[0]) << i;
    // Agreement among the four files would not reveal a mistake made alike in all of them. This
    // fixes one piece to known values: position (1, 2), height 2.5 and the text AB.
    EXPECT_EQ(read[0][1], "TEXT P 1.000000 2.000000 2.500000 AB");
}

}  // namespace
