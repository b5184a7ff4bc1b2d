#pragma once
// Statements on a connection that take effect together or not at all: the
// connection leaves autocommit while the object lives, and what it ran is
// rolled back unless Commit() made it last. A driver that keeps no
// transactions runs each statement on its own, as before. One begun while
// another is open on the connection is part of it: its Commit does nothing,
// and the outer one commits or rolls back what both ran.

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
    bool m_committed = false;
};
