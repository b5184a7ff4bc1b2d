#pragma once
// The road's design criteria command.

// ROADVERTICALDESIGNCRITERIA: "Road Design Criteria" on the current road,
// once the road function running before it has closed.
void roadVerticalDesignCriteria();
