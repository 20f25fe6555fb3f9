/*
 * Builds the turret rows and keeps their gains, best-offer mark and affordability badge current.
 * Init clones a row per asset, hands the rows to the passive damage, then binds each to its saved
 * record and decides whether it shows. From then on events drive the window: a damage change
 * passes the boost on to the rows, and a row's changed offer has the best one chosen again.
 */
#include "upgrades/ArmamentWindow.h"

#include "core/Enums.h"
#include "engine/GameObject.h"
#include "ui/Reference.h"
#include "upgrades/RowNames.h"

#include <cmath>

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void ArmamentWindow::Init(Idle::Game::GameInfo& gameInfo) {
    // The rows sit on the window's panel, which rests inactive until the window opens, so their
    // enable handling runs only once they are shown.
    const Data::ArmamentList assets = Data::SharedArmamentData();
    const ItemArmament& rowTemplate = Require(fields._templateItemArmament);
    Engine::Transform& parent = Require(fields._parentItemsArmament);
    std::vector<IDamageReporter*> reporters;
    // The rows are all created before the first is initialised, because the damage dealer takes
    // the complete list and a row's Init takes the row after it.
    for (const auto& asset : assets) {
        ItemArmament& row = Engine::Clone(rowTemplate, &parent);
        row.GetGameObject().SetActive(false);
        NameArmamentRow(row, asset->ArmamentType);
        _rows.emplace_back(&row);
        reporters.push_back(&row);
    }
    Require(fields._damageDealer).Init(reporters);

    Multiplier& multiplier = Require(fields._multiplier);
    const ArmamentSavedData* previous = nullptr;
    std::vector<TurretsOnField::Turret> onField;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        ArmamentSavedData& record = gameInfo.Armament().FindOrCreate(assets[i]->ArmamentType);
        onField.push_back({record, assets[i]->Icon});
        // The last turret has nothing to unlock, so it gets null.
        ItemArmament* next = i + 1 < assets.size() ? _rows[i + 1].Get() : nullptr;
        ItemArmament& row = *_rows[i];
        row.Init(record, assets[i], gameInfo.Coins(), next, multiplier);
        // With turrets 1 and 2 bought and 3 and 4 not, rows 1 and 2 get Show(false), row 3 gets
        // Show(true) because its predecessor is bought, and row 4 stays hidden.
        if (record.UpgradeNumber() != 0)
            row.Show(false);
        else if (record.Type() == ArmamentType::Turret1)
            row.Show(true);
        else if (previous && previous->UpgradeNumber() != 0)
            row.Show(true);
        previous = &record;
    }
    if (TurretsOnField* field = fields._turretsOnField.Get()) field->Init(onField);
    // The rows show their gain as the HUD shows the damage: with the turrets' boost.
    _boostChange = Require(fields._damageDealer).OnChange.Connect([this](ScientificNotation) {
        const DamageDealer* dealer = fields._damageDealer.Get();
        if (!dealer) return;
        for (const auto& handle : _rows)
            if (ItemArmament* row = handle.Get()) row->SetDamageBoost(dealer->Boost());
    });
    // Connected only after the rows are filled, so the direct call below makes the first choice.
    for (const auto& handle : _rows)
        _offerChanges.push_back(handle->OnChangeOffer.Connect([this] { MarkBestOffer(); }));
    MarkBestOffer();
    if (AffordableBadge* badge = fields._badge.Get()) {
        CurrencyScn& coins = gameInfo.Coins();
        badge->SetTest([rows = _rows, &coins] {
            for (const auto& handle : rows) {
                const ItemArmament* row = handle.Get();
                if (row && row->GetGameObject().ActiveSelf() && coins.Value() >= row->CurrentUpgradeCost()) return true;
            }
            return false;
        });
        // The rows reprice first: they follow the multiplier since their Init.
        badge->Keep(coins.OnChange.Connect([badge](ScientificNotation) { badge->Refresh(); }));
        // The badge keeps these connections itself, as the callbacks hold it by a bare pointer.
        badge->Keep(multiplier.OnChange.Connect([badge](int) { badge->Refresh(); }));
    }
}

void ArmamentWindow::MarkBestOffer() {
    ItemArmament* best = nullptr;
    // Starts below every finite logarithm, so a first candidate with a gain wins even when it adds
    // far less than 1 damage per coin.
    double mostPerCoin = -INFINITY;
    for (const auto& handle : _rows) {
        ItemArmament* row = handle.Get();
        // Hidden rows are no offer, and a price of zero must not reach the division below.
        if (!row || !row->GetGameObject().ActiveSelf() || row->CurrentUpgradeCost().IsZero()) continue;
        const ScientificNotation perCoin = row->NextPurchaseGain() / row->CurrentUpgradeCost();
        // Comparing logarithms keeps the order of the ratios: 4e400 gives about 400.6 and 3e400
        // about 400.48, although neither fits a double.
        const double log = std::log10(perCoin.Mantissa()) + perCoin.Order(); // beyond double's range
        // A zero gain is never marked. On a tie the earlier row keeps the mark, since only a
        // greater value replaces it.
        if (!perCoin.IsZero() && log > mostPerCoin) {
            mostPerCoin = log;
            best = row;
        }
    }
    // Goes over all rows so that the old mark is cleared too; when nothing qualified, best is null
    // and no row is marked.
    for (const auto& handle : _rows)
        if (ItemArmament* row = handle.Get()) row->SetBestMark(row == best);
}

void ArmamentWindow::OnCloned(const Engine::CloneMap& map) {
    SlidingWindow::OnCloned(map);
    map.Remap(fields._multiplier);
    map.Remap(fields._damageDealer);
    map.Remap(fields._templateItemArmament);
    map.Remap(fields._parentItemsArmament);
    map.Remap(fields._turretsOnField);
}

} // namespace Idle::Game::UI
