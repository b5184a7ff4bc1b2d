#pragma once
// Where an add to a block may start looking for room: the bucket its last
// add ended in, so that an add does not walk the whole chain from its head.
// Kept only while every bucket before it in the chain is full and in the
// cache, as the walk from the head would find them: a bucket of the block
// leaving the cache, a removal from the block or a change of its chain
// forgets it. In safe mode the walk still starts at the head, since there
// grabbing a bucket stores the one current before it.

#include <cstdint>

// The bucket to start the walk at (the chain's head when nothing is kept).
std::uint32_t dbfBlockRoomStart(std::uint16_t block);
// Counts the block's forgettings: a walk keeps where it ended only if
// nothing of the block was forgotten while it went (a bucket it loaded may
// have pushed one before it out of the cache).
std::uint64_t dbfBlockRoomEpoch(std::uint16_t block);
// bucket: where an add to the block found room, or the bucket it linked to the full end of the chain.
void dbfKeepBlockRoom(std::uint16_t block, std::uint32_t bucket, std::uint64_t epoch);
void dbfForgetBlockRoom(std::uint16_t block);
void dbfForgetAllBlockRoom();
// Off, every add walks from the chain's head (the file written stays the same).
void dbfUseBlockRoom(bool use);
