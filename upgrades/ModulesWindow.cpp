/*
 * Builds the list of module rows and decides what shows around it. Init clones one hidden row per
 * turret asset, ties each to its saved record and shows those already upgraded; later first
 * purchases arrive through the records' events. The same row visibility drives the message for an
 * empty list and the badge. Init appends to the row list, so it is meant to run once.
 */
#include "upgrades/ModulesWindow.h"

#include "engine/GameObject.h"
#include "ui/Reference.h"
#include "upgrades/RowNames.h"

#include <algorithm>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void ModulesWindow::Init(Idle::Game::GameInfo& gameInfo) {
    // As in the turret window, the rows wait on the resting panel until the window opens.
    Require(fields._modulesDisplay).Init(gameInfo.Armament().Modules);
    const Data::ArmamentList assets = Data::SharedArmamentData();
    const ItemModule& rowTemplate = Require(fields._templateItemModule);
    Engine::Transform& parent = Require(fields._parentItems);
    for (const auto& asset : assets) {
        ItemModule& row = Engine::Clone(rowTemplate, &parent);
        row.GetGameObject().SetActive(false);
        NameModuleRow(row, asset->ArmamentType);
        _rows.emplace_back(&row);
    }
    // The first loop added one row per asset in the same order, so index i names the same turret
    // in both lists.
    for (std::size_t i = 0; i < assets.size(); ++i) {
        ArmamentSavedData& record = gameInfo.Armament().FindOrCreate(assets[i]->ArmamentType);
        ItemModule& row = *_rows[i];
        row.Init(record, assets[i], gameInfo.Grols(), gameInfo.Armament().Modules);
        if (record.UpgradeNumber() != 0) row.GetGameObject().SetActive(true);
        // After the row's own handler, which shows it at the turret's first purchase.
        _firstPurchases.push_back(record.OnChangeUpgradeNumber.Connect([this](int, int) { ShowNoTurret(); }));
    }
    ShowNoTurret();
    if (AffordableBadge* badge = fields._badge.Get()) {
        CurrencyScn& grols = gameInfo.Grols();
        Modules& modules = gameInfo.Armament().Modules;
        // The test holds its own copy of the row handles, so it must be set after the rows exist.
        // It refers to the grols and modules directly, so those must outlive it. With 19 grols it
        // fails, with 20 it goes on to look for a visible row.
        badge->SetTest([rows = _rows, &grols, &modules] {
            if (!modules.IsPlentyRoom() || grols.Value() < ScientificNotation(ItemModule::Price)) return false;
            for (const auto& handle : rows)
                if (const ItemModule* row = handle.Get(); row && row->GetGameObject().ActiveSelf()) return true;
            return false;
        });
        badge->Keep(grols.OnChange.Connect([badge](ScientificNotation) { badge->Refresh(); }));
        badge->Keep(modules.OnChange.Connect([badge](int, int) { badge->Refresh(); }));
        // A turret's first purchase brings its module row (which attached first, so it shows first).
        for (const auto& asset : assets)
            badge->Keep(gameInfo.Armament().FindOrCreate(asset->ArmamentType).OnChangeUpgradeNumber.Connect(
                [badge](int, int) { badge->Refresh(); }));
    }
}

void ModulesWindow::ShowNoTurret() {
    Engine::GameObject* message = fields._noTurret.Get();
    if (!message) return;
    const bool any = std::any_of(_rows.begin(), _rows.end(), [](const auto& handle) {
        const ItemModule* row = handle.Get();
        return row && row->GetGameObject().ActiveSelf();
    });
    // Message and rows must never show together: equal states mean the message is wrong, so it
    // flips, and otherwise it is left alone.
    if (message->ActiveSelf() == any) message->SetActive(!any);
}

void ModulesWindow::OnCloned(const Engine::CloneMap& map) {
    SlidingWindow::OnCloned(map);
    map.Remap(fields._noTurret);
    map.Remap(fields._modulesDisplay);
    map.Remap(fields._templateItemModule);
    map.Remap(fields._parentItems);
}

} // namespace Idle::Game::UI
