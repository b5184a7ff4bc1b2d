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
#include <vector>

#include "cad/base/notices.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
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
        uiClearAnswers();
        cadPendingNotices().clear();
    }
    void TearDown() override {
        m_engine.reset();
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
        cadMaxPatternSize = kDefaultMaxPatternSize;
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

    // A copy of the type's prototype, of the given length (its own when 0).
    std::vector<std::uint8_t> FromPrototype(int type, std::int32_t length = 0) {
        std::uint8_t* proto = Engine().GetPrototype(type);
        std::int32_t own = cadRecordLength(proto);
        std::vector<std::uint8_t> record(proto, proto + own);
        if (length) {
            record.resize(static_cast<std::size_t>(length), 0);
            cadPut(record.data(), 0, length);
        }
        return record;
    }
    std::uint8_t* AddLine(double x1, double y1, double x2, double y2) {
        auto r = FromPrototype(kRecLine);
        cadPut(r.data(), LineLayout::kX1, x1);
        cadPut(r.data(), LineLayout::kY1, y1);
        cadPut(r.data(), LineLayout::kX2, x2);
        cadPut(r.data(), LineLayout::kY2, y2);
        cadPut(r.data(), LineLayout::kPen, std::int32_t(1));
        return Engine().AddRecord(r.data());
    }
    std::uint8_t* AddText(double x, double y, const std::string& text) {
        auto r =
            FromPrototype(kRecText, cadTextRecordLength(kRecText, static_cast<std::int32_t>(text.size())));
        cadPut(r.data(), TextLayout::kX, x);
        cadPut(r.data(), TextLayout::kY, y);
        r[TextLayout::kLorg] = 1;
        std::memcpy(r.data() + TextLayout::kText, text.c_str(), text.size());
        return Engine().AddRecord(r.data());
    }
    std::uint8_t* AddArc(double cx, double cy, double r, double a0, double a1) {
        auto rec = FromPrototype(kRecArc);
        std::uint8_t* e = rec.data();
        cadPut(e, ArcLayout::kCentreX, cx);
        cadPut(e, ArcLayout::kCentreY, cy);
        cadPut(e, ArcLayout::kStartX, cx + r * std::cos(a0));
        cadPut(e, ArcLayout::kStartY, cy + r * std::sin(a0));
        cadPut(e, ArcLayout::kEndX, cx + r * std::cos(a1));
        cadPut(e, ArcLayout::kEndY, cy + r * std::sin(a1));
        cadPut(e, ArcLayout::kAspect, 1.0f);
        return Engine().AddRecord(e);
    }
    std::uint8_t* AddPolyline(const std::vector<std::pair<double, double>>& points) {
        const std::int32_t length = PolylineLayout::kVertices +
                                    PolylineLayout::kVertexSize * static_cast<std::int32_t>(points.size());
        std::vector<std::uint8_t> record(static_cast<std::size_t>(length), 0);
        std::memcpy(record.data(), Engine().GetPrototype(kRecPolyline), PolylineLayout::kVertices);
        cadPut(record.data(), 0, length);
        cadPut(record.data(), PolylineLayout::kCount, static_cast<std::int16_t>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::int32_t v =
                PolylineLayout::kVertices + PolylineLayout::kVertexSize * static_cast<std::int32_t>(i);
            cadPut(record.data(), v + PolylineLayout::kVx, points[i].first);
            cadPut(record.data(), v + PolylineLayout::kVy, points[i].second);
        }
        return Engine().AddRecord(record.data());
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
