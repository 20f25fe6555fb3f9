#pragma once

#include "battle/AnalyticsData.h"

#include <functional>
#include <string>

// The one outlet through which analytics events leave the game. It delivers to the installed sink
// and to nothing while none is installed. Main thread only.
class AnalyticsSerivce final {
public:
    // Receives every tracked event.
    using Sink = std::function<void(const std::string& eventName, const AnalyticsData& analyticsData)>;

    AnalyticsSerivce() = delete;

    // Hands one event to the sink, if one is installed.
    static void Track(const std::string& eventName, const AnalyticsData& analyticsData);
    // Installs the sink (an empty one removes it) and returns the one installed before.
    static Sink SetSink(Sink sink);
};
