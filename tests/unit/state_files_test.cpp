// The program's own files named in the profile: how their names read, and
// that they are read only as regular files and replaced whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "profile/init.h"
#include "profile/profile.h"
#include "vlplatform/host.h"

namespace {

// Sets an environment variable for the life of the object, or removes it when value is null, and
// the destructor puts the earlier state back. Only the pointer to the name is kept, so the name
// must outlive the object, as the string literals here do.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv gave.
        // had_ tells a variable that was set but empty from one that was not set at all.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~Env() {
        if (had_) setenv(name_, old_.c_str(), 1); else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(StateFiles, NamesReadAsTheUserWroteThem) {
    const struct {
        const char* name;
        const char* state;  // XDG_STATE_HOME, or none
        std::string expected;
    } cases[] = {
        {"~/velbrin.hist", nullptr, "/home/u/velbrin.hist"},
        {"  ~/a/b  ", nullptr, "/home/u/a/b"},
        {"$XDG_STATE_HOME/velbrin/history", "/state", "/state/velbrin/history"},
        {"$XDG_STATE_HOME/velbrin/history", nullptr, "/home/u/.local/state/velbrin/history"},
        {"$XDG_STATE_HOME/h", "relative", "/home/u/.local/state/h"},  // only an absolute one counts
        {"/var/tmp/h", nullptr, "/var/tmp/h"},
        {"hist.txt", nullptr, vlp::WindowsDirectory().empty() ? "" : vlp::WindowsDirectory() + "/hist.txt"},
        {"", nullptr, ""},
        {"   ", nullptr, ""},
    };
    const Env home("HOME", "/home/u");
    for (const auto& c : cases) {
        // Built anew in each pass, so one case's XDG_STATE_HOME is undone before the next; HOME
        // stays fixed for the whole table.
        const Env state("XDG_STATE_HOME", c.state);
        EXPECT_EQ(HostStateFile(c.name), c.expected) << "'" << c.name << "'";
    }
}

TEST(StateFiles, WrittenWholeWithTheirDirectoriesAndReadOnlyAsFiles) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char dir[] = "/tmp/vlstateXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string base = dir;
    const std::string file = base + "/deep/er/history";
    ASSERT_TRUE(WriteHostStateFile(file, "one\ntwo\n"));
    ASSERT_TRUE(WriteHostStateFile(file, "three\n"));
    std::string text;
    ASSERT_TRUE(ReadHostStateFile(file, text, 1000));
    EXPECT_EQ(text, "three\n");
    text.clear();
    // A file longer than the limit is not an error: the six bytes of "three\n" are cut to the
    // first three and the read still succeeds.
    EXPECT_TRUE(ReadHostStateFile(file, text, 3));
    EXPECT_EQ(text, "thr");
    EXPECT_FALSE(ReadHostStateFile(base + "/missing", text, 1000));
    // Nobody has the FIFO open for writing, so a plain blocking open for reading would hang the
    // test here.
    const std::string fifo = base + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadHostStateFile(fifo, text, 1000)) << "a FIFO is never read, nor waited on";
    EXPECT_FALSE(WriteHostStateFile(fifo, "x")) << "what is not a regular file is not replaced";
    struct stat st {};
    EXPECT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    std::system(("rm -rf '" + base + "'").c_str());
}

}  // namespace
