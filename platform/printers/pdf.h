// The PDF driver's device, which the CUPS driver also prints through: pages
// of a PDF at 300 device units to the inch, in a fixed-pitch font of 10
// points (25 by 42 units a character), on A4 or Letter paper as the locale's
// LC_PAPER says, with a quarter inch that the device does not print around
// the page.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "printers/device.h"

namespace vlp::printers {

// Where a document's PDF goes: bytes as they come, then Commit when the
// document is whole, or Discard.
class Sink {
public:
    virtual ~Sink() = default;
    virtual bool Write(const unsigned char* data, unsigned size) = 0;
    virtual bool Commit() = 0;
    virtual void Discard() = 0;
};

// Makes the sink of a document when it starts (its title, UTF-8); null when
// the document cannot be written.
using SinkOpener = std::function<std::unique_ptr<Sink>(const std::string& title)>;

std::unique_ptr<Device> MakePdfDevice(SinkOpener opener);
// The PDF driver of a port: a file name is the file written (replaced when
// the document is whole); any other port writes a new file named after the
// document into the user's documents directory (XDG), else the home directory.
std::unique_ptr<Device> MakePdfPrinter(const PrinterName& name);
std::unique_ptr<Device> MakeCupsPrinter(const PrinterName& name);
void CupsQueues(std::vector<Queue>& queues, bool& serverAnswers);

// True when the locale's paper (LC_PAPER, else LC_ALL or LANG) is Letter.
bool LetterPaper();

}  // namespace vlp::printers
