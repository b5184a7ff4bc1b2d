// A pipe database's pipe as a link record: the name stands for the node,
// the outside sizes for the looked-up ones, and a pipe counts at least one.

#include <cmath>

#include "core/string_functions.h"
#include "crossing_sources.h"

namespace crossings {

LinkRecord PipeLinkRecord(const PipeDbRecord& pipe) {
    LinkRecord record;
    coreStrncpy(record.node, pipe.name, sizeof record.node);
    coreStrncpy(record.nextNode, "__", sizeof record.nextNode);
    record.size1 = record.size3 = static_cast<std::int32_t>(pipe.outsideSize1);
    record.size2 = record.outerSize = static_cast<std::int32_t>(pipe.outsideSize2);
    record.startY = pipe.y1, record.startX = pipe.x1;
    record.endY = pipe.y2, record.endX = pipe.x2;
    record.inletLevel = pipe.invert1;
    record.outletLevel = pipe.invert2;
    record.number = pipe.count < 2 ? 1 : pipe.count;
    coreStrncpy(record.linkType, pipe.type, sizeof record.linkType);
    record.length = std::hypot(pipe.x2 - pipe.x1, pipe.y2 - pipe.y1);
    record.slope = record.length > 0 ? (pipe.invert1 - pipe.invert2) / record.length * 100 : 0;
    return record;
}

}  // namespace crossings
