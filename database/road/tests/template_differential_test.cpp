#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "database/road/road_templates.h"
#include "database_fixture.h"
#include "script_output.h"
#include "template_dump.h"
#include "template_writer.h"

namespace {

// Files as other editors leave them: blanks around keys and values, keys in
// any case, comments, CRLF line ends, numbers in every form a C library
// reads, short lines, an empty layerworks section and a section missing.
const char* const kFiles[] = {
    "[TemplateType]\r\nversion = 6\r\n; written by hand\r\ntype = DUAL, 3.5 ,7.25,1e-1,-2.5,+0.75,"
    "3.45,.6,7.125,2,1.5E0,1,101,202,103,-204\r\n"
    "[LowerMedian]\r\nLINE1=0.5,-0.02,7\r\nline2 =  1.25 , 0.125\r\n"
    "[UpperMedian]\r\nLine1=0.3,0.01,0\r\n"
    "[LeftCompulsory]\r\nLine1=3.5,-0.0875,1\r\nLine2=1.5,0.1,-3\r\n"
    "[rightcompulsory]\r\nLine1=3.45,-0.069,2\r\n"
    "[LeftCutAdditions]\r\nLine1=0.5,0.25,2,0,1.5,-6,11,1\r\nLine2=1,0.5,3,1.5,3,8.5,12,0\r\n"
    "[LeftFillAdditions]\r\nLine1=0.5,-0.25,3,0,2\r\n"
    "[RightFillAdditions]\r\nLine1=1e0,2.5e-1,-4,0.75,5.5,12,-13,2\r\n"
    "[LeftLayerWorks]\r\nLine1=0.3,-100,100,0.3,0.04,Surfacing 19mm\r\nLine2=0.5,-103,-101,0.25,0.15,"
    "Base\r\nPaveNr=4\r\nPaveFile = C:\\Roads\\Urban.pav\r\n"
    "[RightLayerWorks]\r\nPaveNr=-1\r\n",
    "[TemplateType]\nVersion=7\nType=single,4,-3,1.5,4.25,2.5,0.5,0,301\n"
    "[LeftCompulsory]\nLine1=4,-0.12,5\nLine2=x\nLine3=9,9,9\n"
    "[RightCompulsory]\nLine2=1,1,1\n"
    "[RightCutAdditions]\nLine1=0.25\n"
    "[RightLayerWorks]\nLine1=0,101,104,0,0.2,A description longer than thirty-two characters\n",
};

class TemplateDifferential : public DatabaseTest {};

TEST_F(TemplateDifferential, EveryFieldReadsAsPythonsConfigparserReadsIt) {
    for (const char* file : kFiles) {
        const std::string path = (m_jobs / "Other.tem").string();
        std::ofstream(path, std::ios::binary) << file;
        auto tpl = std::make_unique<TEMPLATE>();
        std::memset(tpl.get(), 0, sizeof(TEMPLATE));
        ASSERT_EQ(dbfRoadGrabTemplate(path.c_str(), *tpl), 1) << file;
        EXPECT_EQ(TemplateDump(*tpl).Text(), ScriptOutput("template_by_configparser.py", path)) << file;
    }
}

}  // namespace
