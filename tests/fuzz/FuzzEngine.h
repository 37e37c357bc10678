// What the harnesses that reach the engine share: the headless director on the manual clock,
// a temporary writable folder that goes at exit, the console kept quiet (a fuzzer's millions
// of runs would otherwise drown its own report), and small file helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzengine {

// Once per process; later calls do nothing. Returns the writable folder (ends with '/').
const std::string& start();
// One frame of the director.
void step(int frames = 1);
// Replaces the file (folders made as needed) with the bytes.
void writeFile(const std::string& path, const uint8_t* data, size_t size);
void writeFile(const std::string& path, const std::string& text);
void removeFile(const std::string& path);

} // namespace fuzzengine
