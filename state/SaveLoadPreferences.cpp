#include "state/SaveLoadPreferences.h"

#include "engine/Preferences.h"
#include "state/KeptCopies.h"
#include "state/SaveNotices.h"

#include <exception>

namespace Idle::Game {

bool SaveLoadPreferences::SavingData(const std::string& key, const std::string& value, bool inBackground) {
    Engine::Preferences& store = Engine::Preferences::Current();
    store.SetString(key, AesEncryption::Encrypt(value));
    return inBackground ? store.SaveInBackground() : store.Save();
}

std::filesystem::path SaveLoadPreferences::DataFolder() {
    return Engine::Preferences::Current().File().parent_path();
}

std::optional<std::string> SaveLoadPreferences::StoredText(const std::string& key) {
    const Engine::Preferences& store = Engine::Preferences::Current();
    if (!store.HasKey(key)) return std::nullopt;
    std::string text = store.GetString(key);
    // An integer under the key is unreadable too; keep its digits rather than an empty text. Only an
    // integer entry answers GetInt alike whatever the default.
    if (text.empty() && store.GetInt(key, 0) == store.GetInt(key, 1))
        text = std::to_string(store.GetInt(key));
    return text;
}

void SaveLoadPreferences::SetAside(const std::string& key, const std::string& stored) {
    const std::string file = Engine::Preferences::Current().File().string();
    std::string why;
    bool newlyHeld = false;
    // Without a kept copy the entry must not be deleted, nor saved over: writes wait for it.
    const auto kept = Files::HeldCopies::KeepOrHold({DamagedFolder(), key, ".txt", stored}, why, newlyHeld);
    if (kept.empty()) {
        if (newlyHeld)
            SaveNotices::Report("the saved game in " + file +
                                    " cannot be read, and it could not be kept aside (" + why +
                                    "); nothing is saved over it until it can be kept",
                                {SaveNoticeKey::DamagedLocalHeld});
        return;
    }
    SaveNotices::Report("the saved game in " + file + " cannot be read; it was kept in " + kept.string() +
                            " and a new game begins",
                        {SaveNoticeKey::DamagedLocalKept, {kept.filename().string()}});
    Engine::Preferences& store = Engine::Preferences::Current();
    store.DeleteKey(key);
    store.Save();
}

} // namespace Idle::Game
