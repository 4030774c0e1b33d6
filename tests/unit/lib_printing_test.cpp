// The print job of STARTPRINT, PRINTLINE and STOPPRINT against a recording
// printer whose page and font each case sets: where every line lands, when
// pages are ejected, the cancel dialog, and jobs that cannot start or go on.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "printers/device.h"
#include "user_fixture.h"
#include "vllib/vllib.h"

using namespace usertest;

namespace {

struct Drawn {
    int x, y;
    std::string text;
    bool operator==(const Drawn&) const = default;
};

// What the recording printer saw, and how it is to behave.
struct Recorder {
    vlp::printers::PageMetrics metrics;
    vlp::printers::PrinterName name;
    std::vector<Drawn> texts;
    std::string title;
    int pages = 0, docsEnded = 0, aborts = 0, live = 0;
    bool failStart = false, failPage = false;
};

Recorder& Rec() {
    static Recorder r;
    return r;
}

class RecordingDevice final : public vlp::printers::Device {
public:
    RecordingDevice() { ++Rec().live; }
    ~RecordingDevice() override { --Rec().live; }
    const vlp::printers::PageMetrics& Metrics() const override { return Rec().metrics; }
    bool StartDoc(const std::string& title) override {
        Rec().title = title;
        return !Rec().failStart;
    }
    void Text(int x, int y, std::string_view text) override { Rec().texts.push_back({x, y, std::string(text)}); }
    bool EndPage() override {
        ++Rec().pages;
        return !Rec().failPage;
    }
    bool EndDoc() override {
        ++Rec().docsEnded;
        return true;
    }
    void AbortDoc() override { ++Rec().aborts; }
};

std::unique_ptr<vlp::printers::Device> MakeRecorder(const vlp::printers::PrinterName& name) {
    Rec().name = name;
    return std::make_unique<RecordingDevice>();
}

void SetDevice(const std::string& entry) {
    std::ofstream(test_platform::Scratch() / "windows" / "win.ini", std::ios::binary | std::ios::trunc)
        << "[windows]\r\ndevice=" << entry << "\r\n";
}

int TopLevelWindows() {
    int n = 0;
    EnumWindows([](HWND, LPARAM count) -> BOOL { ++*reinterpret_cast<int*>(count); return TRUE; },
                reinterpret_cast<LPARAM>(&n));
    return n;
}

class PrintJobTest : public DesktopTest {
protected:
    void SetUp() override {
        test_platform::Up();
        DesktopTest::SetUp();
        vlp::printers::RegisterDriver("RECORDER", MakeRecorder);
        Rec() = Recorder{};
        SetMetrics(1000, 900, 10, 10);
        SetDevice("Recorder,RECORDER,NUL:");
        owner = MakeWindow("Console");
        ShowWindow(owner, SW_SHOWMAXIMIZED);
    }
    static void SetMetrics(int horzRes, int vertRes, int charWidth, int charHeight) {
        auto& m = Rec().metrics;
        m.horzRes = horzRes;
        m.vertRes = vertRes;
        m.charWidth = charWidth;
        m.charHeight = charHeight;
        m.ascent = charHeight * 3 / 4;
        m.dpiX = m.dpiY = 300;
    }
    HWND owner = 0;
};

// ---- the page arithmetic ----

struct LayoutCase {
    const char* name;
    int horzRes, vertRes, charWidth, charHeight;
    std::vector<std::string> lines;
    std::vector<Drawn> drawn;  // in order
    int pages;                 // ejected, the last one by STOPPRINT included
};

class PrintLayoutTest : public PrintJobTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PrintLayoutTest, LinesLandWhereTheLayoutSays) {
    const LayoutCase& c = GetParam();
    SetMetrics(c.horzRes, c.vertRes, c.charWidth, c.charHeight);
    ASSERT_EQ(STARTPRINT("c:\\work\\notes.txt", owner), 1);
    for (const std::string& line : c.lines) EXPECT_EQ(PRINTLINE(line.c_str()), 1);
    EXPECT_EQ(STOPPRINT(), 1);
    EXPECT_EQ(Rec().texts, c.drawn);
    EXPECT_EQ(Rec().pages, c.pages);
    EXPECT_EQ(Rec().docsEnded, 1);
    EXPECT_EQ(Rec().title, "c:\\work\\notes.txt");
}

// A page of `count` lines "1", "2" ... at line height `height` from counter 4.
std::vector<Drawn> Column(int first, int count, int height, int counter = 4) {
    std::vector<Drawn> out;
    for (int i = 0; i < count; ++i) out.push_back({10, (counter + i) * height, std::to_string(first + i)});
    return out;
}

std::vector<std::string> Numbers(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(std::to_string(i));
    return out;
}

std::vector<Drawn> Join(std::vector<Drawn> a, const std::vector<Drawn>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintLayoutTest,
    ::testing::Values(
        // Height 10: lines of 15, a page of 900 holds 60; the 54th line
        // reaches counter 57 and ejects, so STOPPRINT has nothing left.
        LayoutCase{"SixtyLinePageHolds54", 1000, 900, 10, 10, Numbers(54), Column(1, 54, 15), 1},
        LayoutCase{"TheFiftyFifthGoesOnPageTwo", 1000, 900, 10, 10, Numbers(55),
                   Join(Column(1, 54, 15), Column(55, 1, 15)), 2},
        // An odd height: 9 + 4.
        LayoutCase{"LineHeightIsOneAndAHalfTextHeights", 1000, 900, 10, 9, Numbers(2), Column(1, 2, 13), 1},
        LayoutCase{"NoTextHeightGivesLinesOf10", 1000, 900, 10, 0, Numbers(2), Column(1, 2, 10), 1},
        // 30 / 15 is 2 lines, raised to 7: each page takes one line (counter 4 = 7 - 3).
        LayoutCase{"AtLeastSevenLinesAPage", 1000, 30, 10, 10, Numbers(3),
                   Join(Join(Column(1, 1, 15), Column(2, 1, 15)), Column(3, 1, 15)), 3},
        // 10 characters a line: pieces start 9 further on; what is left is drawn whole.
        LayoutCase{"TwiceTheWidthTakesThreeLines", 100, 900, 10, 10, {"abcdefghijklmnopqrst"},
                   {{10, 60, "abcdefghijklmnopqrst"}, {10, 75, "jklmnopqrst"}, {10, 90, "st"}}, 1},
        LayoutCase{"TwiceAPieceTakesTwo", 100, 900, 10, 10, {"abcdefghijklmnopqr"},
                   {{10, 60, "abcdefghijklmnopqr"}, {10, 75, "jklmnopqr"}}, 1},
        LayoutCase{"ExactlyOneWidthTakesTwo", 100, 900, 10, 10, {"abcdefghij"},
                   {{10, 60, "abcdefghij"}, {10, 75, "j"}}, 1},
        // An empty line takes no line of the page; a job of nothing ejects nothing.
        LayoutCase{"EmptyLinesUseNoLine", 1000, 900, 10, 10, {"", "a", "", "b"},
                   {{10, 60, "a"}, {10, 75, "b"}}, 1},
        LayoutCase{"NothingPrintedEjectsNothing", 1000, 900, 10, 10, {}, {}, 0},
        // A page narrower than two characters still moves on, one at a time.
        LayoutCase{"OneCharacterWide", 10, 900, 10, 10, {"abc"}, {{10, 60, "abc"}, {10, 75, "bc"}, {10, 90, "c"}}, 1},
        LayoutCase{"NarrowerThanACharacter", 5, 900, 10, 10, {"ab"}, {{10, 60, "ab"}, {10, 75, "b"}}, 1},
        // A long line near the bottom runs on below it; the page ends after it.
        LayoutCase{"ALongLineAtTheBottom", 100, 120, 10, 10, {"1", "abcdefghijkl"},
                   {{10, 60, "1"}, {10, 75, "abcdefghijkl"}, {10, 90, "jkl"}}, 1}),
    [](const auto& info) { return info.param.name; });

// ---- the job's course ----

TEST_F(PrintJobTest, DeviceEntryNamesDeviceDriverAndPort) {
    vlp::printers::RegisterDriver("HPPCL5A", MakeRecorder);
    SetDevice("HP LaserJet III,HPPCL5A,LPT1:");
    ASSERT_EQ(STARTPRINT("c:\\a.txt", owner), 1);
    EXPECT_EQ(Rec().name.device, "HP LaserJet III");
    EXPECT_EQ(Rec().name.driver, "HPPCL5A");
    EXPECT_EQ(Rec().name.port, "LPT1:");
    EXPECT_EQ(STOPPRINT(), 1);
}

TEST_F(PrintJobTest, TheDialogShowsTheDocumentAndGoesWithTheJob) {
    const int before = TopLevelWindows();
    ASSERT_EQ(STARTPRINT("c:\\work\\notes.txt", owner), 1);
    const HWND dialog = GetActiveWindow();
    ASSERT_NE(dialog, owner);
    EXPECT_EQ(TopLevelWindows(), before + 1);
    char text[40] = {};
    GetWindowText(dialog, text, sizeof text);
    EXPECT_STREQ(text, "Velbrin Printing...");
    GetDlgItemText(dialog, 101, text, sizeof text);
    EXPECT_STREQ(text, "notes.txt");
    GetDlgItemText(dialog, 100, text, sizeof text);
    EXPECT_STREQ(text, "Press ENTER to Cancel Print");
    EXPECT_EQ(STOPPRINT(), 1);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(TopLevelWindows(), before);
    EXPECT_EQ(Rec().live, 0);
}

TEST_F(PrintJobTest, EnterInTheDialogCancelsAtTheNextPage) {
    SetMetrics(1000, 150, 10, 10);  // 10 lines of 15: a page after 4 lines
    ASSERT_EQ(STARTPRINT("c:\\a.txt", owner), 1);
    const HWND dialog = GetActiveWindow();
    // Typed while the page is sent: the abort procedure hands it to the dialog.
    PostMessage(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(PRINTLINE("1"), 1);
    EXPECT_EQ(PRINTLINE("2"), 1);
    EXPECT_EQ(PRINTLINE("3"), 1);
    EXPECT_EQ(PRINTLINE("4"), 0);  // the eject after it found the cancel
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(PRINTLINE("5"), 0);
    EXPECT_EQ(STOPPRINT(), 0);
    EXPECT_EQ(Rec().aborts, 1);
    EXPECT_EQ(Rec().pages, 0);
    EXPECT_EQ(Rec().docsEnded, 0);
    EXPECT_EQ(Rec().live, 0);
}

TEST_F(PrintJobTest, AClickOnTheButtonCancelsToo) {
    ASSERT_EQ(STARTPRINT("c:\\a.txt", owner), 1);
    const HWND dialog = GetActiveWindow();
    SendMessage(dialog, WM_COMMAND, 100, MAKELPARAM(GetDlgItem(dialog, 100), 0));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(PRINTLINE("1"), 0);
    EXPECT_EQ(STOPPRINT(), 0);
}

TEST_F(PrintJobTest, StopWithoutAJobIsZero) {
    EXPECT_EQ(STOPPRINT(), 0);
    EXPECT_EQ(PRINTLINE("x"), 0);
}

// Each way a job cannot start: nothing stays open, and the next job starts.
struct StartFailure {
    const char* name;
    const char* device;
    bool failStart;
};

class PrintStartFailureTest : public PrintJobTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(PrintStartFailureTest, LeavesNothingOpen) {
    const StartFailure& c = GetParam();
    SetDevice(c.device);
    Rec().failStart = c.failStart;
    const int before = TopLevelWindows();
    EXPECT_EQ(STARTPRINT("c:\\a.txt", owner), 0);
    EXPECT_EQ(TopLevelWindows(), before);
    EXPECT_EQ(Rec().live, 0);
    EXPECT_EQ(STOPPRINT(), 0);
    Rec().failStart = false;
    SetDevice("Recorder,RECORDER,NUL:");
    EXPECT_EQ(STARTPRINT("c:\\a.txt", owner), 1);
    EXPECT_EQ(STOPPRINT(), 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, PrintStartFailureTest,
                         ::testing::Values(StartFailure{"EmptyEntry", "", false},
                                           StartFailure{"OnlyCommas", ",,", false},
                                           StartFailure{"NoSuchDriver", "Laser,NOSUCHDRV,LPT1:", false},
                                           StartFailure{"DocumentRefused", "Recorder,RECORDER,NUL:", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PrintJobTest, AFailedPageEndsTheEjectsAndTheJobIsNotSent) {
    SetMetrics(1000, 150, 10, 10);
    Rec().failPage = true;
    ASSERT_EQ(STARTPRINT("c:\\a.txt", owner), 1);
    for (const std::string& line : Numbers(10)) EXPECT_EQ(PRINTLINE(line.c_str()), 1);
    EXPECT_EQ(Rec().pages, 1);          // no eject after the one that failed
    // The lines still went to the DC; the dropped job drew none after the failure.
    EXPECT_EQ(Rec().texts.size(), 4u);
    EXPECT_EQ(STOPPRINT(), 0);
    EXPECT_EQ(Rec().docsEnded, 0);
    EXPECT_EQ(Rec().live, 0);
}

TEST_F(PrintJobTest, PrinterCapsComeFromTheDevice) {
    SetMetrics(2330, 3358, 25, 42);
    const HDC dc = CreateDC("RECORDER", "Recorder", "NUL:", nullptr);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2330);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3358);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(tm.tmAveCharWidth, 25);
    EXPECT_EQ(tm.tmHeight, 42);
    // Escapes out of order are errors; a job never ended is dropped with the DC.
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_ERROR);
    EXPECT_EQ(Escape(dc, STARTDOC, 5, "c:\\a", nullptr), 1);
    EXPECT_EQ(Escape(dc, STARTDOC, 5, "c:\\a", nullptr), SP_ERROR);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(Rec().aborts, 1);
    EXPECT_EQ(Rec().live, 0);
    EXPECT_EQ(CreateDC("NOSUCHDRV", "x", "LPT1:", nullptr), 0);
}

}  // namespace

namespace {

// WIN.INI as the profile calls read it: the printers there are, beside the
// file's own entries; without a device= and a CUPS server, the PDF printer.
class PrinterProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_platform::Up();
        const char* was = std::getenv("CUPS_SERVER");
        saved_ = was ? std::optional<std::string>(was) : std::nullopt;
        setenv("CUPS_SERVER", (test_platform::Scratch() / "no-cups-server").c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("CUPS_SERVER", saved_->c_str(), 1);
        else unsetenv("CUPS_SERVER");
    }
    static void WriteWinIni(const std::string& text) {
        std::ofstream(test_platform::Scratch() / "windows" / "win.ini", std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Read(const char* section, const char* key) {
        char buffer[200] = {};
        GetProfileString(section, key, "", buffer, sizeof buffer);
        return buffer;
    }
    static std::vector<std::string> Keys(const char* section) {
        char buffer[400] = {};
        GetProfileString(section, nullptr, "", buffer, sizeof buffer);
        std::vector<std::string> out;
        for (const char* p = buffer; *p; p += std::strlen(p) + 1) out.push_back(p);
        return out;
    }
    std::optional<std::string> saved_;
};

TEST_F(PrinterProfileTest, ListsThePrintersBesideTheFilesOwn) {
    WriteWinIni("[devices]\r\nHP LaserJet III=HPPCL5A,LPT1:\r\nText=TEXT,LPT2:\r\n");
    EXPECT_EQ(Keys("devices"), (std::vector<std::string>{"HP LaserJet III", "Text", "PDF"}));
    EXPECT_EQ(Read("devices", "PDF"), "PDF,PDF:");
    EXPECT_EQ(Read("devices", "Text"), "TEXT,LPT2:");  // the file's entry stands
    EXPECT_EQ(Read("PrinterPorts", "PDF"), "PDF,PDF:,15,45");
    EXPECT_EQ(Read("windows", "device"), "PDF,PDF,PDF:");
    // Nothing of it is written to the file.
    std::ifstream in(test_platform::Scratch() / "windows" / "win.ini", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file, "[devices]\r\nHP LaserJet III=HPPCL5A,LPT1:\r\nText=TEXT,LPT2:\r\n");
}

TEST_F(PrinterProfileTest, TheFilesDeviceStandsEvenWhenEmpty) {
    WriteWinIni("[windows]\r\ndevice=Text,TEXT,LPT1:\r\n");
    EXPECT_EQ(Read("windows", "device"), "Text,TEXT,LPT1:");
    WriteWinIni("[windows]\r\ndevice=\r\n");
    EXPECT_EQ(Read("windows", "device"), "");
}

}  // namespace
