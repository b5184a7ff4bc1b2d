#pragma once
// The graphics a proxy entity carries for readers without its class, read as
// kit entities.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OdDbDatabase;
class OdDbEntity;

// Appends the entities the graphics draw (lines as polylines, circles, arcs,
// texts, filled polygons as solid hatches, points, rays, construction lines),
// with the proxy's layer and line type until the graphics set others; layer
// and line type numbers name the database's tables in their order. False,
// with nothing appended, when a command's size breaks the graphics' end.
bool odExplodeProxyGraphics(const OdDbDatabase& db, const OdDbEntity& proxy,
                            const std::vector<std::uint8_t>& data,
                            std::vector<std::unique_ptr<OdDbEntity>>& pieces, std::string& fault);
