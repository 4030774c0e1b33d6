/*
 * Turns the text of a program-information file into a ProgramInfo and fills in the %NAME%
 * variables of a line. ReadProgramInfo loads the whole file and hands it to ParseProgramInfo,
 * which keeps command lines unexpanded. Expansion is a separate step, in which the caller supplies
 * the lookup, so nothing here depends on an environment.
 */
#include "launch/pif.h"

#include <fstream>
#include <sstream>

#include "vlplatform/text.h"

namespace vlp {
namespace {

UINT ShowOf(std::string_view value) {
    if (EqualNoCase(value, "normal")) return SW_SHOWNORMAL;
    if (EqualNoCase(value, "minimized")) return SW_MINIMIZE;
    if (EqualNoCase(value, "maximized")) return SW_SHOWMAXIMIZED;
    return 0;
}

}  // namespace

ProgramInfo ParseProgramInfo(std::string_view text) {
    ProgramInfo info;
    bool inProgram = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header without its closing bracket also ends the section, so the keys after it are
            // ignored.
            inProgram = close != std::string_view::npos && EqualNoCase(TrimBlanks(line.substr(1, close - 1)), "program");
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inProgram || eq == std::string_view::npos) continue;
        const std::string_view key = TrimBlanks(line.substr(0, eq));
        const std::string_view value = TrimBlanks(line.substr(eq + 1));
        if (EqualNoCase(key, "command")) {
            // Commands add up in file order; for the other keys the last line wins.
            if (!value.empty()) info.commands.emplace_back(value);
        } else if (EqualNoCase(key, "directory")) {
            info.directory = value;
        } else if (EqualNoCase(key, "window")) {
            info.show = ShowOf(value);
        } else if (EqualNoCase(key, "close")) {
            info.closeOnEnd = EqualNoCase(value, "yes");
        } else if (EqualNoCase(key, "CloseOnExit")) {
            info.closeOnExit = EqualNoCase(value, "yes");
        }
    }
    return info;
}

std::optional<ProgramInfo> ReadProgramInfo(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ParseProgramInfo(text.str());
}

std::string ExpandVariables(std::string_view text, const std::function<std::string(const std::string&)>& value) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('%', i);
        // With no first percent sign, npos carries over, so one test covers both a missing and an
        // unpaired sign. With X set to 1, "a%X%b%c" gives "a1b%c".
        const std::size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        if (close == open + 1)
            out += '%';
        else
            out += value(std::string(text.substr(open + 1, close - open - 1)));
        // Continues after the closing sign, so percent signs inside a value are not expanded
        // again.
        i = close + 1;
    }
    return out;
}

}  // namespace vlp
