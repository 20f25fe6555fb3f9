/*
 * Binds the catalyst rows placed in the scene to saved records and data assets, and keeps the
 * badge in step with the grols. Init starts from the rows, not the assets: a row's type selects
 * both its record and its asset.
 */
#include "upgrades/CatalystsWindow.h"

#include "core/Enums.h"
#include "ui/Reference.h"
#include "upgrades/RowNames.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Idle::Game::UI {

void CatalystsWindow::Init(Idle::Game::GameInfo& gameInfo) {
    const Data::CatalystList assets = Data::LoadCatalystDataFolder();
    for (const auto& handle : fields._listCatalysts) {
        ItemCatalyst& row = VeskoLibrary::UI::Require(handle);
        const ::CatalystType type = row.CatalystType();
        CatalystSavedData& record = gameInfo.Catalysts().FindOrCreate(type);
        // The first match counts, so of two assets with the same type the one loaded earlier is
        // used. An asset whose type no row has is ignored.
        const auto asset = std::find_if(assets.begin(), assets.end(),
                                        [type](const auto& a) { return a->CatalystType == type; });
        if (asset == assets.end())
            throw std::logic_error("no catalyst data asset in " + std::string(Data::CatalystsFolder) +
                                   " for " + std::string(Enums::NameOf(type)));
        NameCatalystRow(row, type);
        row.Init(record, *asset, gameInfo.Grols());
    }
    if (AffordableBadge* badge = fields._badge.Get()) {
        CurrencyScn& grols = gameInfo.Grols();
        // Holds its own copy of the handles and skips rows that are gone. A balance equal to the
        // price is enough.
        badge->SetTest([rows = fields._listCatalysts, &grols] {
            for (const auto& handle : rows)
                if (const ItemCatalyst* row = handle.Get();
                    row && row->IsOffered() && grols.Value() >= row->CurrentUpgradeCost())
                    return true;
            return false;
        });
        badge->Keep(grols.OnChange.Connect([badge](ScientificNotation) { badge->Refresh(); }));
    }
}

void CatalystsWindow::OnCloned(const Engine::CloneMap& map) {
    SlidingWindow::OnCloned(map);
    for (auto& row : fields._listCatalysts) map.Remap(row);
}

} // namespace Idle::Game::UI
