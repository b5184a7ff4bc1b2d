#pragma once
// Seeds of the template and kerb file targets from the road library's own
// writers: template files as the template editor saves them
// (roadTemplateFileText), files of the layout before version 6 and a file
// with more rows than a table holds (no writer of the project makes those),
// and a kerb library whose quantity lines carry formulas, written through
// the kerb group as the kerb editor writes them.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "database/road/kerb_group.h"
#include "templates/template_files.h"
#include "template_writer.h"

using SeedFile = std::pair<std::string, std::string>;  // name, bytes

inline std::vector<SeedFile> RoadTemplateSeeds() {
    std::vector<SeedFile> seeds;
    static TEMPLATE tpl;
    FillSampleTemplate(tpl, kTemplateDual);
    seeds.emplace_back("dual.tem", roadTemplateFileText(tpl));
    FillSampleTemplate(tpl, kTemplateSingle);
    const std::string single = roadTemplateFileText(tpl);
    seeds.emplace_back("single.tem", single);
    // Refused for its version, then read as the older layout.
    seeds.emplace_back("old.tem", TemplateFileText(tpl, 5));
    std::string crlf;
    for (char c : single)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    seeds.emplace_back("crlf.tem", crlf);
    // Sections without lines: one entry standing for none, no layers.
    tpl.ranges[kLeftCutRange].count = 0;
    tpl.ranges[kRightLayerworksRange].count = 0;
    seeds.emplace_back("empty_sections.tem", roadTemplateFileText(tpl));
    // A description of the whole 32 characters the record holds.
    std::strcpy(tpl.layers[0].description, "Continuously graded asphalt 40mm");
    seeds.emplace_back("long_description.tem", roadTemplateFileText(tpl));

    seeds.emplace_back(
        "old_dual.tem",
        "[TemplateType]\r\ndual,7.5,6.25,1.5,-2.5,1.25,7.25,1.75,6.5,-3,0.75\r\n"
        "[MedianLower]\r\n0.5,-0.1,4\r\n0.25,-0.2,5\r\n[MedianUpper]\r\n0.125,0.05,6\r\n\r\n"
        "[LeftCompulsory]\r\n1.5,-0.04,1\r\n[RightCompulsory]\r\n1.25,-0.03,2\r\n"
        "[LeftCutAdditions]\r\n0,0,1.5,0,2.5,-4,8\r\n0.5,0.5,2,0,0,0,0\r\n"
        "[LeftFillAdditions]\r\n0,0,2,0,999,6.5,9\r\n[RightCutAdditions]\r\n0,0,1.5,0,999,0,0\r\n"
        "[RightFillAdditions]\r\n0,0,3,0,999,-5,10\r\n");
    seeds.emplace_back("old_single.tem",
                       "[TemplateType]\nsingle,3.5,-2,1.25,3.25,-3,0.5\n[LeftCompulsory]\n1,-0.02,1\n"
                       "[RightCompulsory]\n1,-0.02,2\n[LeftCutAdditions]\n0,0,1.5,0,999,-3,0\n");
    std::string many = "[TemplateType]\nVersion=6\nType=Single,3,-2,1,3,-2,1,0,0,0\n[LeftLayerWorks]\n";
    for (int n = 1; n <= 802; ++n)
        many += "Line" + std::to_string(n) + "=0,1,2,0,0.010,Layer " + std::to_string(n) + "\n";
    seeds.emplace_back("cut_layers.tem", many);
    return seeds;
}

// Written at path through a kerb group; the file's bytes.
inline std::string RoadKerbFormulaSeed(const std::string& path) {
    std::filesystem::remove(path);
    {
        CKerbGroup group(path.c_str(), 100);
        group.AddKerbToLookup(1, "Barrier");
        const PNT_2D_record steps[] = {{0, 0},         {0.02, 0.15},  {0.03, 0.03}, {0.11, 0.012},
                                       {0.04, -0.042}, {0.01, -0.09}, {0.21, -0.04}};
        int n = 0;
        for (const PNT_2D_record& step : steps) {
            group.WriteKerbGeom(100, n, step, n == 4);
            ++n;
        }
        const char* quantities[] = {"0,{1-2-3-4-5-6-7}*1.05,Concrete (m3),0.0475000000",
                                    "1,{3-2},Paint (m2),0.1130000000",
                                    "1,{1-3}/2,Half face (m2),0.1200000000",
                                    "2,{1},Joints,1.0000000000",
                                    "0,{6-5-4-3-2-1}-0.001,Less (m3),0.0440000000",
                                    "1,{9},Outside,0.0000000000"};
        int line = 1;
        for (const char* quantity : quantities)
            group.WriteKerbQuantity(100, line++, quantity);
        group.AddKerbToLookup(2, "Flush");
        group.WriteKerbGeom(101, 0, PNT_2D_record{0, 0}, 0);
        group.WriteKerbGeom(101, 1, PNT_2D_record{0.3, 0}, 1);
        group.WriteKerbQuantity(101, 1, "1,*2,No region,0.0000000000");
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
