// The older map version's theme tables read into new themes: the record
// loops of the two readers over the run they share.

#include "map/exchange/dbase_import.h"

#include <deque>
#include <utility>

#include "dbase_drawing_links.h"
#include "dbase_geometry_fields.h"
#include "dbase_import_run.h"
#include "map/database/map_messages.h"
#include "platform/odbc/db_exception.h"

namespace {

constexpr int kRegionTheme = 2;

_CadPt ReferencePoint(const DBaseMapTable& table) {
    double xy[2] = {};
    table.Numbers(table.m_coords, xy, 2);
    return {xy[0], xy[1]};
}

void WriteObject(DBaseImportRun& run, int id, const DBasePointList& points, int firstSequence) {
    for (std::size_t i = 0; i < points.size(); ++i)
        run.WriteCoord(id, firstSequence + static_cast<int>(i), points[i]);
}

// The vertices of the current record of a type that writes them there.
DBasePointList RecordVertices(DBaseImportType type, const DBaseMapTable& table, const _CadPt& reference) {
    DBasePointList vertices;
    if (type == DBaseImportType::Boundary)
        ReadBoundaryFields(table, table.m_geometry.first, table.m_geometry.count, vertices);
    else if (type == DBaseImportType::Object)
        ReadObjectFields(table, table.m_geometry.first, table.m_geometry.count, vertices);
    else
        vertices.push_back(reference);
    return vertices;
}

// The linked records' points: the reference point, then the lines of the
// drawing objects of the record's link number. False when no object
// matched (said).
bool WriteLinkedObjects(DBaseImportRun& run, DBaseLinkMap& links, std::deque<DBasePointList>& records) {
    const long count = run.m_table.RecordCount();
    if (ScanDrawingForLinks(links, count) == 0) {
        mapError("No LINK ID's were found in the drawing - aborting process");
        return false;
    }
    run.ShowProgress(0, "Writing " + std::to_string(count) + " Coords fields records for " + run.m_name);
    for (std::size_t i = 0; i < records.size(); ++i) {
        run.ShowProgress(static_cast<int>(i));
        WriteObject(run, static_cast<int>(i) + 1, records[i], 0);
        DBasePointList().swap(records[i]);
    }
    return true;
}

}  // namespace

void mapImportDBase(int type, std::string importFile, std::string drawingFile, std::string themeName,
                    int themeType, std::string attribTable, std::string coordTable) {
    const auto kind = static_cast<DBaseImportType>(type);
    DBaseImportRun run(kind, {std::move(importFile), std::move(drawingFile), std::move(themeName), themeType,
                              std::move(attribTable), std::move(coordTable)});
    if (!run.Begin())
        return;
    DBaseLinkMap links;
    std::deque<DBasePointList> records;
    DBaseMapTable& table = run.m_table;
    try {
        for (int id = 1; !table.AtEnd(); table.Skip()) {
            if (table.Deleted())
                continue;
            run.ShowProgress(id);
            const _CadPt reference = ReferencePoint(table);
            if (kind == DBaseImportType::LinkID) {
                StoreLinkRecord(links, records, table, table.m_linkId, reference, id - 1);
            } else {
                run.WriteCoord(id, 0, reference);
                WriteObject(run, id, RecordVertices(kind, table, reference), 1);
            }
            run.m_attributes->WriteRow(id++);
        }
        run.EndAttributes();
        if (kind == DBaseImportType::LinkID && !WriteLinkedObjects(run, links, records))
            return;
    } catch (const CDBException& failure) {
        failure.ReportError();  // the run takes back what it made
        return;
    }
    run.Finish();
}

void mapImportDBaseSegments(std::string importFile, std::string drawingFile, std::string themeName,
                            int themeType, std::string attribTable, std::string coordTable) {
    DBaseImportRun run(DBaseImportType::SegmentID,
                       {std::move(importFile), std::move(drawingFile), std::move(themeName), themeType,
                        std::move(attribTable), std::move(coordTable)});
    if (!run.Begin())
        return;
    DBaseMapTable& table = run.m_table;
    try {
        for (int id = 0; !table.AtEnd(); table.Skip()) {
            if (table.Deleted())
                continue;
            run.ShowProgress(++id);
            DBasePointList points{ReferencePoint(table)};
            run.m_attributes->WriteRow(id);
            CollectSegmentPoints(table, table.m_segments.first, table.m_segments.count, points);
            // A region's outline that comes back to its reference point is
            // closed by the region itself.
            if (themeType == kRegionTheme && points.size() > 1 &&
                DBaseSamePoint(points.back(), points.front()))
                points.pop_back();
            WriteObject(run, id, points, 0);
        }
    } catch (const CDBException& failure) {
        failure.ReportError();  // the run takes back what it made
        return;
    }
    run.Finish();
}
