#include "files/file_set.h"

#include <cstring>
#include <string>

#include "files/dos_names.h"
#include "startup/text.h"
#include "vlplatform/dos.h"
#include "vlplatform/windows.h"
#include "vllib/vllib.h"

FileSetReader::FileSetReader(const char* pattern) : set_(CreateStringList<FileSet>()) {
    char work[80] = {};
    std::strncpy(work, pattern, 79);
    const std::string full = FullDosName(work);
    if (ISRSVDFN(full.c_str()) || full.empty() || full.back() == '\\') return;
    char dir[68] = {}, name[9] = {}, ext[5] = {};
    SplitDosName(full.c_str(), dir, name, ext);
    std::string search = std::string(dir) + name + ext;
    char oem[80] = {};
    std::strncpy(oem, search.c_str(), 79);
    AnsiToOem(oem, oem);
    std::string prefix = dir;
    LowerInPlace(prefix.data());
    dos::FindData data;
    dos::Word error = dos::FindFirst(oem, 0x37, data);
    while (error == dos::kOk) {
        if (std::strcmp(data.name, ".") != 0 && std::strcmp(data.name, "..") != 0) {
            char found[13];
            OemToAnsi(data.name, found);
            std::string entry = prefix + found;
            LowerInPlace(entry.data());
            if (entry.size() > 79) entry.resize(79);
            Append(*set_, entry.c_str());
        }
        error = dos::FindNext(data);
    }
    dos::FindClose(data);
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

std::uint8_t AttributesOf(const char* name) {
    char oem[80] = {};
    std::strncpy(oem, name, 79);
    AnsiToOem(oem, oem);
    dos::Byte attr = 0;
    if (dos::GetAttr(oem, attr) != dos::kOk) attr = 0;
    dos::ClearDosError();
    return attr;
}
