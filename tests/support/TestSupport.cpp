/*
 * Gives a test its own data tree in a fresh temporary folder and moves the process into that
 * tree's build folder, so that relative paths lead to the test's files. Working directory and
 * cout's buffer belong to the whole process, so overlapping sandboxes or captures must end in
 * reverse order of creation.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace QuilloTest {

DataSandbox::DataSandbox() {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quillo-test-XXXXXX";
    char* made = mkdtemp(pattern);
    if (!made) throw std::runtime_error("mkdtemp failed");
    root = made;
    fs::create_directories(root + "/Data");
    fs::create_directories(root + "/build");
    previousDirectory = fs::current_path().string();
    fs::current_path(root + "/build");
}

DataSandbox::~DataSandbox() {
    // With an error_code these calls report failure without throwing, which would end the program
    // inside a destructor.
    std::error_code ec;
    fs::current_path(previousDirectory, ec);
    fs::remove_all(root, ec);
}

void DataSandbox::Write(const std::string& relativePath, const std::string& contents) const {
    fs::path path = DataPath(relativePath);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::string DataSandbox::Read(const std::string& relativePath) const {
    std::ifstream in(DataPath(relativePath), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool DataSandbox::Exists(const std::string& relativePath) const { return fs::exists(DataPath(relativePath)); }

void DataSandbox::CopyFromRepo(const std::string& relativePath) const {
    fs::path from = fs::path(QUILLO_SOURCE_DIR) / "Data" / relativePath;
    fs::path to = DataPath(relativePath);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct CaptureStdout::Impl {
    std::stringstream buffer;
    std::streambuf* old = nullptr;
};

CaptureStdout::CaptureStdout() : impl(new Impl) { impl->old = std::cout.rdbuf(impl->buffer.rdbuf()); }

CaptureStdout::~CaptureStdout() {
    // cout must get its old buffer back before impl is deleted, or it would keep writing into
    // freed memory.
    std::cout.rdbuf(impl->old);
    delete impl;
}

std::string CaptureStdout::Text() const { return impl->buffer.str(); }

}  // namespace QuilloTest
