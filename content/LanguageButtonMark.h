#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/SystemLanguage.h"
#include "services/ILocalizationItem.h"

namespace Idle::Content {

// Shows on a language button whether its language is the one in use.
class LanguageButtonMark final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::SystemLanguage language = Engine::SystemLanguage::English;
        Engine::Handle<Engine::Image> image;
        Engine::Sprite current; // the language in use
        Engine::Sprite other;
    };
    Fields fields;

    void OnEnable() override { ChangeLocalization(); }
    void ChangeLocalization() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Content
