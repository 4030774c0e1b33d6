// Printer devices: what a printer device context draws on. A driver makes a
// Device for a device name and a port (as WIN.INI [windows] device= names
// them); the device context front door (printers.cpp) turns Escape, TextOut,
// GetTextMetrics and GetDeviceCaps into calls on it.
//
// Drivers: TEXT (text.cpp, in the platform), PDF and CUPS (pdf.cpp, cups.cpp,
// in the module libvlprinters, loaded at the first printer of those drivers
// so that a run that prints nothing never maps cairo or libcups).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vlp {
class IniDocument;
}

namespace vlp::printers {

// A device's page and font, in device units.
struct PageMetrics {
    int horzRes = 0, vertRes = 0;        // the printable area
    int dpiX = 0, dpiY = 0;              // device units per inch
    int horzSizeMm = 0, vertSizeMm = 0;  // the printable area in millimetres
    int charWidth = 0, charHeight = 0;   // the one fixed-pitch font
    int ascent = 0;
    bool characterStream = false;  // a device of lines of characters, not of pixels
};

class Device {
public:
    virtual ~Device() = default;
    virtual const PageMetrics& Metrics() const = 0;
    // `title`: the document's name, UTF-8. False when the job cannot start.
    virtual bool StartDoc(const std::string& title) = 0;
    // Text at (x, y), the top left of its first character cell; `cp1252` is
    // the text as the program hands it. What falls outside the printable
    // area is cut off.
    virtual void Text(int x, int y, std::string_view cp1252) = 0;
    // Ends the page (NEWFRAME); the next text goes on a new one.
    virtual bool EndPage() = 0;
    // Ends the document: the job is whole and goes out.
    virtual bool EndDoc() = 0;
    // Drops the job: what has not gone out never does, and a file the job
    // was writing is removed.
    virtual void AbortDoc() = 0;
};

// What a printer is made from: the driver's name, the device's and the port.
struct PrinterName {
    std::string device, driver, port;
};

// A CUPS queue of the host's server.
struct Queue {
    std::string name;
    bool isDefault = false;
};

// The entry points of the libvlprinters module (extern "C" there).
using OpenFunction = Device* (*)(const PrinterName* name);
using QueuesFunction = void (*)(std::vector<Queue>* queues, bool* serverAnswers);

// Makes a device of a driver, or null when it does not exist or cannot print
// (no such queue, a stopped printer, a port that cannot be written).
using Factory = std::unique_ptr<Device> (*)(const PrinterName& name);
// Drivers by name (case aside); a later registration of a name replaces it.
void RegisterDriver(const std::string& driver, Factory factory);
std::unique_ptr<Device> OpenDevice(const PrinterName& name);

// The text driver's device on a port.
std::unique_ptr<Device> MakeTextDevice(const PrinterName& name);

// Where a printer's port leads on the host: a port name ("LPT1:", "PRN")
// goes where WIN.INI [ports] sends it, as redirection does; a DOS name or a
// host path is that file. Empty for a port that names no file ("FILE:",
// "NUL:", "CUPS:").
std::string PortPath(const std::string& port);
// True for a port that is a file name rather than a port ("LPT1:", "FILE:").
bool PortIsFileName(const std::string& port);

// The CUPS queues of the host's server; `serverAnswers` false when none answers.
void HostQueues(std::vector<Queue>& queues, bool& serverAnswers);

// WIN.INI as the profile calls read it: [devices] and [PrinterPorts] list the
// printers that exist beside what the file lists, and without a [windows]
// device= of the file's the default printer is the host's default CUPS queue
// when a CUPS server answers, else the PDF printer. True for the reads that
// need it (AddPrinterEntries then asks the host).
bool PrinterEntriesIn(const IniDocument& doc, std::string_view section, const char* key);
void AddPrinterEntries(IniDocument& doc);

}  // namespace vlp::printers
