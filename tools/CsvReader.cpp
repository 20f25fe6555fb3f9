#include "tools/CsvReader.h"

#include "tools/SheetError.h"

namespace VeskoLibrary::GoogleSheets {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
public:
    CsvParser(std::string_view text, char delimiter) : _text(text), _delimiter(delimiter) {
        if (_text.starts_with(ByteOrderMark)) _text.remove_prefix(ByteOrderMark.size());
    }

    std::vector<std::vector<std::string>> Rows() {
        while (_at < _text.size()) ReadRow();
        return std::move(_rows);
    }

private:
    void ReadRow() {
        _rows.emplace_back();
        for (;;) {
            _rows.back().push_back(ReadCell());
            if (_at >= _text.size()) return;
            const char end = _text[_at++];
            if (end == _delimiter) continue;
            if (end == '\r' && _at < _text.size() && _text[_at] == '\n') ++_at;
            return; // a line break ends the row
        }
    }

    std::string ReadCell() {
        if (_at < _text.size() && _text[_at] == '"') return ReadQuotedCell();
        const std::size_t from = _at;
        while (_at < _text.size() && !EndsCell(_text[_at])) ++_at;
        return std::string(_text.substr(from, _at - from));
    }

    std::string ReadQuotedCell() {
        const std::size_t column = _rows.back().size();
        std::string cell;
        for (++_at;; ++_at) {
            if (_at >= _text.size())
                throw SheetError::AtCell(_rows.size() - 1, column, "the quoted cell is never closed");
            const char c = _text[_at];
            if (c == '"' && _at + 1 < _text.size() && _text[_at + 1] == '"') {
                cell += '"';
                ++_at;
            } else if (c == '"') {
                break;
            } else if (!(c == '\r' && _at + 1 < _text.size() && _text[_at + 1] == '\n')) {
                cell += c;
            }
        }
        ++_at; // the closing quote
        if (_at < _text.size() && !EndsCell(_text[_at]))
            throw SheetError::AtCell(_rows.size() - 1, column, "text follows the closing quote of the cell");
        return cell;
    }

    bool EndsCell(char c) const { return c == _delimiter || c == '\n' || c == '\r'; }

    std::string_view _text;
    char _delimiter;
    std::size_t _at = 0;
    std::vector<std::vector<std::string>> _rows;
};

} // namespace

std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char delimiter) {
    if (delimiter == '"' || delimiter == '\n' || delimiter == '\r')
        throw SheetError("a CSV delimiter cannot be a double quote or a line break");
    return CsvParser(text, delimiter).Rows();
}

} // namespace VeskoLibrary::GoogleSheets
