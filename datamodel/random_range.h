#pragma once
// Random draws of the data model's timing values (request time-out, reconnection delay, ping
// interval): uniform in a range, from the C library's generator, which the data model seeds
// with the time. Nothing secret is drawn here; keys and masks come from secure_random.h. Any
// thread.

namespace Poker::cdm {

// `high` when low >= high, else low + (high - low) * rand() / RAND_MAX.
double randomInRange(double low, double high);

} // namespace Poker::cdm
