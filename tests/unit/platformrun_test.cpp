// The platform options that end the run before anything is brought up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vlplatform/host.h"

namespace {

// Entry point handed to PlatformRun, which must end the run before reaching it. If it is called,
// the test fails here, and the returned 99 also differs from the 0 and 2 the tests expect.
int NeverCalled(HINSTANCE, HINSTANCE, LPSTR, int) {
    ADD_FAILURE() << "the program must not start";
    return 99;
}

// Runs the platform with "torvel" put in front as argv[0], so callers pass only the options. Both
// output streams are captured around the call and copied out where a pointer is given.
int RunPlatform(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "torvel");
    std::vector<char*> argv;
    // The pointers are taken after the insert, which may move the strings, and args must not
    // change again before the call ends.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The count covers the program name but not the closing null pointer.
    const int rc = PlatformRun(int(args.size()), argv.data(), "TORVEL", NeverCalled);
    const std::string o = testing::internal::GetCapturedStdout();
    const std::string e = testing::internal::GetCapturedStderr();
    if (out) *out = o;
    if (err) *err = e;
    return rc;
}

TEST(PlatformRunTest, VersionAndHelp) {
    std::string out;
    EXPECT_EQ(RunPlatform({"--version"}, &out), 0);
    EXPECT_EQ(out, "torvel 1.10\n");
    EXPECT_EQ(RunPlatform({"--driver=headless", "--help"}, &out), 0);
    // rfind with position 0 can match only at the start, so this is a "begins with" check.
    EXPECT_EQ(out.rfind("Usage: torvel", 0), 0u);
    EXPECT_NE(out.find("--drive=X:DIR"), std::string::npos);
}

TEST(PlatformRunTest, BadOptionsEndWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},          {"--driver=x11"},       {"--driver"},
        {"--screen=80"},           {"--screen=80x"},       {"--screen=axb"},
        {"--screen=5x25"},         {"--drive=C"},          {"--drive=1:/tmp"},
        {"--drive=C:"},            {"--clock=2024-13-01T00:00:00"},
        {"--clock=2023-02-29T00:00:00"}, {"--clock=1979-01-01T00:00:00"}, {"--clock=2024-01-01 00:00:00"},
        {"--show=huge"},           {"--windir="},          {"--version=2"},
        {"--keys="},
    };
    // Each bad option must give 2, leave standard output empty and put some message on standard
    // error; the wording is left open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        std::string out, err;
        EXPECT_EQ(RunPlatform(c, &out, &err), 2);
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(err.empty());
    }
}

TEST(PlatformRunTest, OptionsStopAtTheFirstArgumentOrDoubleDash) {
    // "--version" after the end of the options belongs to the program, so the
    // bad option before it decides; and after "--" nothing is an option.
    std::string out;
    EXPECT_EQ(RunPlatform({"--bad", "--", "--version"}), 2);
    EXPECT_EQ(RunPlatform({"--version", "--", "--bad"}, &out), 0);
    EXPECT_EQ(out, "torvel 1.10\n");
}

}  // namespace
