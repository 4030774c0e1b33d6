#include "files/file_set.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "files/dos_names.h"
#include "interpreter/command_args.h"
#include "interpreter/process_line.h"
#include "core/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"
#include "vllib/vllib.h"

FileSetReader::FileSetReader(const char* pattern) : set_(CreateStringList<FileSet>()) {
    const std::string full = FullDosName(pattern);
    tooLong_ = full.empty();
    if (ISRSVDFN(full.c_str()) || full.empty() || full.back() == '\\') return;
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    SplitDosName(full.c_str(), dir, name, ext);
    std::string search = std::string(dir) + name + ext;
    const OemName oem(search.c_str());
    struct Sink {
        std::string prefix;
        FileSet* set;
        std::vector<dos::ListedKind>* kinds;
    } sink{dir, set_, &kinds_};
    LowerInPlace(sink.prefix.data());
    // The names of a search with mask 37h; the entries' data is not needed, and
    // not stat-ing 100,000 entries is what keeps a big directory quick.
    const dos::Word error = dos::FindNames(
        oem,
        [](const char* name, dos::ListedKind kind, void* context) {
            auto& s = *static_cast<Sink*>(context);
            // A directory part of 67 and an 8.3 name make at most 79, so the
            // entry is made in place, not in a text of its own for each name;
            // the prefix is lower case already.
            char entry[80];
            const std::size_t length = CopyTruncated(s.prefix, entry, sizeof entry);
            char* found = entry + length;
            CopyTruncated(name, found, std::min<std::size_t>(13, sizeof entry - length));
            OemToAnsi(found, found);
            LowerInPlace(found);
            Append(*s.set, entry);
            s.kinds->push_back(kind);
        },
        &sink);
    refused_ = error == dos::kAccessDenied;
    dos::ClearDosError();
    set_->readPosition = 0;
    // The first "next" yields the first name appended.
    if (set_->count > 0) Previous(*set_);
}

FileSetReader::~FileSetReader() { Destroy(*set_, true); }

const char* FileSetReader::NextName() {
    ++set_->readPosition;
    if (std::uint32_t(set_->readPosition) > set_->count || set_->count == 0) return "";
    return Next(*set_);
}

std::uint8_t FileSetReader::Kind(const char* name) const {
    const auto position = std::size_t(set_->readPosition);
    if (position >= 1 && position <= kinds_.size()) {
        if (kinds_[position - 1] == dos::ListedKind::File) return 0;
        if (kinds_[position - 1] == dos::ListedKind::Directory) return dos::kDirectory;
    }
    return KindOf(name);
}

bool FileSetReader::NextToActOn(CommandArgs& args, char (&name)[80]) {
    if (args.status != 0) return false;
    CopyTruncated(NextName(), name, sizeof name);
    if (name[0] == 0) return false;
    CheckInterrupt(args);
    return args.status == 0;
}

std::uint8_t AttributesOf(const char* name) {
    const OemName oem(name);
    dos::Byte attr = 0;
    if (dos::GetAttr(oem, attr) != dos::kOk) attr = 0;
    dos::ClearDosError();
    return attr;
}

std::uint8_t KindOf(const char* name) {
    const OemName oem(name);
    dos::Byte attr = 0;
    if (dos::GetKind(oem, attr) != dos::kOk) attr = 0;
    dos::ClearDosError();
    return attr;
}
