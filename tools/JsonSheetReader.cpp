#include "tools/JsonSheetReader.h"

#include "tools/SheetRecords.h"

#include <string_view>
#include <utility>

namespace VeskoLibrary::GoogleSheets {

namespace {

using nlohmann::json;

// What a JSON container is to the converter.
enum class Role {
    Root,       // the document, an object
    Sheets,     // its "sheets" array
    Sheet,      // one object of "sheets"
    Properties, // a sheet's "properties"
    Values,     // an array of rows: the document's "values" or a sheet's
    Row,        // an array of cells
    Other,      // anything else: only its type is read, its content is dropped
};

struct Frame {
    Role role;
    json* node;               // where it is kept in the document, or none
    std::string key;          // the last key read in an object
    std::size_t elements = 0; // the elements read in an array
};

// Builds the document from the parser's events, as nlohmann's own reader does (a key given twice
// keeps its last value), but keeps only what the converter reads: each row's cells are packed as
// they come, and other content is dropped, its container kept empty for its type.
class RowPacker {
public:
    RowPacker(json& document, PackedRowsBuilder& builder, std::optional<JsonSheetReader::Values>& exportValues,
              std::vector<std::optional<JsonSheetReader::Values>>& sheetValues)
        : _document(document), _builder(builder), _exportValues(exportValues), _sheetValues(sheetValues) {}

    bool null() { return Scalar(json()); }
    bool boolean(bool value) { return Scalar(json(value)); }
    bool number_integer(json::number_integer_t value) { return Scalar(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Scalar(json(value)); }
    bool number_float(json::number_float_t value, const std::string&) { return Scalar(json(value)); }
    bool binary(json::binary_t& value) { return Scalar(json(value)); }
    bool string(std::string& value) {
        if (!_frames.empty() && _frames.back().role == Role::Row) {
            _builder.AddCell(value);
            ++_frames.back().elements;
            return true;
        }
        return Scalar(json(std::move(value)));
    }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool key(std::string& value) {
        _frames.back().key = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    Role RoleOfChild(bool isArray) const {
        if (_frames.empty()) return isArray ? Role::Other : Role::Root;
        const Frame& parent = _frames.back();
        switch (parent.role) {
        case Role::Root:
            if (isArray && parent.key == "values") return Role::Values;
            if (isArray && parent.key == "sheets") return Role::Sheets;
            return Role::Other;
        case Role::Sheets:
            return isArray ? Role::Other : Role::Sheet;
        case Role::Sheet:
            if (!isArray && parent.key == "properties") return Role::Properties;
            if (isArray && parent.key == "values") return Role::Values;
            return Role::Other;
        case Role::Values:
            return isArray ? Role::Row : Role::Other;
        default:
            return Role::Other;
        }
    }

    // Whether the top container keeps what comes under its current key or as its next element.
    bool KeepsNext() const {
        if (_frames.empty()) return true;
        const Frame& top = _frames.back();
        if (top.node == nullptr) return false;
        switch (top.role) {
        case Role::Root:
            return top.key == "values" || top.key == "sheets" || top.key == "sheet";
        case Role::Sheets:
            return true;
        case Role::Sheet:
            return top.key == "properties" || top.key == "values";
        case Role::Properties:
            return top.key == "title";
        default:
            return false;
        }
    }

    json* Keep(json value) {
        if (!KeepsNext()) return nullptr;
        if (_frames.empty()) return &(_document = std::move(value));
        json& container = *_frames.back().node;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        return &(container[_frames.back().key] = std::move(value));
    }

    // A value or a container that stands as the next element of the array on top: a row or a cell
    // of the wrong type is the first fault of its values, whose rows are then not used.
    void NoteElement(const json& value) {
        if (_frames.empty()) return;
        Frame& parent = _frames.back();
        if (parent.role == Role::Sheets) _sheetValues.emplace_back();
        if (parent.role == Role::Values && !value.is_array() && !value.is_null())
            Fail(SheetError::AtRow(parent.elements,
                                   std::string("a row must be an array of cells, not ") + value.type_name()));
        if (parent.role == Role::Row && !value.is_string() && !value.is_null())
            Fail(SheetError::AtCell(_frames[_frames.size() - 2].elements, parent.elements,
                                    std::string("a cell must be text or null, not ") + value.type_name()));
    }

    void Fail(SheetError error) {
        if (!_reading->error) _reading->error = std::move(error);
    }

    bool Scalar(json value) {
        NoteElement(value);
        if (!_frames.empty() && _frames.back().role == Role::Values) {
            _builder.EndRow(); // a null row has no cells
            ++_frames.back().elements;
            return true;
        }
        if (!_frames.empty() && _frames.back().role == Role::Row) {
            _builder.AddCell(value.is_null() ? SheetCellView() : SheetCellView(""));
            ++_frames.back().elements;
            return true;
        }
        Keep(std::move(value));
        return true;
    }

    bool Open(json empty) {
        const Role role = RoleOfChild(empty.is_array());
        NoteElement(empty);
        if (role == Role::Sheets) _sheetValues.clear();
        if (role == Role::Values) StartValues();
        json* node = Keep(std::move(empty));
        _frames.push_back({role, node, {}, 0});
        return true;
    }

    void StartValues() {
        _builder.StartSheet();
        auto& values = _frames.back().role == Role::Root ? _exportValues : _sheetValues.back();
        values = JsonSheetReader::Values{_builder.RowCount(), _builder.RowCount(), std::nullopt};
        _reading = &*values;
    }

    bool Close() {
        const Role role = _frames.back().role;
        _frames.pop_back();
        if (role == Role::Values) _reading->to = _builder.RowCount();
        if (role == Role::Row) _builder.EndRow();
        if (!_frames.empty() && (_frames.back().role == Role::Values || _frames.back().role == Role::Row))
            ++_frames.back().elements;
        return true;
    }

    json& _document;
    PackedRowsBuilder& _builder;
    std::optional<JsonSheetReader::Values>& _exportValues;
    std::vector<std::optional<JsonSheetReader::Values>>& _sheetValues;
    JsonSheetReader::Values* _reading = nullptr; // the values whose rows are being read
    std::vector<Frame> _frames;
};

} // namespace

JsonSheetReader::JsonSheetReader(std::string text) {
    PackedRowsBuilder builder(PackedRowsBuilder::Trim::None, std::move(text));
    RowPacker packer(_document, builder, _exportValues, _sheetValues);
    // The parser reads the builder's buffer, which the packer overwrites only behind it: a cell takes
    // less room packed than its text.
    json::sax_parse(builder.Buffer(), &packer);
    _rows = std::move(builder).Finish();
}

PackedRows JsonSheetReader::TakeRows(const json& values) {
    return TakeRows(values, _exportValues);
}

PackedRows JsonSheetReader::TakeRows(const json& values, std::size_t sheet) {
    return TakeRows(values, sheet < _sheetValues.size() ? _sheetValues[sheet] : std::nullopt);
}

PackedRows JsonSheetReader::TakeRows(const json& values, const std::optional<Values>& read) {
    if (!values.is_array() || !read) return Pack(ReadSheetRows(values));
    if (read->error) throw *read->error;
    PackedRows rows = std::move(*_rows);
    rows.KeepRows(read->from, read->to);
    return rows;
}

} // namespace VeskoLibrary::GoogleSheets
