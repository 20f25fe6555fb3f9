#pragma once

#include "state/CatalystSavedData.h"
#include "state/JsonSavedData.h"

#include <deque>

namespace Idle::Game {

// The catalyst records in order of creation; never removed, so references stay valid.
class GameInfoCatalysts final {
public:
    // One record per saved catalyst item, in document order.
    explicit GameInfoCatalysts(const Data::JsonSavedCatalysts& catalysts);
    GameInfoCatalysts(const GameInfoCatalysts&) = delete;
    GameInfoCatalysts& operator=(const GameInfoCatalysts&) = delete;

    // The first record of the type, else a new record at level 0 appended and returned.
    CatalystSavedData& FindOrCreate(CatalystType type);
    // One item per record whose level is not 0, in record order.
    [[nodiscard]] Data::JsonSavedCatalysts GetJsonData() const;

private:
    std::deque<CatalystSavedData> _listCatalysts;
};

} // namespace Idle::Game
