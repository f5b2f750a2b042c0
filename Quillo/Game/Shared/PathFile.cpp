/*
 * Builds the names of walk path files and reads their points. A path is checked before it is
 * opened, because the name part comes from the caller.
 */
#include "Game/Shared/PathFile.h"

#include <fstream>

namespace Engine {

namespace {

// A path stays inside the data folder: nothing climbs out of it, and the file has a name.
bool SafePath(const std::string& path) {
    const std::string prefix = "../Data/";
    // The expected prefix is cut off first, since its own ".." would fail the test below:
    // "../Data/PatrolPath/a.txt" is checked as "PatrolPath/a.txt".
    const std::string inside = path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
    const size_t slash = inside.find_last_of('/');
    const std::string file = slash == std::string::npos ? inside : inside.substr(slash + 1);
    // A bare ".txt" is what an empty name turns into.
    return !file.empty() && file != ".txt" && inside.find("..") == std::string::npos &&
           inside.find('\\') == std::string::npos;
}

std::string PathIn(const char* folder, const std::string& name) {
    return std::string("../Data/") + folder + "/" + name + ".txt";
}

}  // namespace

std::string PatrolPathFile(const std::string& name) { return PathIn("PatrolPath", name); }

std::string FirePathFile(const std::string& name) { return PathIn("PutFirePath", name); }

bool ReadPathFile(const std::string& path, std::vector<Vec2>& points) {
    if (!SafePath(path)) return false;
    std::ifstream file(path);
    if (!file) return false;
    // Both numbers must be read before a point is added: "1 2 3" gives only (1, 2).
    float x = 0.0f, y = 0.0f;
    while (file >> x >> y) points.emplace_back(x, y);
    return true;
}

}  // namespace Engine
