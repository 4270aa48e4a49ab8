#include "datamodel/random_range.h"

#include <cstdlib>

namespace Poker::cdm {

double randomInRange(double low, double high)
{
    if (low >= high) {
        return high;
    }
    return low + (high - low) * std::rand() / 2147483647.0;
}

} // namespace Poker::cdm
