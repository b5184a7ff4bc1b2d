/*
 * True just when the hemisphere is 0 and the projection number is not 1.
 */
#include "map/exchange/exchange_sign_rule.h"

#include "platform/proj/projection.h"

bool mapExchangeNegates() {
    return projGetHemisphere() == 0 && projGetProjectionNumber() != 1;
}
