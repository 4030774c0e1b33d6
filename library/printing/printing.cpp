// The print job: text lines onto the pages of the default printer, with the
// modeless cancel dialog PRINTDLG. One job at a time; its state lives here
// from STARTPRINT to STOPPRINT.
#include <algorithm>
#include <cstring>
#include <string>

#include "resources/resources.h"
#include "vllib/vllib.h"

namespace {

struct PrintJob {
    HDC dc = 0;
    bool printing = false;
    bool cancelled = false;
    std::int16_t lastEscape = 0;  // the job is healthy while this is above 0
    HWND dialog = 0;
    FARPROC dialogProc = nullptr;
    FARPROC abortProc = nullptr;
    std::string title;
    int charsPerLine = 0;
    int lineHeight = 0;
    int linesPerPage = 0;
    int lineCounter = 0;
};

PrintJob& Job() {
    static PrintJob job;
    return job;
}

BOOL PrintDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    PrintJob& job = Job();
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, vllib::resources::kPrintTitle, job.title.c_str());
        SetFocus(dialog);
        return TRUE;
    case WM_COMMAND:
        // The button, Enter and Esc alike.
        job.cancelled = true;
        EnableWindow(GetParent(dialog), TRUE);
        DestroyWindow(dialog);
        job.dialog = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

// Called by the printer while it takes pages: the program's messages go
// through here, the cancel dialog's through IsDialogMessage.
BOOL AbortProc(HDC, std::int16_t) {
    PrintJob& job = Job();
    MSG msg;
    while (!job.cancelled && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The program is ending: the job stops, and the program's own
            // loop still sees the quit.
            job.cancelled = true;
            PostQuitMessage(std::int16_t(msg.wParam));
            break;
        }
        if (job.dialog != 0 && IsDialogMessage(job.dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return job.cancelled ? FALSE : TRUE;
}

void NewPage(PrintJob& job) {
    if (job.lastEscape <= 0) return;
    job.lastEscape = Escape(job.dc, NEWFRAME, 0, nullptr, nullptr);
    job.lineCounter = 3;
}

// Everything STARTPRINT opened, closed again.
void CloseJob(PrintJob& job) {
    if (job.dialogProc) FreeProcInstance(job.dialogProc);
    if (job.abortProc) FreeProcInstance(job.abortProc);
    job.dialogProc = job.abortProc = nullptr;
    if (job.dialog != 0) DestroyWindow(job.dialog);
    job.dialog = 0;
    if (job.dc != 0) DeleteDC(job.dc);
    job.dc = 0;
    job.printing = false;
}

}  // namespace

BYTE STARTPRINT(const char* name, HWND owner) {
    PrintJob& job = Job();
    if (job.printing) return 0;  // one job at a time
    job.dc = 0;
    job.cancelled = false;
    // The default printer: "device,driver,port".
    char device[81] = {};
    GetProfileString("windows", "device", ",,", device, sizeof device);
    if (device[0] != 0) {
        char* driver = std::strchr(device, ',');
        if (driver) *driver++ = 0;
        char* port = driver ? std::strchr(driver, ',') : nullptr;
        if (port) *port++ = 0;
        if (port) {
            if (char* end = std::strchr(port, ',')) *end = 0;
        }
        job.dc = CreateDC(driver ? driver : "", device, port ? port : "", nullptr);
    }
    if (job.dc == 0) return 0;
    const char* slash = std::strrchr(name, '\\');
    job.title = slash ? slash + 1 : name;

    const HINSTANCE library = GETDLLINSTANCE();
    job.dialogProc = MakeProcInstance(reinterpret_cast<FARPROC>(&PrintDialogProc), library);
    job.dialog = CreateDialog(library, "PRINTDLG", owner, reinterpret_cast<DLGPROC>(job.dialogProc));
    if (job.dialog == 0) {
        CloseJob(job);
        return 0;
    }
    job.abortProc = MakeProcInstance(reinterpret_cast<FARPROC>(&AbortProc), library);
    job.lastEscape = Escape(job.dc, SETABORTPROC, 0, static_cast<LPCSTR>(job.abortProc), nullptr);
    if (job.lastEscape >= 0)
        job.lastEscape = Escape(job.dc, STARTDOC, std::int16_t(std::min<std::size_t>(std::strlen(name), 0x7FFF)), name,
                                nullptr);
    job.printing = job.lastEscape > 0;
    if (!job.printing) {
        CloseJob(job);
        return 0;
    }
    TEXTMETRIC tm{};
    GetTextMetrics(job.dc, &tm);
    job.charsPerLine = tm.tmAveCharWidth > 0 ? GetDeviceCaps(job.dc, HORZRES) / tm.tmAveCharWidth : 0;
    job.lineHeight = tm.tmHeight + tm.tmHeight / 2;
    if (job.lineHeight <= 0) job.lineHeight = 10;
    job.linesPerPage = std::max(GetDeviceCaps(job.dc, VERTRES) / job.lineHeight, 7);
    job.lineCounter = 3;
    return 1;
}

BYTE PRINTLINE(const char* line) {
    PrintJob& job = Job();
    if (!job.printing) return 0;
    // Each piece starts one line's width minus a character further on; a
    // page too narrow for two characters still moves on by one.
    const std::size_t step = std::size_t(std::max(job.charsPerLine - 1, 1));
    const char* rest = line;
    std::size_t length = std::strlen(line);
    while (length > 0) {
        ++job.lineCounter;
        TextOut(job.dc, 10, std::int16_t(job.lineCounter * job.lineHeight), rest,
                std::int16_t(std::min<std::size_t>(length, 0x7FFF)));
        if (length > step) {
            rest += step;
            length -= step;
        } else {
            length = 0;
        }
    }
    if (job.lineCounter >= job.linesPerPage - 3) NewPage(job);
    return job.cancelled ? 0 : 1;
}

BYTE STOPPRINT() {
    PrintJob& job = Job();
    if (!job.printing) return 0;
    if (job.lineCounter > 3) NewPage(job);  // ejects the last page
    if (job.lastEscape > 0) job.lastEscape = Escape(job.dc, ENDDOC, 0, nullptr, nullptr);
    // A job that did not go out whole (the printer failed it) counts as
    // stopped, as a cancelled one does.
    const bool sent = !job.cancelled && job.lastEscape > 0;
    CloseJob(job);
    return sent ? 1 : 0;
}

