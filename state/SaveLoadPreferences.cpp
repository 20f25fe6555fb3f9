#include "state/SaveLoadPreferences.h"

#include "engine/Preferences.h"
#include "state/KeptCopies.h"
#include "state/SaveNotices.h"

#include <exception>

namespace Idle::Game {

bool SaveLoadPreferences::SavingData(const std::string& key, const std::string& value) {
    Engine::Preferences& store = Engine::Preferences::Current();
    store.SetString(key, AesEncryption::Encrypt(value));
    return store.Save();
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
    std::filesystem::path kept;
    try {
        kept = Files::KeepCopy(DamagedFolder(), key, ".txt", stored);
    } catch (const std::exception& error) {
        // Without a kept copy the entry must not be deleted, nor saved over: writes wait for it.
        if (!Files::HeldCopies::Hold({DamagedFolder(), key, ".txt", stored})) return; // told already
        SaveNotices::Report(
            "the saved game in " + Engine::Preferences::Current().File().string() +
            " cannot be read, and it could not be kept aside (" + error.what() +
            "); a new game is shown, and nothing is saved over the old one until it can be kept");
        return;
    }
    SaveNotices::Report("the saved game in " + Engine::Preferences::Current().File().string() +
                        " cannot be read; it was kept in " + kept.string() + " and a new game begins");
    Engine::Preferences& store = Engine::Preferences::Current();
    store.DeleteKey(key);
    store.Save();
}

} // namespace Idle::Game
