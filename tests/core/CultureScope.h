#pragma once

#include "core/Culture.h"

#include <string_view>

// Makes a named culture current for one test and restores the previous one afterwards.
class CultureScope {
public:
    explicit CultureScope(std::string_view name) : _previous(Idle::Culture::Current()) {
        Idle::Culture::SetCurrent(Idle::Culture::FromName(name));
    }
    ~CultureScope() { Idle::Culture::SetCurrent(_previous); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    Idle::Culture _previous;
};
