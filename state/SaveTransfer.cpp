#include "state/SaveTransfer.h"

#include "engine/Preferences.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/Base64.h"
#include "state/KeptCopies.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"
#include "state/SavedGame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Idle::Game {
namespace {

using Json = nlohmann::json;

bool Readable(const Json& root) {
    return Data::FromJsonText<Data::JsonSavedData>(root.dump()).has_value();
}

std::string Child(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// The path of the first value the reader refuses, found by offering it each child of the value
// at `at` alone (a missing key reads as zero, so only the faulty child fails by itself).
std::string UnreadablePath(const Json& root, const Json::json_pointer& at, const std::string& path) {
    const Json& node = root.at(at);
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            Json trial = root;
            trial[at] = Json::object({{key, value}});
            if (!Readable(trial)) return UnreadablePath(trial, at / key, Child(path, key));
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            Json trial = root;
            trial[at] = Json::array({node[i]});
            if (!Readable(trial)) return UnreadablePath(trial, at / 0, path + "[" + std::to_string(i) + "]");
        }
    }
    return path;
}

// Throws when the input lacks a key that the document's own text holds at the same place (the
// optional keys of the root aside).
void RequireKeys(const Json& written, const Json& input, const std::string& path) {
    if (written.is_object()) {
        for (const auto& [key, value] : written.items()) {
            // Saves of earlier versions lack the keys added since; they read as a game that never relaunched.
            if (path.empty() && Data::IsOptionalKey(key) && !input.contains(key)) continue;
            if (!input.contains(key))
                throw SaveTransferError("is not a saved game: it has no \"" + Child(path, key) + "\"");
            RequireKeys(value, input.at(key), Child(path, key));
        }
    } else if (written.is_array()) {
        for (std::size_t i = 0; i < written.size(); ++i)
            RequireKeys(written[i], input.at(i), path + "[" + std::to_string(i) + "]");
    }
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string ParseProblem(const Json::exception& error) {
    const std::string what = error.what();
    const auto end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

const char* KindOf(const Json& value) {
    return value.is_array()    ? "a list"
           : value.is_string() ? "a text"
           : value.is_number() ? "a number"
                               : "a value";
}

// Keeps the local save that an import replaces; an empty path when the store has none.
std::filesystem::path KeepReplaced(const std::string& stored) {
    if (const auto text = AesEncryption::Decrypt(stored)) {
        if (const auto document = Data::FromJsonText<Data::JsonSavedData>(*text))
            return Files::KeepCopy(SavedGame::BackupFolder(), SaveTransfer::ReplacedStem, ".json",
                                   Data::ToJsonText(*document));
    }
    return Files::KeepCopy(SaveLoadPreferences::DamagedFolder(), SavedGame::SaveKey, ".txt", stored);
}

[[noreturn]] void RefuseTooLarge() {
    throw SaveTransferError("is larger than " +
                            std::to_string(SaveTransfer::MaxDocumentBytes / (1024 * 1024)) +
                            " MiB, more than any saved game");
}

} // namespace

std::string SaveTransfer::ExportText() {
    return Data::ToJsonText(ExportDocument());
}

Data::JsonSavedData SaveTransfer::ExportDocument() {
    const Engine::Preferences& store = Engine::Preferences::Current();
    if (!store.HasKey(SavedGame::SaveKey))
        throw SaveTransferError("there is no saved game in " + store.File().string());
    const auto text = AesEncryption::Decrypt(store.GetString(SavedGame::SaveKey));
    const auto document = text ? Data::FromJsonText<Data::JsonSavedData>(*text) : std::nullopt;
    if (!document)
        throw SaveTransferError("the saved game in " + store.File().string() +
                                " cannot be read; start the game once to keep it aside and begin anew");
    return *document;
}

Data::JsonSavedData SaveTransfer::CheckImport(std::string_view text) {
    if (text.size() > MaxDocumentBytes) RefuseTooLarge();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw SaveTransferError("is empty");
    Json input;
    try {
        input = Json::parse(text);
    } catch (const Json::exception& error) {
        throw SaveTransferError("is not JSON text (" + ParseProblem(error) + ")");
    }
    if (!input.is_object())
        throw SaveTransferError(std::string("is not a saved game: it holds ") + KindOf(input) +
                                ", not an object");
    const auto document = Data::FromJsonText<Data::JsonSavedData>(text);
    if (!document)
        throw SaveTransferError("is not a saved game this game can read: \"" +
                                UnreadablePath(input, Json::json_pointer(), "") +
                                "\" has a value of the wrong type or beyond what play can reach");
    RequireKeys(Json::parse(Data::ToJsonText(*document)), input, "");
    return *document;
}

std::string SaveTransfer::ToClipboardText(std::string_view documentText) {
    return Text::Base64Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(documentText.data()), documentText.size()));
}

Data::JsonSavedData SaveTransfer::FromClipboardText(std::string_view text) {
    // Editors and exported files may begin with a byte-order mark.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (text.starts_with(Bom)) text.remove_prefix(Bom.size());
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) throw SaveTransferError("holds no text");
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.front() == '{') return CheckImport(text);
    // Base64 grows by a third: the cap of the document, plus the padding of its last group, plus
    // the line breaks of text wrapped at 76 columns (as base64 and mail tools write it).
    if (text.size() > (MaxDocumentBytes / 3 * 4 + 4) / 76 * 78 + 80) RefuseTooLarge();
    std::string joined;
    joined.reserve(text.size());
    for (const char c : text)
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') joined.push_back(c);
    const auto bytes = Text::Base64Decode(joined);
    if (!bytes) throw SaveTransferError("holds no saved game: its text is neither Base64 nor JSON");
    return CheckImport(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::filesystem::path SaveTransfer::Import(Data::JsonSavedData document, bool withCloud) {
    if (!Files::HeldCopies::TryKeepAll())
        throw SaveTransferError("copies of the game that could not be kept aside yet are held back; "
                                "free some space in " +
                                SaveLoadPreferences::DataFolder().string() + " and try again");
    // Stamped now: an older stamp would let an older cloud copy win the next start and undo it.
    document.DateSaved = SavedGame::StampNow();
    const std::string text = Data::ToJsonText(document);
    Engine::Preferences& store = Engine::Preferences::Current();
    const std::optional<std::string> previous =
        store.HasKey(SavedGame::SaveKey) ? std::optional(store.GetString(SavedGame::SaveKey)) : std::nullopt;
    std::filesystem::path kept;
    try {
        if (previous) kept = KeepReplaced(*previous);
    } catch (const std::exception& error) {
        throw SaveTransferError("the current game could not be kept as a backup (" +
                                std::string(error.what()) + ")");
    }
    if (!SaveLoadPreferences::SavingData(SavedGame::SaveKey, text)) {
        // The file was not replaced; the store in memory must not keep what it could not write.
        if (previous)
            store.SetString(SavedGame::SaveKey, *previous);
        else
            store.DeleteKey(SavedGame::SaveKey);
        throw SaveTransferError("the saved game could not be written (" + store.LastError() + ")");
    }
    if (withCloud)
        VeskoLibrary::GPS::AndroidGPS::WriteSaveData(SavedGame::SaveKey,
                                                     std::vector<std::uint8_t>(text.begin(), text.end()));
    return kept;
}

} // namespace Idle::Game
