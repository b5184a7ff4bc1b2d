#pragma once
// Statements on a connection that take effect together or not at all: the
// connection leaves autocommit while the object lives, and what it ran is
// rolled back unless Commit() made it last. A driver that keeps no
// transactions runs each statement on its own, as before. One begun while
// another is open on the connection is part of it: its Commit keeps what it
// ran for the outer one to commit or roll back; without its Commit what it
// ran is undone and the outer one's work before it stays.

#include "platform/odbc/odbc_api.h"

class CDatabase;

class MapTransaction {
public:
    explicit MapTransaction(const CDatabase& database);
    ~MapTransaction();
    MapTransaction(const MapTransaction&) = delete;
    MapTransaction& operator=(const MapTransaction&) = delete;

    // False when committing failed: the statements are undone.
    bool Commit();
    // Asked after a statement was refused: true when the refusal ended the
    // transaction itself (a trigger's RAISE(ROLLBACK), a full disk), undoing
    // what ran before it. Another is begun then, for what runs next.
    bool Restarted();

private:
    SQLHDBC m_connection;
    bool m_manual = false;
    bool m_nested = false;
    bool m_committed = false;
};
