// The CUPS printer driver (libcups), in the printer module: the document is
// made as a PDF by the PDF driver and goes to the queue named by the device
// as one job of that name when it is whole. A queue that does not exist, is
// stopped or takes no jobs cannot print. The module's entry points are here.
#include <cups/cups.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "printers/pdf.h"
#include "vlplatform/text.h"

namespace vlp::printers {
namespace {

// The queue `name` of the server, or null; freed with cupsFreeDests(1, ...).
cups_dest_t* FindQueue(const std::string& name) {
    if (name.empty()) return nullptr;
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
}

bool Ready(const std::string& queue) {
    cups_dest_t* dest = FindQueue(queue);
    if (!dest) return false;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool ready = !(state && std::strcmp(state, "5") == 0) &&  // 5: stopped
                       !(accepting && (std::strcmp(accepting, "false") == 0 || std::strcmp(accepting, "0") == 0));
    cupsFreeDests(1, dest);
    return ready;
}

class CupsSink final : public Sink {
public:
    CupsSink(std::string queue, std::string title) : queue_(std::move(queue)), title_(std::move(title)) {}

    bool Write(const unsigned char* data, unsigned size) override {
        pdf_.insert(pdf_.end(), data, data + size);
        return true;
    }
    bool Commit() override {
        // The queue may have stopped since the job started.
        if (!Ready(queue_)) return false;
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), title_.c_str(), 0, nullptr);
        if (job <= 0) return false;
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job, title_.c_str(), CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job, 0);
            return false;
        }
        bool sent = true;
        constexpr std::size_t kStep = 64 * 1024;
        for (std::size_t at = 0; sent && at < pdf_.size(); at += kStep) {
            const std::size_t n = std::min(kStep, pdf_.size() - at);
            sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(pdf_.data() + at), n) ==
                   HTTP_STATUS_CONTINUE;
        }
        const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str());
        if (!sent || status > IPP_STATUS_OK_CONFLICTING) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job, 0);
            return false;
        }
        pdf_.clear();
        return true;
    }
    void Discard() override { pdf_.clear(); }

private:
    std::string queue_, title_;
    std::vector<unsigned char> pdf_;
};

}  // namespace

std::unique_ptr<Device> MakeCupsPrinter(const PrinterName& name) {
    const std::string queue(TrimBlanks(name.device));
    if (!Ready(queue)) return nullptr;
    return MakePdfDevice([queue](const std::string& title) {
        // The job is named after the document, as the PDF file would be.
        const std::string base = title.substr(title.find_last_of("\\/") + 1);
        return std::make_unique<CupsSink>(queue, base.empty() ? title : base);
    });
}

void CupsQueues(std::vector<Queue>& queues, bool& serverAnswers) {
    queues.clear();
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 3000, nullptr);
    serverAnswers = http != nullptr;
    if (!http) return;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance) queues.push_back({dests[i].name, dests[i].is_default != 0});
    cupsFreeDests(count, dests);
    httpClose(http);
}

}  // namespace vlp::printers

extern "C" __attribute__((visibility("default"))) vlp::printers::Device* VlPrinterOpen(
    const vlp::printers::PrinterName* name) {
    using namespace vlp::printers;
    const std::string driver(TrimBlanks(name->driver));
    std::unique_ptr<Device> device;
    if (strcasecmp(driver.c_str(), "PDF") == 0) device = MakePdfPrinter(*name);
    else if (strcasecmp(driver.c_str(), "CUPS") == 0) device = MakeCupsPrinter(*name);
    return device.release();
}

extern "C" __attribute__((visibility("default"))) void VlPrinterQueues(std::vector<vlp::printers::Queue>* queues,
                                                                       bool* serverAnswers) {
    vlp::printers::CupsQueues(*queues, *serverAnswers);
}
