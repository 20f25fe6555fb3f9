#pragma once

#include <cstdint>

// Where a rewarded video of an ad network stands: failed, ready to show, or loading.
enum class TypeLoadingAds : std::int32_t {
    Error = 0,
    Ready = 1,
    Loading = 2,
};
