// The whole command-line processor, end to end: the input is a key script
// typed into the program through the headless driver, on a scratch drive
// C: made afresh for each input. Each run is a process of its own (the
// program ends its process), whose coverage counters are shared with this
// one so that libFuzzer sees what it reached. A finding is a sanitizer
// report or a crash of the run, a run that does not end, or a change to
// anything beside the drive and the Windows directory. With VL_FUZZ_VERBOSE
// set, each run's status, error output, coverage and files are printed.
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common.h"
#include "startup/startup.h"
#include "vlplatform/host.h"


namespace fs = std::filesystem;

namespace {

fs::path g_root;
constexpr int kRunSeconds = 10;

// Where the coverage counters lie: the program's section of them, read from
// its own file and moved by its load address.
bool CounterSection(std::uintptr_t& begin, std::uintptr_t& end) {
    std::ifstream self("/proc/self/exe", std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(self)), std::istreambuf_iterator<char>());
    if (image.size() < sizeof(Elf64_Ehdr)) return false;
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
    if (header->e_shoff + std::size_t(header->e_shnum) * sizeof(Elf64_Shdr) > image.size()) return false;
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
    const char* names = image.data() + sections[header->e_shstrndx].sh_offset;
    std::uintptr_t bias = 0;
    dl_iterate_phdr([](dl_phdr_info* info, std::size_t, void* out) {
        *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
        return 1;  // the first object is the program
    }, &bias);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (std::strcmp(names + sections[i].sh_name, "__sancov_cntrs") != 0) continue;
        begin = bias + sections[i].sh_addr;
        end = begin + sections[i].sh_size;
        return true;
    }
    return false;
}

std::uintptr_t g_countersBegin = 0, g_countersEnd = 0;

// The counters' whole pages become shared memory (the part of a page they
// share with other data stays private, and goes uncounted).
void ShareCounters() {
    if (!CounterSection(g_countersBegin, g_countersEnd)) return;
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (g_countersBegin + page - 1) & ~(page - 1);
    const std::uintptr_t end = g_countersEnd & ~(page - 1);
    if (end <= begin) return;
    const std::size_t length = end - begin;
    std::vector<char> saved(reinterpret_cast<char*>(begin), reinterpret_cast<char*>(end));
    void* shared = mmap(reinterpret_cast<void*>(begin), length, PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    FUZZ_CHECK(shared == reinterpret_cast<void*>(begin));
    std::memcpy(shared, saved.data(), length);
}

const char* const kOutsideText = "outside the drive\n";

void Fixture() {
    std::error_code ignored;
    fs::remove_all(g_root / "drive", ignored);
    fs::remove_all(g_root / "windows", ignored);
    fs::remove_all(g_root / "tmp", ignored);
    const fs::path d = g_root / "drive";
    for (const char* dir : {"drive/sub/deep", "drive/Long directory", "windows", "tmp"})
        fs::create_directories(g_root / dir);
    fuzz::WriteFile(d / "readme.txt", "A small file.\r\nSecond line.\r\n");
    fuzz::WriteFile(d / "Long file name.txt", "long\n");
    fuzz::WriteFile(d / "sub" / "a.c", "int main() { return 0; }\n");
    fuzz::WriteFile(d / "sub" / "deep" / "b.dat", std::string(3000, 'b'));
    fuzz::WriteFile(d / "go.vlb", "echo %1\r\ndir %2\r\n");
    fuzz::WriteFile(d / "user.mnu", "[&Tools]\r\nList=dir /w\r\nType=type %1\r\n");
    fuzz::WriteFile(g_root / "windows" / "win.ini", "[velbrin]\r\nalias=ll=dir /w\r\n");
}

// What lies outside the drive, the Windows directory and the temporary
// directory: this must be the same after every run.
std::string OutsideState() {
    std::ostringstream out;
    for (const auto& e : fs::directory_iterator(g_root)) {
        const std::string name = e.path().filename().string();
        if (name == "drive" || name == "windows" || name == "tmp" || name == "keys.txt" || name == "stderr.txt") continue;
        out << name << "\n";
    }
    for (const auto& e : fs::recursive_directory_iterator(g_root / "outside")) {
        struct stat st{};
        lstat(e.path().c_str(), &st);
        out << e.path().string() << " " << st.st_mode << " " << st.st_size << " " << st.st_mtim.tv_sec << "\n";
    }
    std::ifstream keep(g_root / "outside" / "keep.txt", std::ios::binary);
    out << keep.rdbuf();
    return out.str();
}

std::string g_outside;

[[noreturn]] void Child(const std::string& keys) {
    const int out = open("/dev/null", O_WRONLY);
    const int err = open((g_root / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    setpgid(0, 0);
    if (chdir((g_root / "drive").c_str()) != 0) _exit(120);
    // No host program is found: nothing but the program itself runs.
    setenv("PATH", (g_root / "tmp").c_str(), 1);
    setenv("HOME", (g_root / "tmp").c_str(), 1);
    setenv("TMPDIR", (g_root / "tmp").c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("VELBRIN_WINDIR");
    std::string args[] = {"torvel",
                          "--driver=headless",
                          "--screen=80x25",
                          "--clock=1992-03-07T14:05:00",
                          "--drive=C:" + (g_root / "drive").string(),
                          "--windir=" + (g_root / "windows").string(),
                          "--keys=" + (g_root / "keys.txt").string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    fuzz::WriteFile(g_root / "keys.txt", keys);
    PlatformRun(int(argv.size()) - 1, argv.data(), "TORVEL", TorvelMain);
    _exit(0);
}

// Keys that wait for the process to be asked to end, or for a text that
// may never show, are typed as plain text instead.
std::string Script(std::string_view input) {
    std::string s(input.substr(0, 4000));
    for (std::size_t i = 0; (i = s.find('{', i)) != std::string::npos; ++i) {
        std::string word = s.substr(i + 1, 5);
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (word.rfind("hold", 0) == 0 || word.rfind("wait", 0) == 0) s[i] = '(';
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ShareCounters();
    g_root = fuzz::MakeScratch("vl-fuzz-session-");
    fs::create_directories(g_root / "outside");
    fuzz::WriteFile(g_root / "outside" / "keep.txt", kOutsideText);
    g_outside = OutsideState();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture();
    const std::string keys = Script({reinterpret_cast<const char*>(data), size});
    const pid_t pid = fork();
    FUZZ_CHECK(pid >= 0);
    if (pid == 0) Child(keys);
    int status = 0;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec > kRunSeconds) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "fuzz: the run did not end in %d seconds\n", kRunSeconds);
            std::abort();
        }
        usleep(200);
    }
    kill(-pid, SIGKILL);  // whatever the run left behind
    std::ifstream errFile(g_root / "stderr.txt", std::ios::binary);
    std::stringstream err;
    err << errFile.rdbuf();
    const std::string report = err.str();
    const bool sanitizer = report.find("Sanitizer") != std::string::npos || report.find("runtime error:") != std::string::npos;
    if (std::getenv("VL_FUZZ_VERBOSE")) {
        std::fprintf(stderr, "fuzz: status %d\n%s\n", status, report.c_str());
        std::size_t hit = 0;
        for (std::uintptr_t p = g_countersBegin; p < g_countersEnd; ++p) hit += *reinterpret_cast<char*>(p) != 0;
        std::fprintf(stderr, "fuzz: %zu counters hit\n", hit);
        for (const auto& e : fs::recursive_directory_iterator(g_root)) std::fprintf(stderr, "  %s\n", e.path().c_str());
    }
    if (WIFSIGNALED(status) || sanitizer) {
        std::fprintf(stderr, "fuzz: the run ended with status %d\n%s\n", status, report.c_str());
        std::abort();
    }
    FUZZ_CHECK(OutsideState() == g_outside);
    return 0;
}
