#pragma once
// Drawings for the DRG file tests: every element type, layers, nested blocks
// and inserts, stored and loaded through the real file code.

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/drg_writer.h"
#include "store_fixture.h"

class DrgTest : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        cadStoreClock = cadbuild::FixedClock;
        cadResetStoreTimes();
        // The library's paths (the lock file names their login) in the test's folder.
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        uiClearAnswers();
    }

    std::unique_ptr<tCadEngine> FreshEngine() { return std::make_unique<tCadEngine>(); }
    // A drawing to merge into: one block "KEEP" and one object "MINE" holding a line.
    static std::unique_ptr<tCadEngine> MergeTarget() {
        auto target = std::make_unique<tCadEngine>();
        AddBlock(*target, "KEEP", 0, -1);
        target->GetVirtualDrawing().addpat("MINE");
        const std::uint8_t* line = target->GetPrototype(kRecLine);
        std::vector<std::uint8_t> record(line, line + cadRecordLength(line));
        target->AddRecord(record.data());
        target->GetVirtualDrawing().addpat("_");
        return target;
    }
    // The line elements of a drawing, as x1, y1, x2, y2.
    static std::vector<std::array<double, 4>> LinesOf(tCadEngine& engine) {
        std::vector<std::array<double, 4>> lines;
        tPatternWalk walk;
        walk.data = &lines;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecLine)
                        static_cast<std::vector<std::array<double, 4>>*>(w->data)->push_back(
                            {cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                             cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)});
                    return true;
                });
            },
            &walk);
        return lines;
    }
    static int ObjectsWithElements(tCadEngine& engine) {
        int count = 0;
        tPatternWalk walk;
        walk.data = &count;
        engine.ForEachPattern(
            [](tPatternWalk* w) { *static_cast<int*>(w->data) += tPatternHeader(w->object).HasElements(); },
            &walk);
        return count;
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    // A drawing of one object "PART" holding a line, stored as part.drg: its path.
    std::string StoredPart() {
        auto source = FreshEngine();
        source->GetVirtualDrawing().addpat("PART");
        auto line = FromPrototype(kRecLine);
        source->AddRecord(line.data());
        source->GetVirtualDrawing().addpat("_");
        const std::string path = PathOf("part.drg");
        EXPECT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);
        return path;
    }

    static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A block of the given name holding one object with a line and, when
    // inner is not -1, an insert of the block with key inner (named LEVEL<inner>
    // unless innerName says otherwise).
    static std::int32_t AddBlock(tCadEngine& engine, const char* name, std::int32_t key, std::int32_t inner,
                                 const char* innerName = nullptr) {
        EXPECT_TRUE(cadbuild::AddBlock(engine, name, key, inner, innerName));
        return key;
    }

    static std::vector<std::uint8_t> MakeInsert(tCadEngine& engine, int key, const char* name) {
        return cadbuild::MakeInsert(engine, key, name);
    }

    // Every insert of the drawing and of its blocks.
    template <class F>
    static void ForEachInsert(tCadEngine& engine, F&& f) {
        cadForEachInsert(engine, f);
    }

    // The messages of the boxes shown since the last clear.
    static std::string Messages() {
        std::string all;
        for (const ModalRecord& r : uiModalRecords())
            all += r.text + "\n";
        return all;
    }

    // Layers, one object per element type, six nested blocks and inserts.
    void BuildRichDrawing() {
        tCadEngine& engine = Engine();
        // Every load marks the background as an RGB value; so does this drawing.
        std::uint8_t* display = engine.GetDrawingState().GetViewDefaults();
        cadPut(display, ViewSettingsLayout::kBackground,
               cadGet<std::uint32_t>(display, ViewSettingsLayout::kBackground) | (1u << 28));
        engine.GetLayerTable().Add("WALLS");
        engine.GetLayerTable().Add("ROADS");
        engine.GetVirtualDrawing().addpat("FIRST");
        AddLine(0, 0, 100, 50);
        AddArc(10, 10, 5, 0, 1.5);
        AddText(3, 4, "HELLO");
        AddPolyline({{0, 0}, {10, 0}, {10, 10}});
        for (int type : {kRecMarker, kRecDataItem, kRecArrow, kRecPoint, kRecExtrusion, kRecFacet3D,
                         kRecLine3D, kRecLinearDim, kRecAngularDim, kRecRadialDim}) {
            std::vector<std::uint8_t> record = FromPrototype(type);
            Engine().AddRecord(record.data());
        }
        engine.GetVirtualDrawing().addpat("SECOND");
        for (int level = 0; level < 6; ++level)
            AddBlock(engine, ("LEVEL" + std::to_string(level)).c_str(), level, level - 1);
        auto insert = MakeInsert(engine, 5, "LEVEL5");
        engine.AddRecord(insert.data());
        engine.GetVirtualDrawing().addpat("THIRD");
    }
};
