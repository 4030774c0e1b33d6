// The text printer driver: pages of plain text (UTF-8), a form feed between
// pages, to the host file or device that the port names. The page is a grid
// of a line printer's 10 characters to the inch and 6 lines to the inch on
// paper 8 by 11 inches: 80 columns of 66 lines.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "dos/ports.h"
#include "keyboard/codepage.h"
#include "printers/device.h"

namespace vlp::printers {
namespace {

// Device units: 1/120 inch across, 1/72 inch down, so that a character cell
// is 12 by 12 and a text height of 8 makes lines of 12 (one and a half).
constexpr int kColumns = 80, kLines = 66, kCell = 12;
class TextDevice final : public Device {
public:
    explicit TextDevice(int fd) : fd_(fd) {
        metrics_.horzRes = kColumns * kCell;
        metrics_.vertRes = kLines * kCell;
        metrics_.dpiX = 120;
        metrics_.dpiY = 72;
        metrics_.horzSizeMm = 203;
        metrics_.vertSizeMm = 279;
        metrics_.charWidth = kCell;
        metrics_.charHeight = 8;
        metrics_.ascent = 6;
        metrics_.characterStream = true;
    }
    ~TextDevice() override { ::close(fd_); }

    const PageMetrics& Metrics() const override { return metrics_; }
    bool StartDoc(const std::string&) override {
        pages_ = 0;
        rows_.clear();
        return true;
    }
    void Text(int x, int y, std::string_view cp1252) override {
        if (x < 0 || y < 0) return;
        const int row = y / kCell, column = x / kCell;
        if (row >= kLines || column >= kColumns) return;
        if (rows_.size() <= std::size_t(row)) rows_.resize(std::size_t(row) + 1);
        std::string& line = rows_[std::size_t(row)];  // one cp1252 byte a column
        const std::size_t count = std::min<std::size_t>(cp1252.size(), std::size_t(kColumns - column));
        if (line.size() < std::size_t(column) + count) line.resize(std::size_t(column) + count, ' ');
        line.replace(std::size_t(column), count, cp1252.substr(0, count));
    }
    bool EndPage() override {
        std::string page = pages_ > 0 ? "\f" : "";
        for (std::string& line : rows_) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            page += Cp1252ToUtf8(line);
            page += '\n';
        }
        rows_.clear();
        ++pages_;
        std::size_t done = 0;
        return WritePort(fd_, page.data(), page.size(), done) == 0;
    }
    bool EndDoc() override {
        // Lines after the last page's eject still go out, on a page of their own.
        if (!rows_.empty()) return EndPage();
        return true;
    }
    void AbortDoc() override { rows_.clear(); }

private:
    int fd_;
    PageMetrics metrics_;
    std::vector<std::string> rows_;
    int pages_ = 0;
};

}  // namespace

std::unique_ptr<Device> MakeTextDevice(const PrinterName& name) {
    const int fd = OpenPortFile(PortPath(name.port));
    if (fd < 0) return nullptr;
    return std::make_unique<TextDevice>(fd);
}

}  // namespace vlp::printers
