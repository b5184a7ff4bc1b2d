#pragma once
// Map coordinates leave and enter exchange files negated when the project's
// projection is not the first and its hemisphere setting is 0.

bool mapExchangeNegates();
