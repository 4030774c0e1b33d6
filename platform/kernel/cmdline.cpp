/*
 * Splits a line in one left-to-right pass over a single index: the first loop takes the program
 * name, where only quotes are special, and the second takes the arguments, where backslashes can
 * also escape a quote.
 */
#include "kernel/cmdline.h"

namespace vlp {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // An empty or blank line gives an empty vector, so the first element exists only for other
    // lines.
    if (i == line.size()) return args;

    std::string program;
    for (bool quoted = false; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else
            program += line[i];
    }
    args.push_back(std::move(program));

    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        std::string arg;
        bool quoted = false;
        // An unclosed quote takes the rest of the line, blanks included.
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '\\') {
                std::size_t slashes = 0;
                while (i < line.size() && line[i] == '\\') ++slashes, ++i;
                if (i < line.size() && line[i] == '"') {
                    // Three backslashes and a quote give \" here; after two, the quote stays
                    // unread and the next round toggles quoting.
                    arg.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(slashes, '\\');
                }
            } else if (line[i] == '"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += line[i++];
            }
        }
        // Pushed even when empty, so a bare "" still counts as an argument.
        args.push_back(std::move(arg));
    }
    return args;
}

}  // namespace vlp
