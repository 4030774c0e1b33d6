// Where the program's own files are: beside the running program (a build
// tree), then in the installed data directory.
#pragma once

#include <string>
#include <vector>

namespace vlp {

// The running program's file, as the host names it when first asked (the
// program does not move while it runs); empty when the host does not say.
const std::string& ExecutablePath();
// The directory of the running program, with a trailing '/'; empty when the
// host does not say.
std::string ExecutableDirectory();

// `name` in the directory of the binary (the library or module) whose code
// holds `address`: how a library finds the modules installed beside it.
// `name` alone when the host does not say.
std::string BesideBinaryOf(const void* address, const std::string& name);

// The directories that may hold the program's data files, in the order they
// are searched, each with a trailing '/'; empty when the program's own
// directory is unknown.
std::vector<std::string> DataDirectories();

}  // namespace vlp
