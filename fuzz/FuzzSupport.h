#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace QuilloFuzz {

// A scratch tree laid out like the game's (<root>/Data/..., <root>/build as working directory), made on
// first use, removed at exit. Standard output is silenced unless QUILLO_FUZZ_VERBOSE is set.
void EnterSandbox();

// Writes the bytes to "../Data/" + relativePath.
void WriteDataFile(const std::string& relativePath, const uint8_t* data, size_t size);

// Reads "../Data/" + relativePath whole ("" when missing).
std::string ReadDataFile(const std::string& relativePath);

// Stops the run as a finding when the condition fails.
void Require(bool condition, const char* what);

}  // namespace QuilloFuzz
