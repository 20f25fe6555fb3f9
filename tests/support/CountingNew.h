#pragma once

#include <cstdint>

// Count of global operator new calls in this program so far.
std::uint64_t AllocationCount();
