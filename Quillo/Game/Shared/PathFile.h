#pragma once
// Walk paths: plain text of decimal numbers read two at a time as x and y.

#include <string>
#include <vector>

#include "Core/Math.h"

namespace Engine {

// "../Data/PatrolPath/" + name + ".txt" and "../Data/PutFirePath/" + name + ".txt".
std::string PatrolPathFile(const std::string& name);
std::string FirePathFile(const std::string& name);

// Appends the file's points to `points` until a number cannot be read (an odd last number is
// dropped). False, leaving `points` unchanged, when the file does not open or the name would leave
// its folder.
bool ReadPathFile(const std::string& path, std::vector<Vec2>& points);

}  // namespace Engine
