#pragma once
// ROADCHAINAGEEQUATION: the current road's chainage equations edited, the
// road opened again after OK so that they take effect. Nothing without a
// terrain database.
void roadChainageEquation();
