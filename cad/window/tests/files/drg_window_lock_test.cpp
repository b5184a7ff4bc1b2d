// A drawing this machine has locked is not opened in a second window of the
// process.
#include "cad/file/drg_load.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/element_records.h"
#include "cad/input/cad_view.h"
#include "window_fixture.h"

namespace {

// Loads one stored drawing into windows of the same process and follows its lock file: it appears
// with the load, blocks a second load, and goes when the owning window drops the path or is
// destroyed. StoredDrawing supplies the file from an engine of its own, and Messages gathers what
// the user was told.
class DrgWindowTest : public WindowTest {
public:
    std::string StoredDrawing(const char* name) {
        tCadEngine source;
        source.GetVirtualDrawing().addpat("A");
        // The line is a copy of the prototype, so moving its end to x = 10 leaves the prototype as
        // it was.
        std::vector<std::uint8_t> line(source.GetPrototype(kRecLine),
                                       source.GetPrototype(kRecLine) + kLineLength);
        cadPut(line.data(), LineLayout::kX2, 10.0);
        source.AddRecord(line.data());
        const std::string path = (m_folder / name).string();
        EXPECT_EQ(cadStoreDrawing(source, path, 0, 0, 0), 0);
        return path;
    }
    static std::string Messages() {
        std::string all;
        for (const ModalRecord& r : uiModalRecords())
            all += r.text + "\n";
        return all;
    }
};

TEST_F(DrgWindowTest, OwnLockedDrawingIsNotLoadedTwice) {
    const std::string path = StoredDrawing("plan.drg");
    tDrgLoadRequest request{path};
    ASSERT_EQ(cadLoadDrawing(Window().Engine(), request), 1);
    EXPECT_TRUE(std::filesystem::exists(cadLockPath(path)));
    // Asked on behalf of an engine that has not loaded the drawing, since the question is whether
    // another one has.
    EXPECT_TRUE(cadIsLoadedElsewhere(*std::make_unique<tCadEngine>(), path));

    CCadWindow second(nullptr);
    ASSERT_TRUE(second.CreateView(400, 300));
    EXPECT_EQ(cadViewOf(second.Engine()), &second);
    EXPECT_EQ(cadLoadDrawing(second.Engine(), request), -1);
    EXPECT_NE(Messages().find("is already loaded.\nYou cannot load the same drawing twice"),
              std::string::npos);

    // Once the first window lets the drawing go, the own lock no longer stops it.
    Window().Engine().SetDrawingPath("");
    EXPECT_EQ(cadLoadDrawing(second.Engine(), request), 1);
}

TEST_F(DrgWindowTest, AWindowThatGoesTakesItsDrawingsLockWithIt) {
    const std::string path = StoredDrawing("site.drg");
    {
        CCadWindow window(nullptr);
        ASSERT_TRUE(window.CreateView(400, 300));
        tDrgLoadRequest request{path};
        ASSERT_EQ(cadLoadDrawing(window.Engine(), request), 1);
        ASSERT_TRUE(std::filesystem::exists(cadLockPath(path)));
    }
    // The window was destroyed at the end of the block above, and its lock file must have gone
    // with it.
    EXPECT_FALSE(std::filesystem::exists(cadLockPath(path)));
}

}  // namespace
