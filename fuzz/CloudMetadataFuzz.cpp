// Any bytes given to the cloud folder's metadata reader: the result is metadata or a
// SavedGameFolderError naming the fault, and metadata it accepts reads back unchanged from the text
// the folder writes for it; any other outcome stops the run.
#include "state/SavedGameFolder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using VeskoLibrary::GPS::SavedGameFolder;
using VeskoLibrary::GPS::SavedGameFolderError;
using VeskoLibrary::GPS::SavedGameMetadata;

constexpr const char* Name = "GeneralSavedGame";

bool Same(const SavedGameMetadata& a, const SavedGameMetadata& b) {
    return a.name == b.name && a.description == b.description && a.totalTimePlayed == b.totalTimePlayed &&
           a.lastModified == b.lastModified && a.version == b.version;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    SavedGameMetadata metadata;
    try {
        metadata = SavedGameFolder::ReadMetadata(bytes, Name, "fuzz.meta.json");
    } catch (const SavedGameFolderError&) {
        return 0; // a clear refusal is a valid outcome
    }
    const auto text = SavedGameFolder::MetadataText(metadata);
    try {
        if (!Same(SavedGameFolder::ReadMetadata(text, Name, "fuzz.meta.json"), metadata)) __builtin_trap();
    } catch (const SavedGameFolderError&) {
        __builtin_trap(); // the folder wrote metadata that it cannot read back
    }
    return 0;
}
