#pragma once

#include "state/AesEncryption.h"
#include "state/SaveDocument.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Idle::Game {

// The local store of enciphered JSON texts: entries of the installed preferences store
// (Engine::Preferences::Current()), enciphered with AesEncryption. An entry that cannot be read is
// kept in a file under "damaged/" in the data folder before it is removed (SaveNotices says where).
class SaveLoadPreferences final {
public:
    SaveLoadPreferences() = delete;

    // Enciphers value, stores it under key and writes the store to disk at once, or on the store's
    // writer thread when inBackground (an autosave: no frame waits for the disk). False when the
    // file could not be replaced (the entry is then held in memory only); in the background, when
    // an earlier background write failed.
    static bool SavingData(const std::string& key, const std::string& value, bool inBackground = false);

    // The record under key; isLoad tells whether a stored record was returned. An entry that does
    // not decipher or parse is kept aside, removed, and the empty record returned (isLoad false).
    template <class T>
    static T LoadData(const std::string& key, bool& isLoad) {
        isLoad = false;
        const auto stored = StoredText(key);
        if (!stored) {
            KeepStrayEntries(key);
            return T{};
        }
        if (const auto text = AesEncryption::Decrypt(*stored)) {
            if (auto record = Data::FromJsonText<T>(*text)) {
                KeepIfIncomplete(key, *stored, *text);
                isLoad = true;
                return std::move(*record);
            }
        }
        SetAside(key, *stored);
        return T{};
    }

    // The player's data folder: the folder of the preferences file.
    static std::filesystem::path DataFolder();
    // Where unreadable entries are kept.
    static std::filesystem::path DamagedFolder() { return DataFolder() / "damaged"; }

private:
    // The stored text under key, or none when the store has no entry there.
    static std::optional<std::string> StoredText(const std::string& key);
    // Keeps the unreadable text in a file and removes the entry, telling the player; an entry that
    // cannot be kept stays in the store and is held (Files::HeldCopies) until it can be.
    static void SetAside(const std::string& key, const std::string& stored);
    // A readable document that lacks a key every save has held (a bit flip in its name) reads with
    // that field at zero, but the entry is first kept, as it was stored, under "damaged/" (held until
    // it can be, as above), and the player is told.
    static void KeepIfIncomplete(const std::string& key, const std::string& stored, const std::string& text);
    // With no entry under key, other entries that look like an enciphered save (long Base64 text
    // under an unknown key: a bit flip in the key) are kept under "damaged/" the same way.
    static void KeepStrayEntries(const std::string& key);
};

} // namespace Idle::Game
