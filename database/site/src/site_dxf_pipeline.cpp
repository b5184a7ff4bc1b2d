#include "site_dxf_pipeline.h"

#include <string_view>
#include <system_error>

tSiteDxfPipeline::tSiteDxfPipeline(FILE* file) : m_file(file) {
    // Written blocks go back here without an allocation on a worker.
    m_spare.reserve(kInFlight + 1);
    try {
        for (int i = 0; i < kWorkers; ++i)
            m_workers.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Fewer workers, or none: HandOver then makes and writes each block.
    }
}

tSiteDxfPipeline::~tSiteDxfPipeline() {
    Drain();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_waiting.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void tSiteDxfPipeline::HandOver(std::unique_ptr<tSiteDxfBlock>& block) {
    block->MakeRoom();
    if (m_workers.empty()) {
        block->Make();
        const bool written = Write(*block);
        block->Clear();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_failed = m_failed || !written;
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_handed - m_written < kInFlight; });
    std::unique_ptr<tSiteDxfBlock> next;
    if (!m_spare.empty()) {
        next = std::move(m_spare.back());
        m_spare.pop_back();
    } else {
        next = std::make_unique<tSiteDxfBlock>();
    }
    try {
        m_queue.emplace_back(m_handed, std::move(block));
    } catch (...) {
        m_spare.push_back(std::move(next));  // room for it was reserved
        throw;
    }
    ++m_handed;
    block = std::move(next);
    lock.unlock();
    m_waiting.notify_one();
}

void tSiteDxfPipeline::Drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_written == m_handed; });
}

bool tSiteDxfPipeline::Failed() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed;
}

void tSiteDxfPipeline::Work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_waiting.wait(lock, [this] { return !m_queue.empty() || m_ending; });
        if (m_queue.empty())
            return;
        auto [turn, block] = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        block->Make();
        lock.lock();
        m_turn.wait(lock, [&, turn = turn] { return m_written == turn; });
        // Every block before it is written and the next waits for this one:
        // the file is this worker's alone.
        lock.unlock();
        const bool written = Write(*block);
        block->Clear();
        lock.lock();
        m_failed = m_failed || !written;
        m_spare.push_back(std::move(block));
        ++m_written;
        m_turn.notify_all();
        m_done.notify_all();
    }
}

bool tSiteDxfPipeline::Write(const tSiteDxfBlock& block) const {
    const std::string_view bytes = block.Bytes();
    if (bytes.empty() || m_file == nullptr)
        return true;
    return std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size() && std::fflush(m_file) == 0;
}
