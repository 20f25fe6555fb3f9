#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "idle-state-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path Write(const std::string& name, std::string_view text) const {
        const auto file = _path / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

// The repository's content folder, which the test runner names in IDLE_CONTENT_DIR.
inline std::filesystem::path ContentDir() {
    const char* content = std::getenv("IDLE_CONTENT_DIR");
    if (content == nullptr) throw std::runtime_error("IDLE_CONTENT_DIR is not set");
    return content;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds a saved game's lock as another process would, until it goes out of scope.
class ForeignLock {
public:
    explicit ForeignLock(const std::filesystem::path& file)
        : _fd(::open(file.c_str(), O_RDWR | O_CREAT, 0666)) {
        EXPECT_EQ(::flock(_fd, LOCK_EX | LOCK_NB), 0);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;
    ~ForeignLock() { ::close(_fd); }

private:
    int _fd;
};
