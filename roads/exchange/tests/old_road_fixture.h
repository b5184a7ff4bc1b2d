#pragma once
// The older road file's import run as the command runs: the old road and
// design files written into the project's folder, the file dialog, the
// constants and the overwrite question answered, and what the current road
// then holds read back.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "database/road/section_file.h"
#include "horizontal/line_format.h"
#include "old_road_samples.h"
#include "road_list_fixture.h"
#include "roads/road_old_import.h"

struct tImportAnswers {
    double y = 0, x = 0, z = 0;
    bool constantsAccepted = true;
    bool overwrite = true;
};

class OldRoadImportTest : public RoadListTest {
protected:
    void SetUp() override {
        RoadListTest::SetUp();
        m_old = (m_jobs / "Old.r01").string();
    }

    void WriteOld(const std::string& road,
                  const std::optional<std::string>& design = oldroad::kSingleDesign) {
        Write(m_old, road);
        if (design)
            Write(m_jobs / "Old.D01", *design);
    }

    // The command run on the old file with the answers; the message boxes
    // shown after the dialogs.
    std::vector<std::string> Import(const tImportAnswers& a = {}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, m_old);
        char script[160];
        std::snprintf(script, sizeof script, "type 1114 %.3f; type 1115 %.3f; type 1155 %.3f; press %d", a.y,
                      a.x, a.z, a.constantsAccepted ? IDOK : IDCANCEL);
        uiQueueAnswer(a.constantsAccepted ? IDOK : IDCANCEL, script);
        uiQueueAnswer(a.overwrite ? IDYES : IDNO);
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDOK);
        roadImportRD();
        std::vector<std::string> boxes;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox" && r.caption != "Overwrite")
                boxes.push_back(r.caption + ": " + r.text);
        uiClearAnswers();
        return boxes;
    }

    // Each chainage of the road in turn, the road's work files open and the
    // cursor on it.
    template <class Visit>
    static void EachChainage(Visit visit) {
        EXPECT_EQ(dbfRoadOpen(), 1);
        double chainage = kFirstChainage;
        for (unsigned r = dbfFindChainage(chainage, 1); r != 0 && chainage < kNoChainage;
             r = dbfNextChainage(chainage, 1)) {
            CHGBASE record{};
            dbfGrabChg(r, &record);
            visit(chainage, record);
        }
        dbfRoadClose();
    }

    // The road's chainages, as records.
    static std::vector<CHGBASE> Chainages() {
        std::vector<CHGBASE> records;
        EachChainage([&](double, const CHGBASE& record) { records.push_back(record); });
        return records;
    }

    // The road as the reference reader prints the old file: chainages in
    // order, their values, names, layers and points.
    static std::string Listing() {
        std::string text;
        EachChainage([&](double chainage, const CHGBASE& record) {
            std::string name;
            if (CHGDATA extra{}; record.extra != 0 && dbfGrabExtra(chainage, &extra)) {
                const char* stored = reinterpret_cast<const char*>(extra.data + 4);
                name = std::string(stored, strnlen(stored, 68));
            }
            text += LineFormatOf("chg %.3f x %.3f y %.3f value %.3f type %d key %d skew %d pass %d name %s\n",
                                 chainage, record.x, record.y, cadGet<float>(record.userBytes1, 0),
                                 record.labelKind, record.keyPoint, record.skew, record.switchedOff,
                                 name.c_str());
            for (int old = 1; old <= 20; ++old) {
                const short layer = static_cast<short>(old < 20 ? old : 128);
                if (record.layers[layer - 1] == 0)
                    continue;
                LAYBASE l{};
                dbfGrabLayer(chainage, layer, &l);
                text += LineFormatOf("layer %d words %d,%d,%d,%d,%d,%d values ", old, l.areaIndicator,
                                     l.templateNumber, l.result1, l.result2, l.batterFlag, l.userCode);
                std::string values;
                for (const float v : l.batterSlopes)
                    values += LineFormatOf("%.3f,", v);
                for (const float v : l.minBatterOffsets)
                    values += LineFormatOf("%.3f,", v);
                for (const float v : l.results)
                    values += LineFormatOf("%.3f,", v);
                values.pop_back();
                text += values + LineFormatOf(" byte %d\n", l.resultByte);
                if (l.firstSection == 0)
                    continue;
                auto section = std::make_unique<XSECTION>();
                section->capacity = kSectionCapacity;
                section->count = 0;
                dbfGrabSect(chainage, layer, section.get());
                text += LineFormatOf("points %d", old);
                for (int i = 0; i < section->count; ++i)
                    text +=
                        LineFormatOf(" %.3f/%.3f/%d", section->points[i].offset, section->points[i].elevation,
                                     static_cast<int>(section->points[i].identifier));
                text += "\n";
            }
        });
        return text;
    }

    std::string Design() const { return Contents(RoadFile(1, "des")); }

    std::string m_old;
};
