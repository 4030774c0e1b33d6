// The cached host tree answers as the direct one does while another program
// changes the tree between the questions: what it keeps never shows.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dos/hostclock.h"
#include "dos/hosttree.h"
#include "platform_fixture.h"
#include "vlplatform/dos.h"

namespace {

namespace fs = std::filesystem;
using vlp::dosfs::DirEntry;
using vlp::dosfs::HostTree;

// Nanoseconds by which the cached tree's clock runs ahead of the host's. It lives at file scope
// because the clock is handed over as a plain function, so the test sets it back to 0 before it
// builds the cached tree.
std::int64_t aheadNs = 0;
std::int64_t AheadClock() { return vlp::dosfs::HostNowNs() + aheadNs; }

// Every answer a tree gives about the names of `dir`, as text.
std::string Answers(HostTree& tree, const std::string& dir) {
    // One stat of the directory is taken here and passed to the questions below, so they all ask
    // about the same state of it. The text is compared whole, so one differing answer fails the
    // step.
    std::string out;
    struct stat st {};
    if (!tree.StatDir(dir, st)) return "no directory\n";
    int error = 0;
    if (auto view = tree.View(dir, st, error))
        for (const DirEntry& e : view->Entries()) out += "view " + e.dos + " = " + e.host + "\n";
    // The list mixes names present from the start, names that only later steps bring, and
    // GONE.TXT, which no step makes, so that "not found" is compared as well.
    for (const char* dos : {"README.TXT", "LONGFI~1.TXT", "LONGFI~2.TXT", "NEW.TXT", "SUB", "MADE.TXT", "GONE.TXT"}) {
        std::string host;
        const dos::Word e = tree.EntryByDos(dir, st, dos, host);
        out += std::string("dos ") + dos + " -> " + std::to_string(e) + " " + host + "\n";
        std::string plain;
        // A line appears only when the tree gives a plain answer, so the two trees must also agree
        // on which names they can answer this way.
        if (tree.PlainEntry(dir, st, dos, plain)) out += std::string("plain ") + dos + " -> " + plain + "\n";
    }
    for (const char* host : {"README.TXT", "readme.txt", "Long File Name.txt", "Long File Other.txt", "new.txt", "sub"}) {
        std::string name;
        const bool found = tree.DosNameOf(dir, st, host, name);
        out += std::string("host ") + host + " -> " + (found ? name : "-") + "\n";
        struct stat entry {};
        const vlp::dosfs::Reach reach = tree.LookAt(vlp::dosfs::Join(dir, host), entry);
        // Inode, size and file type are left out for Gone. The size shows a rewrite in place, 3
        // bytes of "new" becoming 11 of "longer text", and the type shows "sub" turning from a
        // directory into a file.
        out += std::string("look ") + host + " -> " + std::to_string(int(reach)) +
               (reach == vlp::dosfs::Reach::Gone ? "" : " " + std::to_string(entry.st_ino) + " " +
                                                             std::to_string(entry.st_size) + " " +
                                                             std::to_string(entry.st_mode & S_IFMT)) +
               "\n";
    }
    return out;
}

// The entry each plain name stands for in `dir`, asked as a search along
// PATH asks: without the directory's view where the tree can tell.
std::string PlainAnswers(HostTree& tree, const std::string& dir) {
    std::string out;
    struct stat st {};
    if (!tree.StatDir(dir, st)) return "no directory\n";
    for (const char* dos : {"TOOL.COM", "OTHER.COM", "NONE.COM"}) {
        std::string host;
        // EntryByDos is asked only when PlainEntry gives no answer. If that fails too, the host
        // name is cleared, so the line reads the same whatever was left in it.
        if (!tree.PlainEntry(dir, st, dos, host) && tree.EntryByDos(dir, st, dos, host) != dos::kOk) host.clear();
        out += std::string(dos) + " -> " + host + "\n";
    }
    return out;
}

TEST(HostTree, TheCachedTreeAnswersAsTheDirectOneWhileAnotherProgramChangesTheTree) {
    test_platform::ScratchDir scratch("hosttree_");
    const fs::path root = scratch.Path();
    const std::string dir = root.string();
    const auto write = [&](const char* name, const char* text) { std::ofstream(root / name) << text; };
    write("README.TXT", "upper");
    write("readme.txt", "lower");
    write("Long File Name.txt", "long");
    fs::create_directory(root / "sub");
    fs::create_directory(root / "bin");
    const std::string bin = (root / "bin").string();
    std::ofstream(root / "bin" / "tool.com") << "tool";

    const vlp::dosfs::Boundary boundary{dir, false};
    vlp::dosfs::DirectHostTree direct(boundary);
    aheadNs = 0;
    // One cached tree serves all the steps, so whatever it kept from one step is still there when
    // the next change comes.
    const auto cached = vlp::dosfs::MakeCachedHostTree(boundary, AheadClock);

    // Each change is stamped a tick after the one before (the directory's
    // time moved on by hand), and the cached tree's clock is moved well past
    // it, so that what the cached tree keeps is trusted when it is asked.
    const auto tick = [&] {
        // Both directories are moved on, since each has a time of its own and a change in bin does
        // not touch its parent's.
        for (const std::string& d : {dir, bin}) {
            struct stat st {};
            ASSERT_EQ(::stat(d.c_str(), &st), 0);
            const timespec times[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
            ASSERT_EQ(::utimensat(AT_FDCWD, d.c_str(), times, 0), 0);
        }
        // The clock gains 2.08 seconds a step against the 1 second added to the directory's time.
        // After the first step it is thus about 1.08 seconds past that time, and the lead does not
        // shrink.
        aheadNs += std::int64_t(2) * 1'000'000'000 + 80'000'000;
    };
    const auto inBin = [&](const char* name, const char* text) { std::ofstream(root / "bin" / name) << text; };
    // The steps build on each other and must keep this order: the rename needs the long name made
    // above, and the last step rewrites the new.txt of the second.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as made", [] {}},
        {"a file added", [&] {
             write("new.txt", "new");
             inBin("other.com", "other");
         }},
        {"the claimant of a name removed", [&] {
             fs::remove(root / "README.TXT");
             fs::remove(root / "bin" / "tool.com");
         }},
        {"a name back in another case", [&] { inBin("Tool.com", "back"); }},
        {"a long name renamed", [&] { fs::rename(root / "Long File Name.txt", root / "Long File Other.txt"); }},
        {"a directory replaced by a file", [&] {
             // The directory has to go before a file can take its name, and fs::remove takes it
             // only because it is empty.
             fs::remove(root / "sub");
             write("sub", "file now");
         }},
        {"a file the drive made itself", [&] {
             write("made.txt", "ours");
             // Both trees are told of the file after it exists on the host, so they start from the
             // same knowledge.
             direct.Added(dir, "", "made.txt", DirEntry::File);
             cached->Added(dir, "", "made.txt", DirEntry::File);
         }},
        {"a file rewritten in place", [&] { write("new.txt", "longer text"); }},
    };
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change();
        tick();
        // The direct tree's answer is the measure. Answers only asks about the root, so no step
        // here calls View on bin.
        const std::string plain = PlainAnswers(direct, bin);
        EXPECT_EQ(PlainAnswers(*cached, bin), plain);
        EXPECT_EQ(PlainAnswers(*cached, bin), plain) << "asked again";
        const std::string expected = Answers(direct, dir);
        EXPECT_EQ(Answers(*cached, dir), expected);
        EXPECT_EQ(Answers(*cached, dir), expected) << "asked again";
        {
            // The window lasts to the end of this block, covering both comparisons, and is closed
            // before the next step changes the tree.
            const dos::LookupWindow window;
            EXPECT_EQ(Answers(*cached, dir), expected) << "in a lookup window";
            EXPECT_EQ(Answers(*cached, dir), expected) << "again in the same window";
        }
    }
}

}  // namespace
