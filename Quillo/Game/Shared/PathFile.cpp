#include "Game/Shared/PathFile.h"

#include <fstream>

namespace Engine {

namespace {

// A path name stays inside its folder.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::string PathIn(const char* folder, const std::string& name) {
    return std::string("../Data/") + folder + "/" + name + ".txt";
}

}  // namespace

std::string PatrolPathFile(const std::string& name) { return PathIn("PatrolPath", name); }

std::string FirePathFile(const std::string& name) { return PathIn("PutFirePath", name); }

bool ReadPathFile(const std::string& path, std::vector<Vec2>& points) {
    const size_t slash = path.find_last_of('/');
    if (!SafeName(slash == std::string::npos ? path : path.substr(slash + 1))) return false;
    std::ifstream file(path);
    if (!file) return false;
    float x = 0.0f, y = 0.0f;
    while (file >> x >> y) points.emplace_back(x, y);
    return true;
}

}  // namespace Engine
