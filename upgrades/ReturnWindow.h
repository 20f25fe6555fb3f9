#pragma once

#include "battle/DamageDealer.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "engine/Button.h"
#include "state/GameInfo.h"
#include "ui/CenteredWindow.h"
#include "ui/WindowsStorage.h"
#include "upgrades/OfflineEarnings.h"

#include <string>

namespace Idle::Game::UI {

// The window of a return after time away: "While you were away 7 h 12 m (8 h max)", what the
// turrets earned meanwhile (coins, grols, module room, the booster time counted), and two ways to
// take it: Collect, or Collect Double after a rewarded video. Closing it any other way collects
// the plain amount; until then nothing is paid and the game saves the credit where it was.
class ReturnWindow final : public CenteredWindow {
public:
    struct ReturnFields {
        Engine::Handle<Engine::TextLabel> _tmpAway;     // "While you were away ..."
        Engine::Handle<Engine::TextLabel> _tmpCoins;    // "Coins: +1.2K"
        Engine::Handle<Engine::TextLabel> _tmpGrols;    // "Grols: +40"
        Engine::Handle<Engine::TextLabel> _tmpModules;  // "Module room: +30"
        Engine::Handle<Engine::TextLabel> _tmpBoosters; // "Booster time counted: 2 h"
        Engine::Handle<Engine::Button> _collectButton;
        Engine::Handle<Engine::Button> _collectDoubleButton;
        Engine::Handle<DamageDealer> _damageDealer;         // the turrets' damage per second
        Engine::Handle<GameLevel> _gameLevel;               // the level stood on
        Engine::Handle<LevelInformation> _levelInformation; // whether it holds a boss
        Engine::Handle<WindowsStorage> _windowsStorage;     // opens it as the one active window
    };
    ReturnFields away;

    // Takes the game state (which must outlive the window) and its buttons.
    void Init(Game::GameInfo& gameInfo);
    // Shows the window when an absence waits to be paid; does nothing otherwise or while shown.
    void ShowIfAway();
    // What the pending absence pays (zero when none).
    [[nodiscard]] const OfflineEarnings& Earnings() const { return _earnings; }

    // The double is offered only while a video is ready: followed by the ads front's events.
    void OnEnable() override;
    void OnDisable() override;

    // Collects the plain amount if nothing was collected yet, then closes; hidden at the end.
    void Close(std::function<void()> callback) override;
    void ChangeLocalization() override;

    // "7 h 12 m", "45 m", "8 h" in the current language.
    [[nodiscard]] static std::string DurationText(double seconds);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    [[nodiscard]] OfflineFarm Farm() const;
    [[nodiscard]] OfflineShares Shares() const;
    void Render();
    // Pays the pending absence times over (once), then closes the window.
    void Collect(int times);
    void Pay(int times);
    void CollectDouble() { Collect(2); }

    Game::GameInfo* _gameInfo = nullptr;
    std::vector<std::shared_ptr<const Data::EnemyData>> _enemies;
    double _minerPoints = 0; // share points per miner level
    OfflineEarnings _earnings;
    bool _shown = false;
    Engine::ScopedConnection _collectClick;
    Engine::ScopedConnection _doubleClick;
    Engine::ScopedConnection _readiness;
};

} // namespace Idle::Game::UI
