// The interpreter's text helpers beyond the shared ones of vlplatform/text.h
// (case folded for the ASCII letters A to Z only).
#pragma once

#include "vlplatform/text.h"
