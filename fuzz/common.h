// What the fuzz targets share: a check that makes a finding of a broken
// promise, inputs cut into lines, and the platform brought up once on a
// scratch drive C: (with its Windows directory beside it) for the targets
// that need DOS.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dos/init.h"
#include "printers/init.h"
#include "profile/init.h"

#define FUZZ_CHECK(cond)                                                                    \
    do {                                                                                    \
        if (!(cond)) {                                                                      \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

namespace fuzz {

inline std::vector<std::string> Lines(std::string_view data, std::size_t most = 1000) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= data.size() && out.size() < most) {
        std::size_t end = data.find('\n', start);
        if (end == std::string_view::npos) end = data.size();
        out.emplace_back(data.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A fresh directory under the temporary directory, removed when the process ends.
inline std::filesystem::path MakeScratch(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    static std::vector<std::filesystem::path> made;
    static const bool registered = [] {
        std::atexit([] {
            std::error_code ignored;
            for (const auto& p : made) std::filesystem::remove_all(p, ignored);
        });
        return true;
    }();
    (void)registered;
    made.push_back(std::filesystem::canonical(pattern));
    return made.back();
}

// The scratch root: drive/ is C:, windows/ the Windows directory. The DOS
// clock is held, the current directory is C:\.
inline const std::filesystem::path& PlatformUp() {
    static const std::filesystem::path root = [] {
        const auto r = MakeScratch("vl-fuzz-");
        std::filesystem::create_directories(r / "drive");
        std::filesystem::create_directories(r / "windows");
        std::filesystem::current_path(r / "drive");
        vlp::InitProfiles((r / "windows").string());
        vlp::InitPrinters();
        vlp::InitDos({{2, (r / "drive").string()}}, std::string("1992-03-07T14:05:00"));
        return r;
    }();
    return root;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

}  // namespace fuzz
