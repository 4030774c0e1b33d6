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

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path root = [] {
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() / ("vl-unit-" + std::to_string(std::random_device{}()));
        fs::remove_all(dir);
        fs::create_directories(dir / "windows");
        return dir;
    }();
    return root;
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
