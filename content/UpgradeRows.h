#pragma once

#include "content/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "state/CatalystType.h"
#include "upgrades/ItemArmament.h"
#include "upgrades/ItemCatalyst.h"
#include "upgrades/ItemModule.h"

#include <string>

// The rows of the upgrade windows as the scene authors them: one look for turret, module and
// catalyst rows (a rounded plate, the icon at the left, name and figures beside it, price buttons
// at the right).
namespace Idle::Content {

inline constexpr Engine::Color RowCaption{0.62f, 0.78f, 1, 1}; // the figures beside a row's name

// Shortens the scrolling list of a window, whose rows stack under `rows`, so that it begins `top`
// units below the top of the window's content area, and darkens it; returns that content area,
// where a header goes.
Engine::Transform& MakeRoomAboveList(Engine::Transform& rows, float top);

// The inactive template of a turret row, under content.
Game::UI::ItemArmament& AddArmamentRowTemplate(Engine::Transform& content);
// The inactive template of a module row, under content.
Game::UI::ItemModule& AddModuleRowTemplate(Engine::Transform& content);

// The parts every catalyst row kind fills.
Game::UI::ItemCatalystFields BuildCatalystRow(Engine::GameObject& row, CatalystType type);
Engine::GameObject& CatalystRowObject(Engine::Transform& list, CatalystType type);

// A catalyst row of a kind, placed in list.
template <class Kind>
Kind& AddCatalystRow(Engine::Transform& list, CatalystType type) {
    Engine::GameObject& row = CatalystRowObject(list, type);
    auto& item = row.AddComponent<Kind>();
    static_cast<Game::UI::ItemCatalystFields&>(item.fields) = BuildCatalystRow(row, type);
    item.fields._catalystType = type;
    return item;
}

} // namespace Idle::Content
