#pragma once

#include "state/JsonSavedData.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Idle::Game {

// A save that cannot be exported or imported; what() says why, in words for the player.
class SaveTransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Moves the saved game in and out as plain JSON: the local save's document out, another document
// in, after a strict check, with the game it replaces kept under "backups/". Main thread only;
// the cipher and the preferences store must be installed.
class SaveTransfer final {
public:
    SaveTransfer() = delete;

    // The largest document taken in: what the cloud saved game holds at most.
    static constexpr std::size_t MaxDocumentBytes = 3 * 1024 * 1024;
    // Name of the copy of the game an import replaced, in "backups/".
    static constexpr const char* ReplacedStem = "GeneralSavedGame-before-import";

    // The JSON text of the local save; throws SaveTransferError when there is none or it cannot
    // be read (the store is left as it is).
    [[nodiscard]] static std::string ExportText();
    // The same as the document it writes out, for a caller that also reports what it holds.
    [[nodiscard]] static Data::JsonSavedData ExportDocument();

    // The document of an imported text, checked strictly: a JSON object holding every key a save
    // holds, with the types and ranges the reader takes (Data::FromJsonText). Throws
    // SaveTransferError naming the first problem.
    [[nodiscard]] static Data::JsonSavedData CheckImport(std::string_view text);

    // The clipboard form of a document's text: its standard Base64, as idle games pass saves on.
    [[nodiscard]] static std::string ToClipboardText(std::string_view documentText);
    // The document of a clipboard text: the Base64 of a save, or the save's JSON itself, with
    // spaces and line breaks around it; checked as CheckImport does. Throws SaveTransferError.
    [[nodiscard]] static Data::JsonSavedData FromClipboardText(std::string_view text);

    // Makes document the local save, and the cloud one too when withCloud (through AndroidGPS,
    // which skips it when not signed in). The local save it replaces is kept first, under
    // "backups/" (as ReplacedStem), or under "damaged/" when it cannot be read. Its save stamp is
    // kept, but never later than now. Returns the kept copy (empty when the store had no save).
    // Throws SaveTransferError, changing nothing, when the copy or the store cannot be written or
    // copies held back (Files::HeldCopies) still cannot be kept.
    static std::filesystem::path Import(Data::JsonSavedData document, bool withCloud);
};

} // namespace Idle::Game
