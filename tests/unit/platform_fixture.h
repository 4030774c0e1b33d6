// Brings the platform up for unit tests that need the DOS layer and the
// profile files: drive C: is a scratch directory made once per process (also
// the current directory), the Windows directory lies inside it, and the DOS
// clock is held at 1992-03-07 14:05:00. Call Up() in each test's set-up: other
// tests in the same process may have brought the platform up differently.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "dos/init.h"
#include "printers/init.h"
#include "profile/init.h"
#include "user/init.h"

namespace test_platform {

// A fresh, empty scratch directory (its canonical path), removed with
// everything in it when the object goes, whatever permissions a test left.
// The one way the unit tests make a scratch directory.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "vl-unit-") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        path_ = std::filesystem::canonical(pattern);
    }
    ~ScratchDir() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        const fs::path cwd = fs::current_path(ignored);
        if (!ignored && std::mismatch(path_.begin(), path_.end(), cwd.begin(), cwd.end()).first == path_.end())
            fs::current_path(fs::temp_directory_path(), ignored);
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator(); it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The scratch directory of this process (with its Windows directory),
// removed again when the process ends.
inline const std::filesystem::path& Scratch() {
    static const ScratchDir dir;
    static const bool windows = std::filesystem::create_directories(dir.Path() / "windows");
    (void)windows;
    return dir.Path();
}

inline const std::filesystem::path& Up() {
    const auto& root = Scratch();
    std::filesystem::current_path(root);
    vlp::InitProfiles((root / "windows").string());
    vlp::InitPrinters();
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
