// A recovering read of a file whose structure is damaged (a section, table
// or block that lost its start or end, a value line lost before the next
// entity, a section no kind reads damaged) against ezdxf's reading of the
// sound file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "dwg_test_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_database.h"

namespace {

class DxfRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() / ("tv_dxf_recovery_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // The text with length bytes at `at` replaced by put, as a file: a strict
    // read refuses it, a recovering one reads it and tells the damage.
    std::unique_ptr<OdDbDatabase> ReadDamaged(const std::string& text, std::size_t at, std::size_t length,
                                              const std::string& put, const char* what,
                                              OdError& error) const {
        std::string damaged = text;
        damaged.replace(at, length, put);
        const std::string path = (m_dir / "damaged.dxf").string();
        std::ofstream(path, std::ios::binary) << damaged;
        EXPECT_FALSE(odReadDxfFile(path, tDxfReadMode::kStrict, error)) << what;
        auto db = odReadDxfFile(path, tDxfReadMode::kRecover, error);
        if (db) {
            EXPECT_EQ(error.code, OdError::kDamagedFile) << what;
        }
        return db;
    }
    std::filesystem::path m_dir;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The position of the first text after `from`, npos when absent.
std::size_t After(const std::string& text, std::size_t from, const std::string& what) {
    return from == std::string::npos ? from : text.find(what, from);
}

TEST_F(DxfRecovery, AStructureDamagedKeepsEverySoundEntityEzdxfReads) {
    ASSERT_TRUE(dwgtest::HaveEzdxf());
    const std::string sound = (m_dir / "sound.dxf").string(), script = (m_dir / "sound.py").string();
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.new('R2000')
for name in ('WALLS', 'ROADS', 'KERBS'):
    doc.layers.add(name)
a = {'layer': 'ROADS'}
b = doc.blocks.new('B')
b.add_circle((0, 0), 1, dxfattribs=a)
b.add_line((0, 0), (1, 2), dxfattribs=a)
c = doc.blocks.new('C')
c.add_line((0, 0), (3, 3), dxfattribs=a)
msp = doc.modelspace()
msp.add_line((0, 0), (5, 5), dxfattribs=a)
msp.add_circle((7, 7), 2, dxfattribs=a)
msp.add_text('amid', dxfattribs=a)
msp.add_blockref('B', (3, 3), dxfattribs=a)
msp.add_blockref('C', (8, 8), dxfattribs=a)
doc.saveas(sys.argv[1])
d = ezdxf.readfile(sys.argv[1])
for name in ('*Model_Space', 'B', 'C'):
    for e in d.blocks.get(name):
        print(name, e.dxftype(), e.dxf.handle)
print('layers', ' '.join(sorted(l.dxf.name for l in d.layers)))
)";
    const std::vector<std::string> ezdxf =
        dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + sound + "'");
    ASSERT_EQ(ezdxf.size(), 9u);
    const std::string text = Slurp(sound);
    const std::size_t blocks = text.find("\nBLOCKS\n"), entities = text.find("\nENTITIES\n");
    const std::size_t classes = text.find("\nCLASSES\n");
    const std::size_t layerTable = After(text, text.find("\nTABLES\n"), "\n  2\nLAYER\n");
    const std::size_t blockB = After(text, blocks, "\n  2\nB\n");
    // The line end before the text's "  0".
    const std::size_t textStart = After(text, entities, "\n  0\nTEXT\n");
    struct Case {
        const char* what;
        std::size_t at;      // where the damage is
        std::size_t length;  // the bytes taken out there
        const char* put;     // and put in their place
        const char* lost;    // the owner and DXF name of the entity the damage spoils, if any
    } cases[] = {
        {"the header without its ENDSEC", text.find("  0\nENDSEC\n"), 11, "", ""},
        {"a table's head whose count is no number", After(text, layerTable, "\n 70\n") + 5, 1, "x", ""},
        {"a table without its ENDTAB", After(text, layerTable, "\n  0\nENDTAB\n") + 1, 11, "", ""},
        // The block's own groups end at the value line lost, before its name.
        {"a block whose name was lost", text.rfind("\n  8\n0\n", blockB) + 5, 2, "", ""},
        {"a block whose end lost a line", After(text, After(text, blockB, "\nENDBLK\n"), "\n  8\n") + 1, 4,
         "", ""},
        // The circle's last value line lost: the next entity's code "0" becomes its value.
        {"an entity's last value line lost", text.rfind('\n', textStart - 1) + 1,
         textStart - text.rfind('\n', textStart - 1), "", "*Model_Space CIRCLE "},
        // Sections no kind here reads, and the starts of sections.
        {"the classes with a value no number", After(text, classes, "\n 90\n") + 5, 1, "x", ""},
        {"the classes without their ENDSEC", After(text, classes, "\n  0\nENDSEC\n") + 1, 11, "", ""},
        {"the tables' section without its name's code", text.find("  2\nTABLES\n"), 4, "", ""},
        {"the entities' section without its name", entities + 1, 9, "", ""},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.at, text.size()) << c.what;
        OdError error;
        const auto db = ReadDamaged(text, c.at, c.length, c.put, c.what, error);
        ASSERT_TRUE(db) << c.what;
        std::vector<std::string> expected, read;
        for (const std::string& line : ezdxf)
            if (line.rfind("layers ", 0) != 0 && (*c.lost == '\0' || line.rfind(c.lost, 0) != 0))
                expected.push_back(line);
        for (const char* owner : {"*Model_Space", "B", "C"})
            if (const OdDbBlockTableRecord* block = db->findBlock(owner))
                for (const auto& e : block->newIterator())
                    read.push_back(std::string(owner) + " " + e->dxfName() + " " + e->handle());
        EXPECT_EQ(read, expected) << c.what << ": " << error.description;
        std::vector<std::string> layers;
        for (const auto& layer : db->getLayerTable())
            layers.push_back(layer.getName());
        std::sort(layers.begin(), layers.end());
        std::string names = "layers";
        for (const std::string& name : layers)
            names += " " + name;
        EXPECT_EQ(names, ezdxf.back()) << c.what;
    }
}

}  // namespace

namespace {

// A fault in a header variable loses that variable only: the reading takes
// up again at the next one, so the code page, current layer,
// measurement and point display after it are those ezdxf reads of the sound
// file, ASCII and binary.
TEST_F(DxfRecovery, AHeaderVariableDamagedLosesOnlyItself) {
    ASSERT_TRUE(dwgtest::HaveEzdxf());
    const std::string sound = (m_dir / "header.dxf").string(),
                      binary = (m_dir / "header_binary.dxf").string();
    const std::string script = (m_dir / "header.py").string();
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.new('R2000')
doc.encoding = 'cp1251'
doc.layers.add('WALLS')
doc.header['$CLAYER'] = 'WALLS'
doc.header['$MEASUREMENT'] = 1
doc.header['$PDMODE'] = 34
doc.header['$PDSIZE'] = 2.5
doc.modelspace().add_line((0, 0), (1, 1))
doc.saveas(sys.argv[1])
doc.saveas(sys.argv[2], fmt='bin')
h = ezdxf.readfile(sys.argv[1]).header
print(h['$DWGCODEPAGE'], h['$CLAYER'], h['$MEASUREMENT'], h['$PDMODE'], '%g' % h['$PDSIZE'])
)";
    const std::vector<std::string> ezdxf =
        dwgtest::CommandLines("/usr/bin/python3 '" + script + "' '" + sound + "' '" + binary + "'");
    ASSERT_EQ(ezdxf.size(), 1u);
    ASSERT_EQ(ezdxf[0], "ANSI_1251 WALLS 1 34 2.5");
    const std::string ascii = Slurp(sound), bin = Slurp(binary);
    const std::size_t maintenance = ascii.find("$ACADMAINTVER\n 70\n"), insertion = ascii.find("$INSBASE\n");
    // In the binary file the maintenance version's group 70 gets code 85, which the format does not know.
    const std::size_t binaryCode = bin.find(std::string("$ACADMAINTVER\0", 14)) + 14;
    struct Case {
        const char* what;
        const std::string* text;
        std::size_t at, length;
        std::string put;
    } cases[] = {
        {"a value no number", &ascii, maintenance + 18, 1, "x"},
        {"a line lost", &ascii, After(ascii, insertion, "\n 20\n") + 1, 4, ""},
        {"an unknown code in a binary file", &bin, binaryCode, 2, std::string("\x55\x00", 2)},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.at, c.text->size()) << c.what;
        OdError error;
        const auto db = ReadDamaged(*c.text, c.at, c.length, c.put, c.what, error);
        ASSERT_TRUE(db) << c.what;
        char read[256];
        std::snprintf(read, sizeof read, "%s %s %d %d %g", db->codePage().c_str(), db->getCLAYER().c_str(),
                      db->getMEASUREMENT(), db->getPDMODE(), db->getPDSIZE());
        EXPECT_EQ(read, ezdxf[0]) << c.what << ": " << error.description;
        EXPECT_EQ(db->getModelSpace().newIterator().size(), 1u) << c.what;
    }
}

}  // namespace
