/*
 * Builds a new table in order, Begin, one Append for each record, then Finish, before PutInPlace
 * swaps it in. A failed append, flush or close turns m_whole false for good, and PutInPlace also
 * refuses while the new table is still open.
 */
#include "pipe_db_spread_replacement.h"

CPipeDbReplacement::CPipeDbReplacement(const std::string& localPath) : m_beside(localPath, "~save") {}

CPipeDbReplacement::~CPipeDbReplacement() = default;

bool CPipeDbReplacement::Begin(DATA4St* old) {
    m_fresh = std::make_unique<CPipeDbTable>(m_beside.Table().c_str(), "");
    return m_fresh->CreateLike(old);
}

bool CPipeDbReplacement::Append(const PipeDbRecord& record) {
    m_whole = m_whole && m_fresh != nullptr && m_fresh->Append(record) == 1;
    return m_whole;
}

bool CPipeDbReplacement::Finish() {
    if (m_fresh == nullptr || m_fresh->Table() == nullptr)
        return false;
    m_whole = m_whole && d4flush(m_fresh->Table()) == r4success;
    // Close stands first so that the table is closed even after a failed write.
    m_whole = m_fresh->Close() && m_whole;
    m_fresh.reset();
    return m_whole;
}

bool CPipeDbReplacement::PutInPlace() {
    return m_whole && m_fresh == nullptr && m_beside.PutInPlace();
}
