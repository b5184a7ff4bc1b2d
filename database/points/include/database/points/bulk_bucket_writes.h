#pragma once
// For as long as it lives, changed buckets reach the file as they leave the
// cache and at close, as bulk imports write them, rather than whole at every
// change of bucket; the mode before is put back however the work ends. For
// passes over the whole database, whose stores touch bucket after bucket.

#include "database/points/point_database.h"

class CBulkBucketWrites {
public:
    CBulkBucketWrites() : m_previous(dbfSafeBucketChangeMode(0)) {}
    ~CBulkBucketWrites() { dbfSafeBucketChangeMode(m_previous); }
    CBulkBucketWrites(const CBulkBucketWrites&) = delete;
    CBulkBucketWrites& operator=(const CBulkBucketWrites&) = delete;

private:
    int m_previous;
};
