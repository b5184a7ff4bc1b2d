#include "point_block_room.h"

#include <array>

#include "point_database_state.h"

namespace {

struct BlockRoom {
    std::array<std::uint32_t, kBlocks + 1> start{};  // 0: walk from the head
    std::array<std::uint64_t, kBlocks + 1> epoch{};
    bool use = true;
};

BlockRoom& room() {
    static BlockRoom instance;
    return instance;
}

}  // namespace

std::uint32_t dbfBlockRoomStart(std::uint16_t block) {
    const DbaseState& s = dbfDbaseState();
    const std::uint32_t kept = room().start[block];
    return kept != 0 && s.blocks[block] != 0 && room().use && !s.safeMode ? kept : s.blocks[block];
}

std::uint64_t dbfBlockRoomEpoch(std::uint16_t block) {
    return room().epoch[block];
}

void dbfKeepBlockRoom(std::uint16_t block, std::uint32_t bucket, std::uint64_t epoch) {
    if (room().epoch[block] == epoch)
        room().start[block] = bucket;
}

void dbfForgetBlockRoom(std::uint16_t block) {
    if (block > kBlocks)
        return;
    room().start[block] = 0;
    ++room().epoch[block];
}

void dbfForgetAllBlockRoom() {
    room().start.fill(0);
    for (std::uint64_t& epoch : room().epoch)
        ++epoch;
}

void dbfUseBlockRoom(bool use) {
    room().use = use;
    dbfForgetAllBlockRoom();
}
