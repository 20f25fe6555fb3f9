#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// One text of a localisation table.
struct DataItemLocalization {
    std::string Key;
    std::string Value;
};

// A localisation table as stored: {"Data": [{"Key": ..., "Value": ...}, ...]}; other members are
// ignored.
struct DataLocalization {
    std::vector<DataItemLocalization> Data;

    // Reads a table's text; throws LocalizationTableError naming `table` when the text is not a
    // table.
    [[nodiscard]] static DataLocalization Parse(const std::string& text, const std::string& table);
};

// A table that cannot be used: its text is not a table, or it holds a key twice. what() names the
// table (its resource path) and, where there is one, the key.
class LocalizationTableError : public std::runtime_error {
public:
    LocalizationTableError(const std::string& table, const std::string& key, const std::string& problem);

    [[nodiscard]] const std::string& Table() const { return _table; }
    // The key at fault; empty when the fault is not tied to one.
    [[nodiscard]] const std::string& Key() const { return _key; }

private:
    std::string _table;
    std::string _key;
};
