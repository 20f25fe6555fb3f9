#include "state/SaveLoadPreferences.h"

#include "engine/Preferences.h"
#include "state/KeptCopies.h"
#include "state/SaveNotices.h"

#include <algorithm>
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

namespace {

// Keeps a copy of an entry that is not a plain unreadable one, telling the player either way; false
// when it could not be kept (it is held then).
bool KeepEntry(const std::string& name, const std::string& stored, const std::string& fault) {
    std::string why;
    bool newlyHeld = false;
    const auto kept = Files::HeldCopies::KeepOrHold({SaveLoadPreferences::DamagedFolder(), name, ".txt", stored},
                                                    why, newlyHeld);
    const std::string file = Engine::Preferences::Current().File().string();
    if (!kept.empty()) {
        SaveNotices::Report("the saved game in " + file + " " + fault +
                                "; it was kept, as it was stored, in " + kept.string(),
                            {SaveNoticeKey::DamagedKept, {kept.filename().string()}});
        return true;
    }
    if (newlyHeld) {
        SaveNotices::Report("the saved game in " + file + " " + fault + ", and it could not be kept aside (" +
                                why + "); nothing is saved over it until it can be kept",
                            {SaveNoticeKey::DamagedLocalHeld});
    }
    return false;
}

// Base64 of at least two cipher blocks: what an enciphered document looks like, never a setting.
bool LooksEnciphered(const std::string& text) {
    constexpr std::size_t Shortest = 44;
    return text.size() >= Shortest && text.size() % 4 == 0 &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                      c == '/' || c == '=';
           });
}

} // namespace

void SaveLoadPreferences::KeepIfIncomplete(const std::string& key, const std::string& stored,
                                           const std::string& text) {
    const auto missing = Data::MissingRequiredKey(text);
    if (!missing) return;
    (void)KeepEntry(key, stored, "has no \"" + *missing + "\" (a damaged key), so that value starts at zero");
}

void SaveLoadPreferences::KeepStrayEntries(const std::string& key) {
    Engine::Preferences& store = Engine::Preferences::Current();
    bool removed = false;
    for (const std::string& other : store.Keys()) {
        if (other == key) continue;
        const std::string value = store.GetString(other);
        if (!LooksEnciphered(value)) continue;
        if (!KeepEntry(key + "-" + other, value, "has no \"" + key + "\" entry but one under \"" + other + "\""))
            continue; // held: it stays in the store, which is not saved over meanwhile
        store.DeleteKey(other);
        removed = true;
    }
    if (removed) store.Save();
}

} // namespace Idle::Game
