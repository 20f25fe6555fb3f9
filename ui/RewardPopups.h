#pragma once

#include "battle/IssuingReward.h"
#include "battle/LevelInformation.h"
#include "battle/PoolContainer.h"
#include "battle/RewardType.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "ui/FlyingLabels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Idle::Game::UI {

// The coins and grols of a kill fly from the killed enemy to their counters in the top bar, each
// pop-up showing the amount paid ("+12").
class RewardPopups final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<LevelInformation> levelInformation; // its reward issuer pays, its enemy was killed
        Engine::Handle<VeskoLibrary::Pooling::PoolContainer> coinPool; // FlyingLabel objects with a coin
        Engine::Handle<VeskoLibrary::Pooling::PoolContainer> grolPool; // and with a grol
        Engine::Handle<Engine::RectTransform> area;                    // where the pop-ups fly
        Engine::Handle<Engine::RectTransform> ceiling; // the row of buttons under the top bar: kept clear
        Engine::Handle<Engine::RectTransform> coinTarget;              // the coin counter's icon
        Engine::Handle<Engine::RectTransform> grolTarget;              // the grol counter's icon
        float seconds = 0.9f;
    };
    Fields fields;

    static constexpr std::size_t MaxAlive = 12;

    // The texts of the pop-ups of the last kill, in the order paid (empty before any).
    [[nodiscard]] const std::vector<std::string>& LastKillTexts() const { return _lastKill; }
    // How many pop-ups fly now.
    [[nodiscard]] std::size_t AliveCount() { return _labels.AliveCount(); }

    // The form of a paid amount on its pop-up.
    [[nodiscard]] static std::string TextOf(ScientificNotation amount);

    // Follows the level flow's payouts while enabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Show(RewardType type, ScientificNotation amount);

    FlyingLabels _labels{MaxAlive};
    Engine::ScopedConnection _paid;
    std::uint64_t _frame = UINT64_MAX; // of the last pop-up, to stack those of one kill
    std::vector<std::string> _lastKill;
};

} // namespace Idle::Game::UI
