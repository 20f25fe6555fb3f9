// Any bytes given to the save document reader: a document it accepts must build the game state,
// survive the state's arithmetic and read back from its own text unchanged.
#include "engine/WallClock.h"
#include "state/GameInfo.h"
#include "state/SaveDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace Idle::Game;

void Exercise(const Data::JsonSavedData& document) {
    GameInfo state(document);
    const ScientificNotation coins = state.Coins().Value();
    state.Coins().Add(coins);
    (void)state.Coins().TrySpend(state.Grols().Value());
    state.Grols().Add(ScientificNotation(1.5, 3) * coins);
    (void)state.Coins().Value().ToString();
    (void)state.Grols().Value().ToString();
    state.Level().SetCurrentLevel(state.Level().CurrentLevel() + 1);
    (void)state.Gems().TrySpend(1);
    (void)state.GetJsonData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::VirtualWallClock clock;
    static Engine::ScopedWallClock installed(clock);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = Data::FromJsonText<Data::JsonSavedData>(text);
    if (!document) return 0;
    const std::string written = Data::ToJsonText(*document);
    const auto again = Data::FromJsonText<Data::JsonSavedData>(written);
    if (!again || Data::ToJsonText(*again) != written) std::abort(); // a save must read back as written
    Exercise(*document);
    return 0;
}
