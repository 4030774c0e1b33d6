// The DOS name view: host names (one a line) in, DOS names out and back.
// Each DOS name is a valid, distinct 8.3 name; each finds its host name and
// the host name finds it; a name that goes and comes back gets its alias
// again, and the others keep theirs; a DOS name made by DOS comes back
// through its new host name.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "common.h"
#include "dos/dirview.h"
#include "dos/names.h"

namespace dosfs = vlp::dosfs;

namespace {

std::map<std::string, std::string> Names(const dosfs::DirView& view) {
    std::map<std::string, std::string> out;
    for (const auto& e : view.Entries()) out[e.host] = e.dos;
    return out;
}

void CheckView(const dosfs::DirView& view, const std::set<std::string>& hosts) {
    std::set<std::string> dos;
    FUZZ_CHECK(view.Size() == hosts.size());
    for (const auto& e : view.Entries()) {
        FUZZ_CHECK(hosts.count(e.host) == 1);
        FUZZ_CHECK(dosfs::IsValid83(e.dos));
        FUZZ_CHECK(!dosfs::IsDeviceName(e.dos));
        FUZZ_CHECK(dosfs::OemUpper(e.dos) == e.dos);
        FUZZ_CHECK(dos.insert(e.dos).second);
        const dosfs::DirEntry* byDos = view.FindDos(e.dos);
        FUZZ_CHECK(byDos && byDos->host == e.host);
        const dosfs::DirEntry* byHost = view.FindHost(e.host);
        FUZZ_CHECK(byHost && byHost->dos == e.dos);
        if (const auto fit = dosfs::FittingDosName(e.host)) FUZZ_CHECK(dosfs::IsValid83(*fit));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::set<std::string> hosts;
    for (std::string& line : fuzz::Lines({reinterpret_cast<const char*>(data), size}, 200)) {
        if (line.empty() || line == "." || line == ".." || line.find_first_of(std::string("/\0", 2)) != std::string::npos)
            continue;
        hosts.insert(line);
    }
    std::vector<std::string> list(hosts.begin(), hosts.end());
    dosfs::DirView view(list);
    CheckView(view, hosts);
    const auto before = Names(view);
    FUZZ_CHECK(dosfs::AssignDosNames(list).size() == list.size());
    {
        dosfs::DirView same(list);  // the same list gives the same names
        FUZZ_CHECK(Names(same) == before);
    }
    if (list.empty()) return 0;

    // The first name goes and comes back: it is shown as it was, and no
    // other name changed on the way.
    const std::string gone = list[size % list.size()];
    view.Remove(gone);
    hosts.erase(gone);
    CheckView(view, hosts);
    for (const auto& [host, dos] : Names(view)) FUZZ_CHECK(before.at(host) == dos);
    view.Add(gone, dosfs::DirEntry::File);
    hosts.insert(gone);
    CheckView(view, hosts);
    FUZZ_CHECK(Names(view) == before);

    // A new listing keeps every name.
    view.Refresh(list);
    FUZZ_CHECK(Names(view) == before);

    // DOS makes a file by a name it shows: the new host name finds it by that name.
    for (const auto& [host, dos] : before) {
        if (!dosfs::ShowsInView(dos)) continue;
        const std::string made = dosfs::NewHostName(dos);
        FUZZ_CHECK(!made.empty());
        const auto fit = dosfs::FittingDosName(made);
        FUZZ_CHECK(fit && *fit == dos);
    }
    return 0;
}
