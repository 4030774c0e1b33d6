// Brings the platform up for unit tests that need the DOS layer and the
// profile files: drive C: is a scratch directory made once per process (also
// the current directory), the Windows directory lies inside it, and the DOS
// clock is held at 1992-03-07 14:05:00. Call Up() in each test's set-up: other
// tests in the same process may have brought the platform up differently.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "host/init.h"

namespace test_platform {

// The scratch directory of this process, removed again when the process ends.
class ScratchDir {
public:
    ScratchDir() : path_(std::filesystem::temp_directory_path() / ("vl-unit-" + std::to_string(std::random_device{}()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "windows");
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& Scratch() {
    static const ScratchDir dir;
    return dir.path();
}

inline const std::filesystem::path& Up() {
    const auto& root = Scratch();
    std::filesystem::current_path(root);
    vlp::InitKernel((root / "windows").string());
    vlp::InitDos({{2, root.string()}}, std::string("1992-03-07T14:05:00"));
    return root;
}

// A host directory below the scratch root, created empty; its DOS name is
// "C:\" + the relative name in upper case.
inline std::filesystem::path MakeDir(const std::string& relative) {
    auto dir = Scratch() / relative;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace test_platform
