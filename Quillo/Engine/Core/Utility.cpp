/*
 * Small helpers for object distance, directory listing and C string copies.
 */
#include "Core/Utility.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "Components/Transform.h"
#include "Core/GameObject.h"

namespace Engine {

float SquaredDistance(const GameObject* a, const GameObject* b) {
    // Null objects give 0 too, so 0 does not prove that two objects coincide.
    if (!a || !b) return 0.0f;
    const Transform* ta = a->GetComponent<Transform>();
    const Transform* tb = b->GetComponent<Transform>();
    if (!ta || !tb) return 0.0f;
    float dx = ta->translation.x - tb->translation.x;
    float dy = ta->translation.y - tb->translation.y;
    // No square root is taken: offsets of 3 and 4 give 25.
    return dx * dx + dy * dy;
}

bool ListDirectory(const std::string& folder, std::vector<std::string>& names) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return false;
    // Collected apart from names, so a failed listing leaves the caller's vector untouched and the
    // sort does not move entries it already held.
    std::vector<std::string> found;
    // increment(ec), not ++: a failing step ends the listing instead of throwing.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name != "." && name != "..") found.push_back(name);
    }
    if (ec) return false;
    std::sort(found.begin(), found.end());
    names.insert(names.end(), found.begin(), found.end());
    return true;
}

char* MakeCString(const std::string& text) {
    char* copy = new char[text.size() + 1];
    // The extra byte is the terminating zero.
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace Engine
