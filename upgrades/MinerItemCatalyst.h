#pragma once

#include "upgrades/ItemCatalyst.h"
#include "upgrades/OfflineEarnings.h"
#include "upgrades/RowText.h"

#include <algorithm>
#include <string>

namespace Idle::Game::UI {

// A miner row: each level adds its points to the share of the turrets' earnings that time away
// pays (coins from 50 %, grols from 25 %), read when an absence is paid; sold up to 100 %.
class MinerItemCatalyst final : public ItemCatalyst {
public:
    struct Fields : ItemCatalystFields {
        double _basePercent = OfflineShares::BaseCoinPercent; // the share without the miner
    };
    Fields fields;

    MinerItemCatalyst() : ItemCatalyst(fields) {}

protected:
    void ApplyBoost(double) override {}
    // The share it makes: "time away pays 60%".
    [[nodiscard]] std::string Effect() const override {
        const double share = std::min(OfflineShares::MaxPercent, fields._basePercent + BoostPercent());
        return LocalizedWith("Row_AwayShare", std::to_string(static_cast<int>(share)));
    }
    [[nodiscard]] int MaxLevel() const override {
        const auto* data = CatalystData();
        return data ? OfflineShares::MaxMinerLevel(fields._basePercent, data->StartValue) : 0;
    }
};

} // namespace Idle::Game::UI
