#pragma once
// What the MOSS command and dialog tests share: a road on disk with
// sections on layer 2 at four chainages along the x axis and a design file
// with both alignments, the GENIO files in the project folder, and the
// dialogs answered as the user answers them.

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "exchange/moss_export_dlg.h"
#include "exchange/moss_import_dlg.h"
#include "section_road_fixture.h"

inline XSECTION tMossSection(std::initializer_list<SECTMEM> points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const SECTMEM& p : points)
        s.points[s.count++] = p;
    return s;
}

inline constexpr const char* kMossDesign =
    "[Vazuv]\nRange=0,30\n"
    "[HorizontalAlignment]\nA,0.000,0.000,0.000,5000.000,1000.000,0,0.000\n"
    "B,150.000,0.000,0.000,5000.000,1100.000,1,0.000\nC,0.000,0.000,0.000,5080.000,1160.000,2,0.000\n"
    "[HorizontalElements]\ns,0.000,0.000,5000.0,1000.0,90.0000,0\nc,80.000,-150.000,5000.0,1080.0,90.0,1\n"
    "s,110.000,0.000,5010.0,1110.0,53.0748,0\ns,190.000,0.000,5080.0,1160.0,0.000,0\n"
    "[LeftVertAlignment]\n0.000,100.000,0.000\n15.000,102.500,20.000\n30.000,101.000,0.000\n";

class tMossTest : public tSectionRoadTest {
protected:
    void SetUp() override {
        tSectionRoadTest::SetUp();
        // Each section: its first point, a shoulder break (-100), the centre
        // line, a point of ID 7 (none at 20) and its last point.
        std::vector<tSectionRoadStation> stations;
        for (const double c : {0.0, 10.0, 20.0, 30.0}) {
            const double z = 100 + c / 10;
            XSECTION section =
                c == 20 ? tMossSection(
                              {{-10, z - 1, 0, 0}, {-5, z - 0.5, 0, -100}, {0, z, 0, 0}, {10, z - 1, 7, 0}})
                        : tMossSection({{-10, z - 1, 0, 0},
                                        {-5, z - 0.5, 0, -100},
                                        {0, z, 0, 0},
                                        {4, z - 0.2, 7, 0},
                                        {10, z - 1, 0, 0}});
            stations.push_back({c, tMossSection({}), section});
        }
        MakeSectionRoad(stations);
        WriteDesign(1, kMossDesign);
        coreSetJobDefault("RoadList", "Road1", "Main Road");
    }

    std::string File(const char* name) const { return (m_jobs / name).string(); }
    std::string Design() const { return Contents(RoadFile(1, "des")); }

    // The export dialog answered with OK after typing the three files, the
    // IDs added and the layer chosen.
    static void AnswerExport(const std::string& horizontal, const std::string& vertical,
                             const std::string& strings, const std::vector<int>& ids,
                             const char* layer = "Layer 2") {
        using D = CRoadExportMoss;
        std::string script = "type " + std::to_string(D::kHorizontal) + " " + horizontal + ";type " +
                             std::to_string(D::kVertical) + " " + vertical + ";type " +
                             std::to_string(D::kStrings) + " " + strings + ";press " +
                             std::to_string(D::kClear) + ";";
        for (const int id : ids)
            script += "type " + std::to_string(D::kId) + " " + std::to_string(id) + ";press " +
                      std::to_string(D::kAdd) + ";";
        script += "select " + std::to_string(D::kLayer) + " " + layer + ";";
        uiQueueAnswer(IDOK, script);
    }
    static void AnswerImport(const std::string& horizontal, const std::string& vertical) {
        using D = CImportMossDlg;
        uiQueueAnswer(IDOK, "type " + std::to_string(D::kHorizontal) + " " + horizontal + ";type " +
                                std::to_string(D::kVertical) + " " + vertical + ";");
    }
};
