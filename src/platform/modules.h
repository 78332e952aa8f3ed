#pragma once
// Parts of the programs kept out of their start, each in a module of its own
// loaded on first use: speech and sound (mediamodule.h), printing
// (printmodule.h). Each holds libraries a run may never need.

namespace zav::platform {

// The named entry point of the named module, loading the module on the first
// call. Modules are found through the program's library path (its RUNPATH),
// which names their folder both in the build tree and where the programs are
// installed, and are never unloaded. nullptr when the module cannot be
// loaded; the reason goes to stderr.
void *moduleEntry(const char *file, const char *entry);

} // namespace zav::platform
