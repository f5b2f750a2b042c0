#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// Squared x-y distance between the translations of two objects' transforms; 0 when either has none.
float SquaredDistance(const GameObject* a, const GameObject* b);

// Appends the names of a folder's entries, sorted by name, "." and ".." left out.
bool ListDirectory(const std::string& folder, std::vector<std::string>& names);

// A newly allocated zero-terminated copy of the text; the caller frees it with delete[].
char* MakeCString(const std::string& text);

}  // namespace Engine
