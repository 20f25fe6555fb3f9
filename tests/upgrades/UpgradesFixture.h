#pragma once

#include "content/GameWindows.h"
#include "content/UpgradeWindows.h"
#include "engine/Button.h"
#include "tests/game/GameFixture.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/CatalystsWindow.h"
#include "upgrades/ModulesWindow.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// The shipped game scene with its upgrade windows, started from a save made for the test.
class UpgradesTest : public GameFixture {
protected:
    struct TurretRecord {
        std::string type;
        int upgrades = 0;
        int modules = 0;
    };
    using CatalystLevels = std::vector<std::pair<std::string, int>>;

    // Stores a new game with these turret and catalyst records as the local save.
    void StoreGame(const std::vector<TurretRecord>& turrets, const CatalystLevels& catalysts = {},
                   int maxModules = 25) const {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Armament.MaxModules = maxModules;
        for (const TurretRecord& t : turrets)
            document.Armament.ListItemWeapon.push_back({t.type, t.upgrades, t.modules});
        for (const auto& [type, level] : catalysts)
            document.Catalysts.ListItemCatalysts.push_back({type, level});
        if (!Idle::Game::SavedGame().Save(document, false)) throw std::runtime_error("save not stored");
    }

    // Presses a window bar button and lets the window slide in (or out).
    void Toggle(const char* barButton) {
        EXPECT_TRUE(Press(barButton)) << barButton;
        Seconds(0.5);
    }

    // Clicks the active button of that name; false when it is missing or not pressable.
    static bool Press(const std::string& name) {
        Engine::Button* button = ButtonNamed(name);
        if (!button || !button->IsPressable()) return false;
        button->Click();
        return true;
    }
    static bool Interactable(const std::string& name) {
        Engine::Button* button = ButtonNamed(name);
        return button && button->IsPressable();
    }
    static Engine::Button* ButtonNamed(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object ? object->GetComponent<Engine::Button>() : nullptr;
    }

    static Idle::Game::UI::ItemArmament& Turret(int number) {
        return *Find<Idle::Game::UI::ArmamentWindow>().Rows().at(static_cast<std::size_t>(number - 1)).Get();
    }
    static Idle::Game::UI::ItemCatalyst& Catalyst(CatalystType type) {
        for (const auto& row : Find<Idle::Game::UI::CatalystsWindow>().fields._listCatalysts)
            if (row->CatalystType() == type) return *row.Get();
        throw std::logic_error("no such catalyst row");
    }
    // Whether a turret row is shown (in preview or revealed).
    static bool Offered(int number) { return Turret(number).GetGameObject().ActiveSelf(); }
    static std::string TextOf(const Engine::Handle<Engine::TextLabel>& label) { return label.Get()->Text(); }

    // A big number as a double (the tests' amounts are small).
    static double Number(Idle::Game::ScientificNotation value) {
        return value.Mantissa() * std::pow(10.0, value.Order());
    }

    static void GiveCoins(double amount) { State().Coins().Add(Idle::Game::ScientificNotation(amount)); }
    static void GiveGrols(double amount) { State().Grols().Add(Idle::Game::ScientificNotation(amount)); }
};
