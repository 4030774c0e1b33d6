// Printer device contexts: CreateDC, Escape, GetDeviceCaps and DeleteDC, the
// drivers by name, and the printers WIN.INI lists. A printer DC is a GDI DC
// whose job (printers/job.h) holds the driver's device; TextOut and
// GetTextMetrics on it come here from gdi.cpp.
//
// The abort procedure is called where a driver sends pages (NEWFRAME,
// ENDDOC): the program then waits on the printer, and its messages go
// through there. A FALSE answer drops the job.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dos/hostpath.h"
#include "dos/ports.h"
#include "gdi/gdi.h"
#include "host/datadir.h"
#include "profile/profile.h"
#include "keyboard/codepage.h"
#include "printers/device.h"
#include "printers/init.h"
#include "printers/job.h"
#include "vlplatform/text.h"

namespace vlp::printers {
namespace {

Desktop& D() { return TheDesktop(); }

// The module that holds the drivers on host libraries, loaded once.
struct Module {
    bool tried = false;
    OpenFunction open = nullptr;
    QueuesFunction queues = nullptr;
};

Module& PrinterModule() {
    static Module module;
    if (module.tried) return module;
    module.tried = true;
    // The module lies beside this library.
    const std::string path = BesideBinaryOf(reinterpret_cast<void*>(&RegisterDriver), "libvlprinters.so");
    // Without the module its printers cannot print, which the caller reports
    // in its own words; the terminal may be showing the desktop, so nothing
    // is written to it here.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return module;
    module.open = reinterpret_cast<OpenFunction>(dlsym(handle, "VlPrinterOpen"));
    module.queues = reinterpret_cast<QueuesFunction>(dlsym(handle, "VlPrinterQueues"));
    return module;
}

std::unique_ptr<Device> ModuleDevice(const PrinterName& name) {
    const Module& m = PrinterModule();
    return std::unique_ptr<Device>(m.open ? m.open(&name) : nullptr);
}

struct DriverEntry {
    std::string name;
    Factory factory;
};

std::vector<DriverEntry>& Drivers() {
    static std::vector<DriverEntry> drivers = {
        {"TEXT", MakeTextDevice}, {"PDF", ModuleDevice}, {"CUPS", ModuleDevice}};
    return drivers;
}

Job* JobOf(HDC dc) {
    Dc* c = LiveDc(dc);
    return c && c->printer ? c->printer.get() : nullptr;
}

// The abort procedure's answer; the program waits on the printer meanwhile.
bool GoOn(Job& job) {
    if (!job.abortProc) return true;
    ++D().printerWaits;
    const BOOL go = job.abortProc(job.dc, 0);
    --D().printerWaits;
    return go != FALSE;
}

void Drop(Job& job) {
    if (job.state == Job::State::Open) job.device->AbortDoc();
    job.state = Job::State::Dropped;
}

}  // namespace

void RegisterDriver(const std::string& driver, Factory factory) {
    auto& drivers = Drivers();
    for (auto& d : drivers)
        if (EqualNoCase(d.name, driver)) {
            d.factory = factory;
            return;
        }
    drivers.push_back({driver, factory});
}

std::unique_ptr<Device> OpenDevice(const PrinterName& name) {
    for (const auto& d : Drivers())
        if (EqualNoCase(d.name, TrimBlanks(name.driver))) return d.factory(name);
    return nullptr;
}

bool PortIsFileName(const std::string& port) {
    const std::string_view p = TrimBlanks(port);
    if (p.empty()) return false;
    // "LPT1:", "FILE:", "PRN": a port's name; anything with a path in it or
    // an extension is a file.
    if (p.find_first_of("\\/.") != std::string_view::npos) return true;
    const std::string_view bare = p.back() == ':' ? p.substr(0, p.size() - 1) : p;
    return bare.find(':') != std::string_view::npos;  // "c:notes" names a file on a drive
}

std::string PortPath(const std::string& port) {
    std::string p(TrimBlanks(port));
    if (!PortIsFileName(p)) {
        if (!p.empty() && p.back() == ':') p.pop_back();
        if (EqualNoCase(p, "PRN")) return PortTarget(1);
        if (p.size() == 4 && EqualNoCase(p.substr(0, 3), "LPT") && p[3] >= '1' && p[3] <= '3')
            return PortTarget(p[3] - '0');
        return std::string();
    }
    if (p[0] == '/') return p;
    return DosToHostPath(AnsiToOemText(p).c_str()).value_or(std::string());
}

void HostQueues(std::vector<Queue>& queues, bool& serverAnswers) {
    queues.clear();
    serverAnswers = false;
    if (const Module& m = PrinterModule(); m.queues) m.queues(&queues, &serverAnswers);
}

bool PrinterEntriesIn(const IniDocument& doc, std::string_view section, const char* key) {
    if (EqualNoCase(section, "devices") || EqualNoCase(section, "PrinterPorts")) return true;
    return EqualNoCase(section, "windows") && (key == nullptr || EqualNoCase(key, "device")) &&
           !doc.Value("windows", "device");
}

void AddPrinterEntries(IniDocument& doc) {
    // A printer the file names is asked of nobody.
    const bool named = doc.Value("windows", "device").has_value();
    std::vector<Queue> queues;
    bool answers = false;
    HostQueues(queues, answers);
    struct Entry {
        std::string device, driverAndPort;
    };
    std::vector<Entry> entries = {{"PDF", "PDF,PDF:"}, {"Text", "TEXT,LPT1:"}};
    std::string fallback = "PDF,PDF,PDF:";
    for (const Queue& q : queues) {
        entries.push_back({q.name, "CUPS,CUPS:"});
        if (q.isDefault) fallback = q.name + ",CUPS,CUPS:";
    }
    // What the file says stands.
    for (const Entry& e : entries) {
        if (!doc.Value("devices", e.device)) doc.Set("devices", e.device, e.driverAndPort);
        if (!doc.Value("PrinterPorts", e.device)) doc.Set("PrinterPorts", e.device, e.driverAndPort + ",15,45");
    }
    if (!named) doc.Set("windows", "device", fallback);
}

BOOL JobText(Job& job, int x, int y, std::string_view cp1252) {
    if (job.state != Job::State::Open) return TRUE;
    // The device font has no glyphs for control characters: they print blank.
    std::string text(cp1252);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    job.device->Text(x, y, text);
    return TRUE;
}

BOOL JobTextMetrics(const Job& job, TEXTMETRIC& tm) {
    const PageMetrics& m = job.device->Metrics();
    tm = TEXTMETRIC{};
    tm.tmHeight = std::int16_t(m.charHeight);
    tm.tmAscent = std::int16_t(m.ascent);
    tm.tmDescent = std::int16_t(m.charHeight - m.ascent);
    tm.tmAveCharWidth = std::int16_t(m.charWidth);
    tm.tmMaxCharWidth = std::int16_t(m.charWidth);
    tm.tmWeight = 400;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmPitchAndFamily = 0x30;  // modern family, fixed pitch
    tm.tmDigitizedAspectX = std::int16_t(m.dpiX);
    tm.tmDigitizedAspectY = std::int16_t(m.dpiY);
    return TRUE;
}

}  // namespace vlp::printers

using namespace vlp;
using namespace vlp::printers;

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void*) {
    if (driver && EqualNoCase(TrimBlanks(driver), "DISPLAY"))
        return MakeDc(0, RECT{0, 0, std::int16_t(D().ScreenWidth()), std::int16_t(D().ScreenHeight())}, false);
    const PrinterName name{device ? device : "", driver ? driver : "", port ? port : ""};
    std::unique_ptr<Device> dev = OpenDevice(name);
    if (!dev) return 0;
    const HDC dc = MakeDc(0, RECT{}, false);
    Dc* c = LiveDc(dc);
    if (!c) return 0;
    c->printer = std::make_shared<Job>();
    c->printer->device = std::move(dev);
    c->printer->dc = dc;
    return dc;
}

BOOL DeleteDC(HDC dc) {
    Dc* c = LiveDc(dc);
    if (!c) return FALSE;
    if (!c->printer) {
        FreeDc(dc);
        return TRUE;
    }
    Drop(*c->printer);  // a job never ended leaves nothing behind
    c->printer.reset();
    D().Handles().Remove(dc);
    return TRUE;
}

std::int16_t Escape(HDC dc, std::int16_t escape, std::int16_t inputSize, LPCSTR input, void*) {
    Job* job = JobOf(dc);
    if (!job) return 0;  // a display has no escapes
    switch (escape) {
    case QUERYESCSUPPORT: {
        if (!input) return 0;
        std::int16_t asked = 0;
        std::memcpy(&asked, input, sizeof asked);
        for (std::int16_t e : {NEWFRAME, ABORTDOC, QUERYESCSUPPORT, SETABORTPROC, STARTDOC, ENDDOC})
            if (asked == e) return 1;
        return 0;
    }
    case SETABORTPROC:
        job->abortProc = reinterpret_cast<ABORTPROC>(const_cast<char*>(input));
        return 1;
    case STARTDOC: {
        if (job->state != Job::State::Idle) return SP_ERROR;
        const std::size_t length = !input ? 0 : inputSize >= 0 ? strnlen(input, std::size_t(inputSize)) : std::strlen(input);
        if (!job->device->StartDoc(Cp1252ToUtf8(std::string_view(input ? input : "", length)))) return SP_ERROR;
        job->state = Job::State::Open;
        return 1;
    }
    case NEWFRAME:
        if (job->state != Job::State::Open) return SP_ERROR;
        if (!GoOn(*job)) {
            Drop(*job);
            return SP_APPABORT;
        }
        if (!job->device->EndPage()) {
            Drop(*job);
            return SP_ERROR;
        }
        return 1;
    case ENDDOC: {
        if (job->state != Job::State::Open) return SP_ERROR;
        if (!GoOn(*job)) {
            Drop(*job);
            return SP_APPABORT;
        }
        const bool sent = job->device->EndDoc();
        job->state = Job::State::Idle;
        return sent ? 1 : SP_ERROR;
    }
    case ABORTDOC:
        if (job->state == Job::State::Open) job->device->AbortDoc();
        job->state = Job::State::Idle;
        return 1;
    default:
        return 0;
    }
}

std::int16_t GetDeviceCaps(HDC dc, std::int16_t index) {
    Dc* c = LiveDc(dc);
    if (!c) return 0;
    PageMetrics m;
    std::int16_t technology = DT_RASDISPLAY, bits = 4, colors = 16;
    if (c->printer) {
        m = c->printer->device->Metrics();
        technology = m.characterStream ? DT_CHARSTREAM : DT_RASPRINTER;
        bits = 1;
        colors = 2;
    } else {
        // The screen: cells of 8 by 16 pixels at 96 to the inch.
        m.horzRes = D().ScreenWidth();
        m.vertRes = D().ScreenHeight();
        m.dpiX = m.dpiY = 96;
        m.horzSizeMm = int(m.horzRes * 254 / 960);
        m.vertSizeMm = int(m.vertRes * 254 / 960);
    }
    switch (index) {
    case DRIVERVERSION: return 0x0300;
    case TECHNOLOGY: return technology;
    case HORZSIZE: return std::int16_t(m.horzSizeMm);
    case VERTSIZE: return std::int16_t(m.vertSizeMm);
    case HORZRES: return std::int16_t(m.horzRes);
    case VERTRES: return std::int16_t(m.vertRes);
    case BITSPIXEL: return bits;
    case PLANES: return 1;
    case NUMBRUSHES: case NUMPENS: return colors;
    case NUMFONTS: return 1;
    case NUMCOLORS: return colors;
    case PDEVICESIZE: return 0;
    case CLIPCAPS: return 1;  // clips to rectangles
    case ASPECTX: return std::int16_t(m.dpiY);  // a pixel's width, relative
    case ASPECTY: return std::int16_t(m.dpiX);
    case ASPECTXY: return std::int16_t(std::lround(std::hypot(double(m.dpiX), double(m.dpiY))));
    case LOGPIXELSX: return std::int16_t(m.dpiX);
    case LOGPIXELSY: return std::int16_t(m.dpiY);
    default: return 0;  // no curves, lines, polygons, palettes or raster operations
    }
}

void vlp::InitPrinters() { SetWinIniExtras({printers::PrinterEntriesIn, printers::AddPrinterEntries}); }
