#pragma once

#include "engine/Component.h"
#include "services/HouseAdCard.h"
#include "services/HouseAdsSettings.h"

#include <functional>
#include <random>
#include <vector>

namespace VeskoLibrary::Ads {

// The house network's server, on an object of its own in the active scene: it answers load
// requests after the settings' load time with a video or a no-fill, and plays videos as cards.
// Every answer reaches the caller through Application::Post, at the start of a later frame.
class HouseAdServer final : public Engine::Component {
public:
    // The server of the active scene, created on first use.
    static HouseAdServer& Instance();

    // Answers done(filled) after the load time; in test mode it fills without waiting.
    void RequestFill(bool testMode, std::function<void(bool filled)> done);
    // Shows a video; done(watchedToEnd) follows its end or close. False (nothing shown, done
    // never called) while another video plays.
    bool Play(std::function<void(bool watchedToEnd)> done);
    // Whether a video is on the screen.
    [[nodiscard]] bool IsPlaying() const { return _card.Get() != nullptr; }

    // Reads the settings (HouseAdsSettingsError for a bad file) and seeds the fill draws.
    void Awake() override;
    // Goes on answering loads that were pending when it was turned off.
    void OnEnable() override;

private:
    struct PendingFill {
        double dueAt;
        bool filled;
        std::function<void(bool)> done;
    };

    static void Answer(std::function<void(bool)> done, bool value);
    void AnswerPendingLater();
    // Answers the loads as they fall due; runs only while some are pending.
    Engine::Routine AnswerDue();

    HouseAdsSettings _settings;
    std::mt19937_64 _random;
    std::vector<PendingFill> _pending;
    Engine::Handle<HouseAdCard> _card;
    Engine::RoutineHandle _answering;
};

} // namespace VeskoLibrary::Ads
