// The library's resource tables, handed to the platform when the library loads.
#pragma once

#include <span>

#include "vlplatform/resources.h"

namespace vllib::resources {

std::span<const vlres::StringResource> Strings();
std::span<const vlres::MenuTemplate> Menus();
std::span<const vlres::AccelTable> Accelerators();
std::span<const vlres::DialogTemplate> Dialogs();
std::span<const vlres::IconResource> Icons();

// Control ids of the library's dialogs.
constexpr std::int16_t kAboutVersion = 100;
constexpr std::int16_t kBrowseEdit = 100, kBrowseDirText = 101, kBrowseFiles = 102, kBrowseDirs = 103;
constexpr std::int16_t kHistoryList = 100;
constexpr std::int16_t kPrintCancel = 100, kPrintTitle = 101;

}  // namespace vllib::resources
