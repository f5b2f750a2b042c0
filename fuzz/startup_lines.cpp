// Start-up files ("../Data/Startup/*.txt"): the plain line reader and the start-up name reader.
#include <string>
#include <vector>

#include "Core/CoreEngine.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    QuilloFuzz::WriteDataFile("Startup/Level.txt", data, size);
    std::vector<std::string> lines;
    // Both readers must accept any bytes, even an empty file, since the file was just written.
    QuilloFuzz::Require(Engine::ReadTextLines("../Data/Startup/Level.txt", lines), "the file reads");
    std::vector<std::string> names;
    QuilloFuzz::Require(Engine::ReadStartupLines("../Data/Startup/Level.txt", names), "the file reads as names");
    // Has to hold before the loop, which indexes names by the positions of lines.
    QuilloFuzz::Require(names.size() == lines.size(), "one name per line");
    for (size_t i = 0; i < lines.size(); ++i) {
        QuilloFuzz::Require(lines[i].find('\n') == std::string::npos, "no line feed inside a line");
        // Ties the two readers together: converting a plain line must give what the name reader
        // gave.
        QuilloFuzz::Require(names[i] == Engine::StartupName(lines[i]), "a name is its line's start-up name");
        QuilloFuzz::Require(names[i].size() <= lines[i].size(), "a name is never longer than its line");
    }
    return 0;
}
