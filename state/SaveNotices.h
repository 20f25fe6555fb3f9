#pragma once

#include "engine/Event.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Idle::Game {

// The text keys of the save notices' short lines in the localisation tables; "{0}" stands for a file
// name where a line has one. The settings window and the game screen show them in the language.
namespace SaveNoticeKey {
inline constexpr const char* Exported = "SaveNotice_Exported";         // copied to the clipboard
inline constexpr const char* ExportFailed = "SaveNotice_ExportFailed"; // not copied to the clipboard
inline constexpr const char* NoSaveInClipboard = "SaveNotice_NoSaveInClipboard"; // an import refused
inline constexpr const char* Imported = "SaveNotice_Imported";         // the clipboard's game plays now
inline constexpr const char* ImportFailed = "SaveNotice_ImportFailed"; // it could not be stored
inline constexpr const char* CloudWriteFailed = "SaveNotice_CloudWriteFailed";
inline constexpr const char* DamagedKept = "Save_DamagedKept";                 // {0}: the copy's file
inline constexpr const char* DamagedLocalKept = "SaveNotice_DamagedLocalKept"; // {0}: the copy's file
inline constexpr const char* DamagedLocalHeld = "SaveNotice_DamagedLocalHeld";
inline constexpr const char* DamagedCloudKept = "SaveNotice_DamagedCloudKept"; // {0}: the copy's file
inline constexpr const char* DamagedCloudHeld = "SaveNotice_DamagedCloudHeld";
inline constexpr const char* CloudChosenLocalKept = "SaveNotice_CloudChosenLocalKept"; // {0}: the file
inline constexpr const char* LocalChosenCloudKept = "SaveNotice_LocalChosenCloudKept"; // {0}: the file
inline constexpr const char* CloudChosenLocalHeld = "SaveNotice_CloudChosenLocalHeld";
inline constexpr const char* LocalChosenCloudHeld = "SaveNotice_LocalChosenCloudHeld";
inline constexpr const char* HeldCopiesKept = "SaveNotice_HeldCopiesKept";
inline constexpr const char* HeldSessionKept = "SaveNotice_HeldSessionKept"; // {0}: the session's file
inline constexpr const char* HeldSessionUnwritten = "SaveNotice_HeldSessionUnwritten";
inline constexpr const char* DamagedHeldSessionKept = "SaveNotice_DamagedHeldSessionKept"; // {0}: the file
inline constexpr const char* EarlierSaveKept = "SaveNotice_EarlierSaveKept"; // {0}: the losing copy's file
inline constexpr const char* SessionBackupFailed = "SaveNotice_SessionBackupFailed";
} // namespace SaveNoticeKey

// What the save storage has to tell the player: a copy kept aside, the copy chosen at start, saves
// held back, a cloud copy that cannot be written. Each notice goes to the sink at once (standard
// error in the game) and stays listed for the screen. Main thread only.
class SaveNotices final {
public:
    SaveNotices() = delete;

    using Sink = std::function<void(const std::string&)>;

    // The short line of a notice for the screen: a SaveNoticeKey and the texts of its placeholders.
    struct ScreenLine {
        ScreenLine(std::string textKey,
                   std::vector<std::string> texts = {}) // NOLINT(google-explicit-constructor)
            : key(std::move(textKey)), arguments(std::move(texts)) {}
        std::string key;
        std::vector<std::string> arguments;
    };

    // Records a notice (the full English message, and a short line for the screen) and hands the
    // message to the sink.
    static void Report(const std::string& message, ScreenLine screenLine);
    // Records a notice whose short line the player sees where they acted (the settings window's own
    // line): the message goes to the sink and All(), and the game screen lists nothing new.
    static void Tell(const std::string& message);
    // Every message since the last Clear, oldest first.
    static const std::vector<std::string>& All();
    // Their short lines for the screen, in the same order.
    static const std::vector<ScreenLine>& ScreenLines();
    // Forgets the notices (a new run) and the sink's messages already sent stay sent.
    static void Clear();
    // Where notices go as they come (nullptr: nowhere); returns the previous sink.
    static Sink SetSink(Sink sink);
    // Changes with every Report and SetLasting, so a display can tell that it has something new.
    static unsigned Generation();
    // Raised whenever Generation changes.
    static Engine::Event<>& OnChanged();

    // A state that lasts until it is replaced or cleared (saving held), as the localisation key of
    // its screen line; empty for none. The screen shows it for as long as it lasts.
    static void SetLasting(const std::string& key);
    [[nodiscard]] static const std::string& LastingKey();
};

} // namespace Idle::Game
