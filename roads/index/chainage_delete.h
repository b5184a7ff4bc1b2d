#pragma once
// Chainages removed from the open road's section file with their extra
// data, layers and sections: one typed chainage, or every chainage of a
// range, switched-off ones included; each listed in the report window.

class ChainageIndex;
struct ChainageIndexSettings;

// The chainage (to the millimetre) deleted and listed, or listed as not
// found.
void DeleteIndexChainage(double chainage);

void BatchDeleteChainages(ChainageIndex& index, ChainageIndexSettings& settings);
