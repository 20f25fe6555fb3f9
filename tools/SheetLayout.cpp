/*
 * Finds a sheet's blocks and returns them as a tree of row numbers; field values are not copied,
 * so the writer looks them up in the same rows later. A LayoutReader starts the outermost classes
 * and lists, and ReadClass calls itself for nested ones. Outer loops walk again over the rows an
 * inner call has been through, and the marks in _taken keep those rows from being read as tags
 * twice.
 */
#include "tools/SheetLayout.h"

#include "tools/ParseGoogleSpreadsheet.h"
#include "tools/SheetError.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace VeskoLibrary::GoogleSheets {

namespace {

using Kind = ParseGoogleSpreadsheet::TypeTitle;

// text with every occurrence of part taken out, left to right, without looking again at the result.
std::string RemoveAll(std::string_view text, std::string_view part) {
    // part must not be empty, or the search would never move on. For "a_b" and "_" it appends "a",
    // moves from to 2 and then appends the rest, "b".
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
        result.append(text, from, at - from);
        from = at + part.size();
    }
    result.append(text, from);
    return result;
}

// "{Class_My_Hero}" gives "My_Hero": unlike field names, class names keep their other underscores.
std::string ClassName(std::string_view cell) {
    return RemoveAll(RemoveAll(cell, "{Class_"), "}");
}
std::string ClassInName(std::string_view cell) {
    return RemoveAll(RemoveAll(cell, "{ClassIn_"), "}");
}

bool IsBlockTag(Kind kind) {
    return kind == Kind::Class || kind == Kind::ClassIn || kind == Kind::List || kind == Kind::End;
}

// Class blocks grouped by name, in the order in which each name first appeared.
class ClassGroups {
public:
    explicit ClassGroups(std::vector<ClassGroup>& groups) : _groups(groups) {}

    void Add(std::string name, ClassBlock block) {
        // The index holds positions, which stay right when _groups grows and moves its elements.
        // Names A, B, A give group A with two blocks, then B with one.
        const auto [found, added] = _index.try_emplace(name, _groups.size());
        if (added) _groups.push_back({std::move(name), {}});
        _groups[found->second].blocks.push_back(std::move(block));
    }

private:
    std::vector<ClassGroup>& _groups;
    std::unordered_map<std::string, std::size_t> _index;
};

// Walks the rows as the blocks take them: a block marks its header and End rows as taken, and a
// taken row is no tag any more.
class LayoutReader {
public:
    explicit LayoutReader(const PackedRows& rows) : _rows(rows), _taken(rows.size(), false) {}

    SheetLayout Read() {
        ClassGroups classes(_layout.sheet.classes);
        for (std::size_t row = 0; row < _rows.size(); ++row) {
            if (!_rows.HasCells(row)) continue;
            switch (KindOf(row)) {
            case Kind::Class:
                classes.Add(ClassName(_rows.FirstCell(row)), ReadClass(row, 0));
                break;
            case Kind::List:
                _layout.sheet.lists.push_back(ReadList(row));
                break;
            case Kind::End:
                // The classes consume their own closing rows, so this one closes nothing: a sheet
                // edited out of shape, whose output would not say so.
                throw SheetError::AtRow(row, "{END} closes no class: no class is open here");
            default:
                break;
            }
        }
        return std::move(_layout);
    }

private:
    Kind KindOf(std::size_t row) const { return _taken[row] ? Kind::NullValue : KindOfCell(_rows.FirstCell(row)); }

    void Take(std::size_t row) {
        _taken[row] = true;
        _layout.consumed.push_back(row);
    }

    ClassBlock ReadClass(std::size_t row, std::size_t depth) {
        constexpr std::size_t maxNesting = ParseGoogleSpreadsheet::MaxNesting;
        // The outermost class has depth 0, so 100 nested levels pass and the next one throws.
        if (depth > maxNesting)
            throw SheetError::AtRow(row, "classes nest more than " + std::to_string(maxNesting) + " deep");
        ClassBlock block;
        block.header = row;
        Take(row);
        // _cells is one buffer shared by the nested calls, so the header checks finish before the
        // loop below recurses.
        _rows.CellsOf(row, _cells);
        // The writer reads the row after a header that has fields; a tag alone needs none.
        if (_cells.size() > 1 && row + 1 >= _rows.size())
            throw SheetError::AtRow(row, "the class header is on the last row, so its fields have no value row");
        for (std::size_t i = 1; i < _cells.size(); ++i)
            if (!_cells[i]) throw SheetError::AtCell(row, i, "the class header's field name is absent (null)");
        ClassGroups nested(block.classes);
        for (std::size_t i = row + 1; i < _rows.size(); ++i) {
            if (!_rows.HasCells(i)) continue;
            const Kind kind = KindOf(i);
            // Left untaken: the enclosing ReadClass loops stop at this same row too, and Read then
            // starts the class.
            if (kind == Kind::Class) break;
            if (kind == Kind::End) {
                // Taken, so that an enclosing class does not close on the same {END}.
                Take(i);
                break;
            }
            if (kind == Kind::ClassIn) nested.Add(ClassInName(_rows.FirstCell(i)), ReadClass(i, depth + 1));
            else if (kind == Kind::List) block.lists.push_back(ReadList(i));
        }
        return block;
    }

    ListBlock ReadList(std::size_t row) {
        Take(row);
        // A header on row 4 with the next block tag on row 8 gives {4, 8}; blank rows and {NULL}
        // rows do not end the list.
        for (std::size_t r = row + 1; r < _rows.size(); ++r)
            if (_rows.HasCells(r) && IsBlockTag(KindOf(r))) return {row, r}; // the tag row is left for the caller
        return {row, _rows.size()};
    }

    const PackedRows& _rows;
    std::vector<bool> _taken;
    std::vector<SheetCellView> _cells;
    SheetLayout _layout;
};

} // namespace

SheetLayout LayOut(const PackedRows& rows) {
    return LayoutReader(rows).Read();
}

Kind KindOfCell(std::string_view cell) {
    std::string upper(cell);
    // Changes ASCII letters alone, so the result depends on no locale.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    static constexpr std::pair<std::string_view, Kind> tags[] = {
        {"{CLASS_", Kind::Class}, {"CLASSIN_", Kind::ClassIn}, {"{END}", Kind::End},
        {"{LIST_", Kind::List},   {"{NULL}", Kind::NullValue},
    };
    for (const auto& [tag, kind] : tags)
        if (upper.find(tag) != std::string::npos) return kind;
    return Kind::Null;
}

std::string FieldName(std::string_view cell) {
    return RemoveAll(cell, "_");
}

// "{List_Drop_Items}" becomes "ListDropItems": the word List stays in the key.
std::string ListKey(std::string_view cell) {
    return RemoveAll(RemoveAll(RemoveAll(cell, "{"), "}"), "_");
}

} // namespace VeskoLibrary::GoogleSheets
