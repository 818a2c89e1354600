/*
 * Keeps one writable configuration and exposes it through a const reference.
 */
#include "frame/MainConfig.h"

namespace {
MainConfigData g_config;
}

const MainConfigData& MainConfig = g_config;

void ResetMainConfig() { g_config = MainConfigData{}; }
MainConfigData& MutableMainConfigForTests() { return g_config; }
