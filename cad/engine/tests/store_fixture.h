#pragma once
// A drawing store in a temporary folder of its own, and helpers that build
// elements through the engine as the drawing commands do.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_stream.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "drawing_builders.h"
#include "platform/ui/modal_answers.h"

class StoreTest : public ::testing::Test {
public:
    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("cad_store_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(m_folder);
        cadDeleteTempFiles();
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = m_folder.string();
        cadVmemSettings().memoryLimit = 32.0;
        cadMaxPatternSize = kDefaultMaxPatternSize;
        cadKeepSpace = 2;
        cadTempFileCounter = 0;
        cadSingleEntityMark = 0;
        cadTransformMode = kTransformNormal;
        cadDimensionUpdate = kDimensionUpdateNormal;
        cadSetDefaultParentName("A");
        cadSystemSettings() = tSystemSettings();
        // As a new drawing of the program: nothing an earlier test added is left in them.
        tDrawingDocument::ResetLibraryPrototypes();
        uiClearAnswers();
        cadPendingNotices().clear();
    }
    void TearDown() override {
        m_engine.reset();
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
        cadMaxPatternSize = kDefaultMaxPatternSize;
        // Paths a test set lead into its folder, gone now: the next test starts without them.
        cadForgetAllPaths();
    }

    tCadEngine& Engine() {
        if (!m_engine)
            m_engine = std::make_unique<tCadEngine>();
        return *m_engine;
    }
    tVirtualDrawing& Drawing() { return Engine().GetVirtualDrawing(); }

    // The texts the store reported and nobody showed yet, one per line.
    static std::string Reported() {
        std::string all;
        for (const tNotice& notice : cadPendingNotices())
            all += notice.text + "\n";
        return all;
    }

    // The builders of drawing_builders.h on this test's engine.
    std::vector<std::uint8_t> FromPrototype(int type, std::int32_t length = 0) {
        return cadbuild::FromPrototype(Engine(), type, length);
    }
    std::uint8_t* AddLine(double x1, double y1, double x2, double y2) {
        return cadbuild::AddLine(Engine(), x1, y1, x2, y2);
    }
    std::uint8_t* AddText(double x, double y, const std::string& text) {
        return cadbuild::AddText(Engine(), x, y, text);
    }
    std::uint8_t* AddArc(double cx, double cy, double r, double a0, double a1) {
        return cadbuild::AddArc(Engine(), cx, cy, r, a0, a1);
    }
    std::uint8_t* AddPolyline(const std::vector<std::pair<double, double>>& points) {
        return cadbuild::AddPolyline(Engine(), points);
    }
    // Three layers beside layer 0: "OTHER" open, "HIDDEN" not shown, "LOCKED" locked; their numbers.
    std::tuple<int, int, int> AddOtherHiddenLockedLayers() {
        tLayerTable& layers = Engine().GetLayerTable();
        const int other = layers.Add("OTHER"), hidden = layers.Add("HIDDEN"), locked = layers.Add("LOCKED");
        layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
        layers.layers[static_cast<std::size_t>(locked)].SetLock(1);
        return {other, hidden, locked};
    }

    std::filesystem::path m_folder;
    std::unique_ptr<tCadEngine> m_engine;
};

// The objects of every virtual drawing and the current object, in walk order.
struct WalkLog {
    std::vector<std::int32_t> sequences;
    std::vector<std::string> names;
};

inline void LogObject(tPatternWalk* walk) {
    auto* log = static_cast<WalkLog*>(walk->data);
    tPatternHeader h(walk->object);
    log->sequences.push_back(h.GetSequence());
    log->names.push_back(h.GetName());
}
