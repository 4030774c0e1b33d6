// The PDF printer driver (cairo), in the printer module.
#include "printers/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "keyboard/codepage.h"

namespace vlp::printers {
namespace {

constexpr double kUnitsPerInch = 300, kPointsPerInch = 72;
constexpr int kMargin = 75;                   // a quarter inch
constexpr int kCharWidth = 25, kCharHeight = 42, kAscent = 33;
constexpr double kFontSize = 10 * kUnitsPerInch / kPointsPerInch;

// The territory of a locale name ("en_US.UTF-8" gives "US").
std::string_view Territory(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    name.remove_prefix(underscore + 1);
    return name.substr(0, name.find_first_of(".@"));
}

// ---- writing a file ----

// A document's file, written beside its place under a name of its own and
// put there when it is whole: a replaced file is never half written, and a
// dropped job leaves nothing.
class FileSink final : public Sink {
public:
    FileSink(std::string path, bool replace, int fd, std::string temp)
        : path_(std::move(path)), replace_(replace), fd_(fd), temp_(std::move(temp)) {}
    ~FileSink() override { Discard(); }

    bool Write(const unsigned char* data, unsigned size) override {
        while (size > 0 && fd_ >= 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            data += n;
            size -= unsigned(n);
        }
        return fd_ >= 0;
    }
    bool Commit() override {
        if (fd_ < 0) return false;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!closed) return false;
        if (replace_) {
            if (::rename(temp_.c_str(), path_.c_str()) != 0) return false;
            temp_.clear();
            return true;
        }
        // A new name: the first of name.pdf, name-2.pdf ... that is free.
        const std::string stem = path_.substr(0, path_.size() - 4);
        for (int n = 1; n < 1000; ++n) {
            const std::string candidate = n == 1 ? path_ : stem + "-" + std::to_string(n) + ".pdf";
            if (::link(temp_.c_str(), candidate.c_str()) == 0) {
                ::unlink(temp_.c_str());
                temp_.clear();
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    void Discard() override {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!temp_.empty()) ::unlink(temp_.c_str());
        temp_.clear();
    }

private:
    std::string path_;
    bool replace_;
    int fd_;
    std::string temp_;
};

std::unique_ptr<Sink> OpenFileSink(const std::string& path, bool replace) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    // Only a plain file is replaced: a device, FIFO or directory of that
    // name is no place for a document.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
    std::string temp = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return nullptr;
    ::fchmod(fd, 0666 & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }());
    return std::make_unique<FileSink>(path, replace, fd, std::move(temp));
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The user's documents directory as xdg-user-dirs keeps it, else home.
std::string DocumentsDirectory() {
    const std::string home = HomeDirectory();
    auto expand = [&](std::string value) {
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    };
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env && IsDirectory(expand(env))) return expand(env);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs = (config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirs);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("XDG_DOCUMENTS_DIR=", 0) != 0) continue;
        std::string value = line.substr(18);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        value = expand(value);
        if (!value.empty() && value[0] == '/' && IsDirectory(value)) return value;
    }
    return home;
}

// The file name a document gets: its name after the last backslash (or
// slash), with ".pdf" added.
std::string DocumentFileName(const std::string& title) {
    std::string base = title.substr(title.find_last_of("\\/") + 1);
    if (base.empty() || base == "." || base == "..") base = "document";
    return base + ".pdf";
}

// ---- the device ----

class PdfDevice final : public Device {
public:
    explicit PdfDevice(SinkOpener opener) : opener_(std::move(opener)) {
        letter_ = LetterPaper();
        const int width = letter_ ? 2550 : 2480, height = letter_ ? 3300 : 3508;  // 8.5 x 11 in, 210 x 297 mm
        metrics_.horzRes = width - 2 * kMargin;
        metrics_.vertRes = height - 2 * kMargin;
        metrics_.dpiX = metrics_.dpiY = int(kUnitsPerInch);
        metrics_.horzSizeMm = int(metrics_.horzRes * 254 / 3000);
        metrics_.vertSizeMm = int(metrics_.vertRes * 254 / 3000);
        metrics_.charWidth = kCharWidth;
        metrics_.charHeight = kCharHeight;
        metrics_.ascent = kAscent;
        pageWidth_ = width;
        pageHeight_ = height;
    }
    ~PdfDevice() override { AbortDoc(); }

    const PageMetrics& Metrics() const override { return metrics_; }

    bool StartDoc(const std::string& title) override {
        AbortDoc();
        sink_ = opener_(title);
        if (!sink_) return false;
        failed_ = false;
        surface_ = cairo_pdf_surface_create_for_stream(&PdfDevice::WriteOut, this, pageWidth_ * kPointsPerInch / kUnitsPerInch,
                                                       pageHeight_ * kPointsPerInch / kUnitsPerInch);
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            AbortDoc();
            return false;
        }
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Velbrin");
        cr_ = cairo_create(surface_);
        cairo_scale(cr_, kPointsPerInch / kUnitsPerInch, kPointsPerInch / kUnitsPerInch);
        cairo_select_font_face(cr_, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, kFontSize);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        // What falls outside the printable area is cut off.
        cairo_rectangle(cr_, kMargin, kMargin, metrics_.horzRes, metrics_.vertRes);
        cairo_clip(cr_);
        inked_ = false;
        return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
    }

    void Text(int x, int y, std::string_view cp1252) override {
        if (!cr_ || cp1252.empty() || x >= metrics_.horzRes || y >= metrics_.vertRes) return;
        // What starts beyond the printable width is not drawn at all (the
        // clip cuts what starts inside it), so that a reader of the PDF
        // finds only the text that shows.
        const int fits = x < 0 ? int(cp1252.size()) : (metrics_.horzRes - x + kCharWidth - 1) / kCharWidth;
        if (int(cp1252.size()) > fits) cp1252 = cp1252.substr(0, std::size_t(fits));
        // Each character on its own cell, whatever the font's own advance.
        const std::string utf8 = Cp1252ToUtf8(cp1252);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        const double baseX = kMargin + x, baseY = kMargin + y + kAscent;
        if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), baseX, baseY, utf8.data(), int(utf8.size()),
                                             &glyphs, &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            return;
        for (int i = 0; i < count; ++i) {
            glyphs[i].x = baseX + double(i) * kCharWidth;
            glyphs[i].y = baseY;
        }
        cairo_show_glyphs(cr_, glyphs, count);
        cairo_glyph_free(glyphs);
        inked_ = true;
    }

    bool EndPage() override {
        if (!cr_) return false;
        cairo_show_page(cr_);
        inked_ = false;
        return cairo_status(cr_) == CAIRO_STATUS_SUCCESS && !failed_;
    }

    bool EndDoc() override {
        if (!cr_) return false;
        if (inked_) cairo_show_page(cr_);  // text after the last eject: a page of its own
        const bool drawn = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr_);
        cr_ = nullptr;
        cairo_surface_finish(surface_);
        const bool finished = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        const bool whole = drawn && finished && !failed_;
        std::unique_ptr<Sink> sink = std::move(sink_);
        if (!whole) {
            sink->Discard();
            return false;
        }
        return sink->Commit();
    }

    void AbortDoc() override {
        if (sink_) sink_->Discard();
        sink_.reset();
        if (cr_) cairo_destroy(cr_);
        cr_ = nullptr;
        if (surface_) {
            cairo_surface_finish(surface_);  // writes go nowhere: the sink is gone
            cairo_surface_destroy(surface_);
        }
        surface_ = nullptr;
    }

private:
    static cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<PdfDevice*>(closure);
        if (!self->sink_) return CAIRO_STATUS_SUCCESS;
        if (!self->sink_->Write(data, length)) {
            self->failed_ = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    SinkOpener opener_;
    PageMetrics metrics_;
    bool letter_ = false;
    int pageWidth_ = 0, pageHeight_ = 0;
    std::unique_ptr<Sink> sink_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    bool inked_ = false;
    bool failed_ = false;
};

}  // namespace

bool LetterPaper() {
    if (locale_t loc = ::newlocale(LC_PAPER_MASK, "", locale_t(0))) {
        const auto width = unsigned(std::uintptr_t(::nl_langinfo_l(_NL_PAPER_WIDTH, loc)));
        ::freelocale(loc);
        return width == 216;
    }
    // The locale is not installed: its territory tells the paper.
    const char* name = nullptr;
    for (const char* var : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            name = v;
            break;
        }
    if (!name) return false;
    const std::string_view t = Territory(name);
    for (std::string_view letter : {"US", "CA", "MX", "CL", "CO", "CR", "GT", "PA", "PH", "PR", "SV", "VE", "NI", "DO"})
        if (t == letter) return true;
    return false;
}

std::unique_ptr<Device> MakePdfDevice(SinkOpener opener) { return std::make_unique<PdfDevice>(std::move(opener)); }

std::unique_ptr<Device> MakePdfPrinter(const PrinterName& name) {
    if (PortIsFileName(name.port)) {
        std::string path = PortPath(name.port);
        if (path.empty()) return nullptr;
        // A link is written through: the file it names is the one replaced.
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            char* target = ::realpath(path.c_str(), nullptr);
            if (!target) return nullptr;  // a link to nothing
            path = target;
            std::free(target);
        }
        // Only a plain file that may be written is replaced: a read-only
        // one, a directory, a device or a FIFO of that name is left alone.
        if (::stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0))
            return nullptr;
        return MakePdfDevice([path](const std::string&) { return OpenFileSink(path, true); });
    }
    const std::string dir = DocumentsDirectory();
    if (!IsDirectory(dir)) return nullptr;
    return MakePdfDevice(
        [dir](const std::string& title) { return OpenFileSink(dir + "/" + DocumentFileName(title), false); });
}

}  // namespace vlp::printers
