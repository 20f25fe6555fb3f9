/*
 * Works out a panel's size, and a scale where one is wanted, afresh from the room's current size
 * on each call.
 */
#include "ui/PanelFit.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace Idle::Game::UI {

void PanelFit::Fit() {
    const Engine::RectTransform* room = fields.room.Get();
    Engine::RectTransform* panel = fields.panel.Get();
    if (!room || !panel) return;
    const Engine::Rect pixels = room->WorldRect();
    // Turns pixels into the units of fields.size; the lower bounds keep the division off zero and
    // the room at least 1 unit wide and high.
    const float ppu = std::max(room->PixelsPerUnit(), 1e-6f);
    const Engine::Vector2 free{std::max(pixels.width / ppu, 1.0f), std::max(pixels.height / ppu, 1.0f)};
    if (Engine::RectTransform* scaled = fields.scaled.Get()) {
        // The tighter axis decides, and 1 is the limit: 800x600 in a room of 400x450 gives min(1,
        // 0.5, 0.75) = 0.5.
        const float scale = std::min({1.0f, free.x / fields.size.x, free.y / fields.size.y});
        scaled->SetLocalScale({scale, scale, 1});
    }
    Engine::Vector2 size = fields.size;
    if (const Engine::LayoutGroup* rows = fields.rows.Get()) {
        size.x = std::min(size.x, free.x);
        // Rows asking 500 with a chrome of 80 give 580, or 400 in a room 400 high.
        size.y = std::min(rows->PreferredSize().y + fields.chrome, free.y);
    }
    panel->SetSizeDelta(size);
}

void PanelFit::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.room);
    map.Remap(fields.panel);
    map.Remap(fields.scaled);
    map.Remap(fields.rows);
}

} // namespace Idle::Game::UI
