// What the fuzz targets share: one scratch data tree per process, and the input
// written as a file there, since every reader under test reads from a path.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The scratch tree (made on first use, with the game, files and levels folders),
// set as the data root, with the headless backend in place.
const std::string& Root();
// Writes the input at `rel` under the tree and returns the full path.
std::string Put(const std::string& rel, const uint8_t* data, size_t size);
std::string Put(const std::string& rel, const std::string& text);
// Stops the run with a message when a property that must hold does not.
void Check(bool ok, const char* what);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
