/*
 * Hands the arguments and TorvelMain to PlatformRun and returns its result.
 */
#include "startup/startup.h"
#include "vlplatform/host.h"

int main(int argc, char** argv) { return PlatformRun(argc, argv, "TORVEL", TorvelMain); }
