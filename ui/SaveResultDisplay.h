#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "services/LocalizationTmp.h"

namespace Idle::Game::UI {

// How a save that the player asked for went.
enum class SaveResult {
    Saved,         // on this device, and sent to the cloud
    SavedOnDevice, // on this device only: the player is not signed in to the cloud
    Failed,        // not even on this device
};

// Tells the player for a moment how the save they asked for went, then fades away.
class SaveResultDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue;
        Engine::Handle<GameSpace::LocalizationTmp> _localization; // binds the label to the result's text
        Engine::Color savedColor{0.55f, 1, 0.7f, 1};
        Engine::Color failedColor{1, 0.5f, 0.45f, 1};
        float showSeconds = 2;
        float fadeSeconds = 0.6f;
    };
    Fields fields;

    // The text keys of the results.
    static constexpr const char* SavedKey = "Save_Done";
    static constexpr const char* SavedOnDeviceKey = "Save_DeviceOnly";
    static constexpr const char* FailedKey = "Save_Failed";

    // Hidden until the first result.
    void Awake() override;
    // Shows the result at once (over one still shown) and fades it out after showSeconds.
    void Show(SaveResult result);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Game::UI
