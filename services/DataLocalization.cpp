/*
 * Turns the JSON text of a localisation table into entries in file order. Parse checks the outer
 * shape and ReadItem then checks one entry at a time, so the first bad entry ends the read and no
 * partial table comes back. A key that occurs twice passes through here as two entries.
 */
#include "services/DataLocalization.h"

#include <nlohmann/json.hpp>

namespace {

// An empty key drops the key part: table "a" with "no Data list" gives: localisation table "a": no
// Data list.
std::string Describe(const std::string& table, const std::string& key, const std::string& problem) {
    std::string text = "localisation table \"" + table + "\"";
    if (!key.empty()) text += ", key \"" + key + "\"";
    return text + ": " + problem;
}

DataItemLocalization ReadItem(const nlohmann::json& item, std::size_t index, const std::string& table) {
    // Entries count from 0, so the second one is reported as "entry 1 of Data".
    const std::string where = "entry " + std::to_string(index) + " of Data";
    if (!item.is_object()) throw LocalizationTableError(table, "", where + " is not an object");
    const auto key = item.find("Key");
    if (key == item.end() || !key->is_string())
        throw LocalizationTableError(table, "", where + " has no text Key");
    const auto value = item.find("Value");
    // The key is known to be text by now, so this error can name it.
    if (value == item.end() || !value->is_string())
        throw LocalizationTableError(table, key->get<std::string>(), where + " has no text Value");
    return {key->get<std::string>(), value->get<std::string>()};
}

} // namespace

LocalizationTableError::LocalizationTableError(const std::string& table, const std::string& key,
                                               const std::string& problem)
    : std::runtime_error(Describe(table, key, problem)), _table(table), _key(key) {}

DataLocalization DataLocalization::Parse(const std::string& text, const std::string& table) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown as the table's own error type, with the parser's message kept.
        throw LocalizationTableError(table, "", std::string("not valid JSON: ") + e.what());
    }
    if (!document.is_object()) throw LocalizationTableError(table, "", "not a JSON object");
    const auto data = document.find("Data");
    if (data == document.end() || !data->is_array()) throw LocalizationTableError(table, "", "no Data list");
    DataLocalization result;
    result.Data.reserve(data->size());
    for (std::size_t i = 0; i < data->size(); ++i) result.Data.push_back(ReadItem((*data)[i], i, table));
    return result;
}
