#pragma once
// The site DXF writer's blocks made into bytes on a few workers while the
// blocks before them are written, each written whole and in the order it
// was handed over. At most kInFlight blocks are out at once, so memory
// stays bounded whatever the export's size. Writes are not reported here:
// the writer's thread asks Failed and says so itself.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "database/site/site_dxf_block.h"

class tSiteDxfPipeline {
public:
    // file may be null: the blocks are then made and dropped.
    explicit tSiteDxfPipeline(FILE* file);
    // Waits for every block handed over, then ends the workers.
    ~tSiteDxfPipeline();
    tSiteDxfPipeline(const tSiteDxfPipeline&) = delete;
    tSiteDxfPipeline& operator=(const tSiteDxfPipeline&) = delete;

    // Takes the block to be written and leaves an empty one in its place,
    // waiting while kInFlight are out. Where memory runs out the block stays
    // where it was and nothing was handed over.
    void HandOver(std::unique_ptr<tSiteDxfBlock>& block);
    // Waits until every block handed over is written.
    void Drain();
    // Whether a write has failed.
    bool Failed();

private:
    static constexpr int kWorkers = 3;
    static constexpr std::uint64_t kInFlight = kWorkers + 2;

    void Work();
    // The block's bytes to the file; false when they could not all go.
    bool Write(const tSiteDxfBlock& block) const;

    FILE* m_file;
    std::mutex m_mutex;
    std::condition_variable m_waiting;  // blocks to make, or the end
    std::condition_variable m_turn;     // the next block to write
    std::condition_variable m_done;     // a block written
    std::deque<std::pair<std::uint64_t, std::unique_ptr<tSiteDxfBlock>>> m_queue;
    std::vector<std::unique_ptr<tSiteDxfBlock>> m_spare;
    std::uint64_t m_handed = 0, m_written = 0;
    bool m_failed = false;
    bool m_ending = false;
    std::vector<std::thread> m_workers;  // last, started once the rest is ready
};
