/*
 * Gives the fuzz targets a private directory tree and the means to fill, read and check it.
 * EnterSandbox has to run first, because it changes the working directory against which the file
 * helpers resolve "../Data/". The root path is process-wide state: it marks the sandbox as made
 * and tells the exit handler what to delete.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace QuilloFuzz {

namespace {

std::string gRoot;

void RemoveSandbox() {
    std::error_code ec;
    if (!gRoot.empty()) std::filesystem::remove_all(gRoot, ec);
}

}  // namespace

void EnterSandbox() {
    if (!gRoot.empty()) return;
    // tmpfs when there is one: the level save syncs its file on every run.
    std::error_code ec;
    std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    // mkdtemp overwrites the six X characters in place, so the string holds the real path
    // afterwards.
    std::string pattern = base + "/quillo-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    gRoot = pattern;
    std::atexit(RemoveSandbox);
    for (const char* folder : {"build", "Data/Level", "Data/Controls", "Data/Cheat", "Data/CheckPoint",
                               "Data/Art/Spritesheet", "Data/Startup"})
        std::filesystem::create_directories(gRoot + "/" + folder);
    std::filesystem::current_path(gRoot + "/build");
    // With no buffer, writes to std::cout fail quietly; std::cerr is unaffected.
    if (!std::getenv("QUILLO_FUZZ_VERBOSE")) std::cout.rdbuf(nullptr);
}

void WriteDataFile(const std::string& relativePath, const uint8_t* data, size_t size) {
    std::ofstream file("../Data/" + relativePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadDataFile(const std::string& relativePath) {
    std::ifstream file("../Data/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Aborting skips the atexit handlers, so the sandbox is left on disk.
    std::abort();
}

}  // namespace QuilloFuzz
