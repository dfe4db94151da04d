#pragma once

#include "FamilyLedger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Testing {

// Totals the audit compares, from the clients' answers or from the database.
struct AuditTotals {
    int64_t levelSessionsEnded = 0;
    int64_t mistakes = 0;
    int64_t sequencesClosed = 0;
    int64_t rewardUnits = 0; // inventory units, as granted minus used
};

struct AuditReport {
    AuditTotals answered;
    AuditTotals stored;
    std::vector<std::string> faults; // empty when the database holds exactly what was acknowledged
    int familiesInDoubt = 0;
};

// Reads a server database (SQLite file or postgresql:// URL) and checks it against what the
// clients were answered: every acknowledged write is there; for a family without a write left in
// doubt, the counts and the inventory are exactly those answered; and every finished level was
// recorded whole (its session ended and its result counted, or neither).
class DatabaseAudit {
public:
    explicit DatabaseAudit(const std::string& database);
    ~DatabaseAudit();

    AuditReport Check(const std::vector<FamilyLedger>& families);
    // SQLite's PRAGMA integrity_check answer ("ok"); "ok" for PostgreSQL, which checks itself.
    std::string IntegrityCheck();

    class Connection; // the SQL runner of one storage

private:
    std::unique_ptr<Connection> _connection;
};

} // namespace Quillane::Testing
