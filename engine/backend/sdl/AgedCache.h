#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

// Values by text key that are freed once they have gone unused for a number of frames, so
// that labels whose text changes (a clock, a counter) do not pile up textures.
template <class Value, class Free>
class AgedCache {
public:
    AgedCache(std::uint64_t keepFrames, Free free) : _keepFrames(keepFrames), _free(free) {}
    ~AgedCache() { Clear(); }
    AgedCache(const AgedCache&) = delete;
    AgedCache& operator=(const AgedCache&) = delete;

    // The value under a key (marked as used in this frame), or nullptr.
    Value* Find(const std::string& key) {
        const auto it = _entries.find(key);
        if (it == _entries.end()) return nullptr;
        it->second.lastUsed = _frame;
        return &it->second.value;
    }
    // Stores a value under a key (marked as used in this frame).
    Value& Add(const std::string& key, Value value) {
        const auto [it, added] = _entries.try_emplace(key, Entry{value, _frame});
        if (!added) {
            _free(it->second.value);
            it->second = {value, _frame};
        }
        return it->second.value;
    }
    // Ends a frame: frees what was last used more than keepFrames frames ago.
    void EndFrame() {
        ++_frame;
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->second.lastUsed + _keepFrames < _frame) {
                _free(it->second.value);
                it = _entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Frees everything.
    void Clear() {
        for (auto& [key, entry] : _entries) _free(entry.value);
        _entries.clear();
    }
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUsed = 0;
    };
    std::uint64_t _keepFrames;
    Free _free;
    std::uint64_t _frame = 0;
    std::unordered_map<std::string, Entry> _entries;
};

} // namespace Engine
