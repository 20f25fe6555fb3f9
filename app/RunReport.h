#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Idle::App {

// What a run ended with, read from the loaded scene before the quit: the scene's name and game
// time, and in the game scene the level numbers, the balances, the module room and the enemy on
// the field with its remaining health, and the running boosters with their whole seconds left. Big numbers
// keep the save document's form
// {"_mantissa", "_order"}; what the scene does not have is null.
[[nodiscard]] nlohmann::ordered_json RunReport();

// Writes RunReport() to file, replacing a regular file whole and writing anything else (a device, a
// FIFO, a link) in place; throws std::system_error naming the file.
void WriteRunReport(const std::filesystem::path& file);

} // namespace Idle::App
