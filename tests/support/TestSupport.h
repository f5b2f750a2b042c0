#pragma once

#include <string>

namespace QuilloTest {

// A scratch folder laid out like the game's: <root>/Data/... and <root>/build as working directory,
// so "../Data/" resolves inside it. The previous working directory comes back on destruction.
class DataSandbox {
public:
    DataSandbox();
    ~DataSandbox();
    DataSandbox(const DataSandbox&) = delete;
    DataSandbox& operator=(const DataSandbox&) = delete;

    // Writes a file under the data tree, e.g. Write("Startup/Level.txt", "LEVEL_QUIT\n").
    void Write(const std::string& relativePath, const std::string& contents) const;
    std::string Read(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;
    // Copies a file or folder of the repository's Data tree into the sandbox.
    void CopyFromRepo(const std::string& relativePath) const;

    const std::string& Root() const { return root; }
    std::string DataPath(const std::string& relativePath) const { return root + "/Data/" + relativePath; }

private:
    std::string root;
    std::string previousDirectory;
};

// Captures std::cout while alive.
class CaptureStdout {
public:
    CaptureStdout();
    ~CaptureStdout();
    std::string Text() const;

private:
    struct Impl;
    Impl* impl;
};

}  // namespace QuilloTest
