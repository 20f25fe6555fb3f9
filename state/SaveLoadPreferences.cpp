#include "state/SaveLoadPreferences.h"

#include "engine/Preferences.h"
#include "state/KeptCopies.h"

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
    try {
        Files::KeepCopy(DamagedFolder(), key, ".txt", stored);
    } catch (const std::exception&) {
        return; // without a kept copy the entry must not be deleted by us; a later save replaces it
    }
    Engine::Preferences& store = Engine::Preferences::Current();
    store.DeleteKey(key);
    store.Save();
}

} // namespace Idle::Game
