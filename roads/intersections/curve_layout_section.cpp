// A curve layout from a section of a settings list: the string
// intersections' layouts in a side road's design file.

#include <cstring>
#include <string>

#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "intersections/intersection_file_text.h"
#include "intersections/intersection_module.h"
#include "intersections/layout_rows.h"
#include "intersections/road_intersection.h"
#include "platform/win/windefs.h"

int CRoadIntersection::ReadCurveLayoutSection(const char* section, CURVELAYOUT& curve, INI_LIST& list) {
    curve = {};
    int header = 0;
    int last = 0;
    if (!list.GetSectionLimits(section, &header, &last)) {
        ErrorMessage((std::string("SeekFlag on ") + section + " failed").c_str(), intersectionOwner());
        return 0;
    }
    // Rows past the third say nothing; fewer leave their values 0.
    for (int index = header + 1, position = 0; index <= last && position < 3; ++index, ++position) {
        std::string row = list.Get(index)->GetKey();
        coreTrimStr(row.data());
        row.resize(std::strlen(row.c_str()));
        if (row.empty() || row.front() == '[' || !ReadCurveLayoutRow(row, position, curve)) {
            char file[MAX_PATH] = "";
            list.GetFileName(file);
            ErrorMessage(RowFailure(row, file, section, "row " + std::to_string(position + 1)).c_str(),
                         intersectionOwner());
            return 0;
        }
    }
    return 1;
}
