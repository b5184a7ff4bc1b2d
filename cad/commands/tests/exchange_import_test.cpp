// DWG and DXF import into a drawing: the sample drawings against what an
// independent reader (ezdxf) finds in them, damaged files refused with the
// file and the line and the recovery question, and the entity conversion's
// points, texts and polylines.
#include <fstream>
#include <map>
#include <set>

#include "cad/base/name_correction.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/exchange/dwg_services.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "dwg_test_support.h"
#include "exchange_fixture.h"
#include "platform/ui/modal_answers.h"
#include "../../../testing/missing_tools.h"

namespace {

using dwgtest::Samples;

class DwgImport : public ExchangeTest {
protected:
    // Imports a file into a fresh drawing; the driver's result.
    int Import(const std::string& path) {
        uiQueueAnswer(IDNO);  // no recovery
        const int result = cadImportDwg(Engine(), path, 1);
        uiClearAnswers();
        return result;
    }
    std::set<std::string> Layers() {
        std::set<std::string> names;
        for (const tLayerDef& def : Engine().GetLayerTable().layers)
            names.insert(def.GetName());
        return names;
    }
    std::set<std::string> Blocks() {
        std::set<std::string> names;
        StyleListbyHandle& blocks = Drawing().GetBlocks();
        for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
            names.insert(blocks.GetName(i));
        return names;
    }
};

// The kinds of entity the import converts into drawing elements.
bool Converted(const std::string& type) {
    static const std::set<std::string> kinds = {
        "POINT",    "LINE",   "XLINE",  "RAY",   "CIRCLE", "ARC",       "ELLIPSE",   "LWPOLYLINE",
        "POLYLINE", "SPLINE", "TEXT",   "MTEXT", "ATTDEF", "ATTRIB",    "SOLID",     "TRACE",
        "3DFACE",   "LEADER", "INSERT", "HATCH", "MLINE",  "DIMENSION", "TOLERANCE", "ACAD_PROXY_ENTITY",
        "ACAD_TABLE"};
    return kinds.count(type) != 0;
}

TEST_F(DwgImport, SampleDrawingsImportWithTheLayersBlocksAndEntitiesTheIndependentReaderFinds) {
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    const auto files = dwgtest::SampleFiles(".dxf");
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        m_engine.reset();
        ASSERT_EQ(Import(file.string()), 1) << name;
        int blocks = 0;
        std::map<std::string, int> expected;
        const std::set<std::string> layers = Layers(), made = Blocks();
        for (const std::string& line : dwgtest::EzdxfSummary(file)) {
            std::istringstream in(line);
            std::string what, value;
            in >> what >> std::ws;
            if (what == "entities") {
                int n = 0;
                in >> value >> n;
                if (Converted(value))
                    expected[value] = n;
            } else {
                std::getline(in, value);
                if (what == "layer") {
                    std::string corrected = value.size() > 30 ? value.substr(value.size() - 30) : value;
                    cadCorrectName(corrected, true);
                    EXPECT_EQ(layers.count(corrected), 1u) << name << ": layer " << value;
                } else if (what == "block" && value.rfind("*MODEL_SPACE", 0) != 0 &&
                           value.rfind("*PAPER_SPACE", 0) != 0) {
                    ++blocks;
                }
            }
        }
        EXPECT_EQ(static_cast<int>(made.size()), blocks) << name;
        EXPECT_EQ(cadDwgImportState().imported, expected) << name;
        EXPECT_GE(ObjectsWithElements(Engine()), static_cast<int>(expected.size())) << name;
    }
    EXPECT_FALSE(files.empty());
}

// The DWG samples with a DXF twin: through the helper they import the
// entities the twin holds, for the kinds the helper reads.
TEST_F(DwgImport, SampleDwgDrawingsImportTheEntitiesOfTheirDxfTwins) {
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveHelper()) << "the DWG helper's node package is missing: run scripts/setup.sh";
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    for (const auto& [dwg, dxf] : dwgtest::SampleTwins()) {
        m_engine.reset();
        ASSERT_EQ(Import(dwg.string()), 1) << dwg;
        std::map<std::string, int> expected, made;
        for (const std::string& line : dwgtest::EzdxfSummary(dxf)) {
            std::istringstream in(line);
            std::string what, kind;
            int n = 0;
            in >> what >> kind >> n;
            if (what == "entities" && Converted(kind) && dwgtest::HelperReads(line) &&
                !dwgtest::KnownLoss(dwg, line))
                expected[kind] = n;
        }
        for (const auto& [kind, n] : cadDwgImportState().imported)
            if (dwgtest::HelperReads("entities " + kind) &&
                !dwgtest::KnownLoss(dwg, "entities " + kind + " "))
                made[kind] = n;
        EXPECT_EQ(made, expected) << dwg;
    }
}

// The proxy entity of the R14 sample is drawn from its graphics: its two
// texts where ezdxf's reading of the graphics puts them.
TEST_F(DwgImport, AProxyEntityIsDrawnFromItsGraphics) {
    const std::string path = (Samples() / "example_r14.dxf").string();
    if (!std::filesystem::exists(path))
        TV_SKIP_MISSING() << "no sample " << path;
    ASSERT_EQ(Import(path), 1);
    std::vector<std::pair<double, double>> found;
    tPatternWalk walk;
    walk.data = &found;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecText &&
                    std::strcmp(reinterpret_cast<const char*>(e + TextLayout::kText), "xx") == 0)
                    static_cast<std::vector<std::pair<double, double>>*>(w->data)->emplace_back(
                        cadGet<double>(e, TextLayout::kX), cadGet<double>(e, TextLayout::kY));
                return true;
            });
        },
        &walk);
    int atProxy = 0;
    for (auto [x, y] : found) {
        Engine().DrawingToWorld(x, y);
        for (const double expectedY : {605.2183823688756, 598.551715702209})
            atProxy += std::fabs(x + 2237.1284406528) < 1e-6 && std::fabs(y - expectedY) < 1e-6;
    }
    EXPECT_EQ(atProxy, 2);
}

// The kit's reader drives the services' meter while an import reads its file.
TEST_F(DwgImport, TheKitsReaderStepsTheServicesMeterWhileTheImportReads) {
    const std::string path = (Samples() / "example_2000.dxf").string();
    if (!std::filesystem::exists(path))
        TV_SKIP_MISSING() << "no sample " << path;
    DWGServices& services = DWGServices::Get();
    services.setLimit(7);
    ASSERT_EQ(Import(path), 1);
    EXPECT_EQ(services.Limit(), 100);
    EXPECT_EQ(services.Count(), 100);
}

TEST_F(DwgImport, LoadingADxfNameImportsIt) {
    const std::string path = (Samples() / "sample_2000.dxf").string();
    if (!std::filesystem::exists(path))
        TV_SKIP_MISSING() << "no sample " << path;
    tDrgLoadRequest request;
    request.path = path;
    request.newDrawing = 1;
    EXPECT_EQ(cadLoadDrawing(Engine(), request), 1);
    EXPECT_EQ(cadDwgImportState().imported["LINE"], 3);
    EXPECT_EQ(Engine().GetDrawingName(), "sample_2000.dxf");
}

// A drawing cut inside its entities: the recovery question names the file
// and the line; No imports nothing more, Yes keeps what came before the cut.
TEST_F(DwgImport, DamagedFileAsksForRecoveryNamingTheFileAndLine) {
    const std::string text =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nWALLS\n70\n0\n62\n3\n6\nCONTINUOUS\n0\n"
        "ENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWALLS\n10\n0\n20\n0\n11\n10\n21\n0\n0\n"
        "LINE\n8\nWALLS\n10\n0\n20\n0\n11\n";
    const std::string path = PathOf("cut.dxf");
    { std::ofstream(path) << text; }
    uiQueueAnswer(IDNO);
    EXPECT_EQ(cadImportDwg(Engine(), path, 1), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Error importing AutoCAD drawing");
    EXPECT_NE(uiModalRecords()[0].text.find(path + ": line "), std::string::npos) << uiModalRecords()[0].text;
    EXPECT_EQ(ObjectsWithElements(Engine()), 0);
    uiClearAnswers();

    uiQueueAnswer(IDYES);
    EXPECT_EQ(cadImportDwg(Engine(), path, 1), 1);
    EXPECT_EQ(cadDwgImportState().imported, (std::map<std::string, int>{{"LINE", 1}}));
    EXPECT_EQ(Layers().count("WALLS"), 1u);
    uiClearAnswers();
}

// Recovery of a drawing with one damaged line amid its entities imports
// every other entity ezdxf reads of it, not only those before the fault.
TEST_F(DwgImport, RecoveryImportsEverySoundEntity) {
    const std::string sound = Write("sound", R"(for i in range(6):
    msp.add_line((i, 0), (i, 5))
msp.add_circle((3, 3), 1)
msp.add_text('after'))");
    std::string text;
    {
        std::ifstream in(sound, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The third line's start: no number.
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i)
        at = text.find("\nLINE\n", at + 1);
    at = text.find("\n 10\n", at);
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 5, text.find('\n', at + 5) - (at + 5), "x");
    const std::string path = PathOf("damaged.dxf");
    { std::ofstream(path, std::ios::binary) << text; }
    std::map<std::string, int> expected;
    for (const std::string& type : dwgtest::CommandLines(
             "/usr/bin/python3 -c \"import sys, ezdxf\nfor e in ezdxf.readfile(sys.argv[1]).modelspace(): "
             "print(e.dxftype())\" '" +
             sound + "'"))
        ++expected[type];
    ASSERT_EQ(expected["LINE"], 6);
    --expected["LINE"];
    uiQueueAnswer(IDYES);
    EXPECT_EQ(cadImportDwg(Engine(), path, 1), 1);
    EXPECT_EQ(cadDwgImportState().imported, expected);
    uiClearAnswers();
}

TEST_F(DwgImport, AFileThatCannotBeReadIsRefusedAfterTheRecoveryFails) {
    uiQueueAnswer(IDYES);
    EXPECT_EQ(cadImportDwg(Engine(), PathOf("missing.dxf"), 1), 0);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_NE(uiModalRecords()[0].text.find("missing.dxf"), std::string::npos);
    EXPECT_EQ(uiModalRecords()[1].text, "File recovery failed. Aborting load!");
    uiClearAnswers();
}

// ezdxf's count of model-space inserts by upper-cased block name.
std::map<std::string, int> EzdxfInserts(const std::filesystem::path& file) {
    std::map<std::string, int> counts;
    const std::string script =
        "import sys, ezdxf\n"
        "for e in ezdxf.readfile(sys.argv[1]).modelspace().query('INSERT'): print(e.dxf.name.upper())";
    for (const std::string& name :
         dwgtest::CommandLines("/usr/bin/python3 -c \"" + script + "\" '" + file.string() + "' 2>/dev/null"))
        ++counts[name];
    return counts;
}

// Each sample in turn into one drawing through the wizard, whose rescale
// draws the drawing's inserts: they find their blocks throughout, the
// file's inserts of a block named like one of the drawing's (BLOKO and
// bloko) join it, and the named blocks' inserts add up to ezdxf's.
TEST_F(DwgImport, SamplesImportedOneAfterAnotherKeepEveryInsertOnItsBlock) {
    if (!std::filesystem::exists(Samples()))
        TV_SKIP_MISSING() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    cadSystemSettings().EnableDwgWizard = 1;
    std::map<std::string, int> expected;
    for (const char* name : {"example_r12.dxf", "sample_2000.dxf", "example_2000.dxf"}) {
        for (const auto& [block, n] : EzdxfInserts(Samples() / name))
            if (block[0] != '*')
                expected[block] += n;
        uiClearAnswers();
        uiQueueAnswer(ID_WIZFINISH, "press 12324");  // Next, then Finish
        uiQueueAnswer(IDOK);                         // the closing report
        ASSERT_EQ(cadImportDwg(Engine(), (Samples() / name).string(), 0), 1) << name;
        for (const tNotice& notice : cadPendingNotices())
            ADD_FAILURE() << name << ": " << notice.text;
        cadPendingNotices().clear();
        StyleListbyHandle& blocks = Drawing().GetBlocks();
        std::map<std::string, int> made;
        ForEachElement([&](std::uint8_t* e) {
            if (cadRecordType(e) != kRecBlockInsert)
                return;
            const std::int32_t at = blocks.IndexOfHandle(cadGet<std::int16_t>(e, InsertLayout::kBlockKey));
            ASSERT_GE(at, 0) << name << ": an insert names no block";
            if (blocks.GetName(at)[0] != '*')
                ++made[dwgtest::Upper(blocks.GetName(at))];
        });
        EXPECT_EQ(made, expected) << "after " << name;
    }
}

}  // namespace

namespace {

// Entities on layers the layer table lacks (a file of entities alone, as R12
// allows, or a table without them) or spells in another case come on those
// layers, as ezdxf reads them, with no message for each entity.
TEST_F(DwgImport, EntitiesOnLayersTheTableLacksOrSpellsOtherwiseKeepTheirLayers) {
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    const std::string alone = PathOf("entities_alone.dxf");
    std::ofstream(alone, std::ios::binary) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWALLS\n10\n0\n20\n0\n11\n"
                                              "1\n21\n1\n0\nLINE\n8\nWALLS\n10\n0\n"
                                              "20\n0\n11\n2\n21\n1\n0\nCIRCLE\n8\nROADS\n10\n0\n20\n0\n40\n1"
                                              "\n0\nPOINT\n8\n0\n10\n5\n20\n5\n0\nENDSEC\n"
                                              "0\nEOF\n";
    const std::string spelt = Write("layers_spelt", R"(doc.layers.add('WALLS')
msp.add_line((0, 0), (1, 1), dxfattribs={'layer': 'walls'})
msp.add_line((0, 0), (2, 1), dxfattribs={'layer': 'WALLS'})
msp.add_circle((0, 0), 1, dxfattribs={'layer': 'Kerbs'}))");
    for (const std::string& path : {alone, spelt}) {
        m_engine.reset();
        uiClearAnswers();
        ASSERT_EQ(cadImportDwg(Engine(), path, 1), 1) << path;
        EXPECT_TRUE(uiModalRecords().empty()) << path << ": " << uiModalRecords().front().text;
        std::map<std::string, int> expected, read;
        for (const std::string& layer :
             dwgtest::CommandLines("/usr/bin/python3 -c \"import ezdxf\nfor e in ezdxf.readfile('" + path +
                                   "').modelspace(): print(e.dxf.layer.upper())\""))
            ++expected[layer];
        const tLayerTable& layers = Engine().GetLayerTable();
        tPatternWalk walk;
        walk.data = &read;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                // The objects the entities made, each holding its element.
                int elements = 0;
                cadForEachElement(w->object, [&](std::uint8_t*) { return ++elements > 0; });
                if (elements > 0)
                    ++(*static_cast<std::map<std::string, int>*>(
                        w->data))[std::to_string(tPatternHeader(w->object).GetLayer())];
            },
            &walk);
        std::map<std::string, int> named;
        for (const auto& [index, n] : read)
            named[layers.layers.at(static_cast<std::size_t>(std::stoi(index))).GetName()] += n;
        EXPECT_EQ(named, expected) << path;
    }
}

}  // namespace
