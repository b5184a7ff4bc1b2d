/*
 * Finds the banks in the plot window and hands their strokes to the caller's visit, which alone
 * decides whether they are drawn or written. A point flagged as a node and also named as a bank
 * line point gives both its node lines and its symbols. Symbols come from own line slots, not
 * shadows.
 */
#include "site_banks_walk.h"

#include "database/site/site_banks.h"
#include "site_bank_node.h"
#include "site_bank_points.h"
#include "site_bank_symbol.h"
#include "site_point_walk.h"

namespace {

void VisitSymbols(const SURVCOORD& p, const SiteBankSettings& s, SiteBankVisit visit, void* data) {
    SURVCOORD q{}, pSide{}, qSide{};
    for (int slot = 0; slot < kOwnLines; ++slot) {
        if (!dbfGrabCoord(q, p.lines[slot]) || !SiteIsBankLinePoint(q))
            continue;
        // Each buffer goes in holding the piece's other end, which gives the direction, and comes
        // back as the side point, so both are set again for each slot.
        pSide = q;
        qSide = p;
        if (dbfBankSidePoint(p, pSide) && dbfBankSidePoint(q, qSide))
            visit(data,
                  SiteBankSymbolStrokes(BankPointOf(pSide), BankPointOf(p), BankPointOf(qSide),
                                        BankPointOf(q), s),
                  pSide.surface);
    }
}

}  // namespace

void SiteWalkBanks(int& escape, const SiteBankSettings& s, SiteBankVisit visit, void* data) {
    escape = 0;
    if (s.pen == 0)
        return;
    SiteWalkPoints(escape, "Plotting bank lines (Esc to cancel)", [&](unsigned, const SURVCOORD& p) {
        // The surface number is the low byte; the node flag lies above it.
        if ((p.surface & 0xFF) != s.surface)
            return;
        if (p.surface & kBankNodeFlag)
            visit(data, SiteBankNodeStrokes(p, s), p.surface);
        if (SiteIsBankLinePoint(p))
            VisitSymbols(p, s, visit, data);
    });
}
