#pragma once

#include <string>
#include <utility>

// The parameter that travels with an analytics event: a name and a number.
struct AnalyticsData {
    std::string ParameterName;
    double ParameterValue = 0;

    // A parameter named name with the value value.
    AnalyticsData(double value, std::string name) : ParameterName(std::move(name)), ParameterValue(value) {}
};
