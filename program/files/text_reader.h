// Reading a file as DOS text, line by line.
#pragma once

#include <cstddef>
#include <vector>

#include "vlplatform/dos.h"

// A file read as DOS text ends at its physical end or at the first Ctrl-Z. A
// line ends at CR LF, LF or a lone CR; a line longer than the caller's limit is
// cut there and the rest of it skipped.
class DosTextReader {
public:
    // Reads `handle` (open for reading, owned by the caller) in blocks of `blockSize`.
    explicit DosTextReader(dos::Handle handle, std::size_t blockSize = 32768)
        : handle_(handle), block_(blockSize) {}

    // The next line into `line`, at most `limit` characters of it, not
    // terminated; false at the end of the text or on a read error.
    bool ReadLine(char* line, std::size_t limit, std::size_t& length);
    bool Failed() const { return failed_; }

private:
    bool Fill();

    dos::Handle handle_;
    std::vector<char> block_;
    bool finished_ = false;
    bool failed_ = false;
    std::size_t used_ = 0;
    std::size_t pos_ = 0;
};
