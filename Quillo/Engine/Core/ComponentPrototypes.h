#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Component.h"

namespace Engine {

// One owner-less default instance of every component class, in the fixed lookup order.
std::vector<std::shared_ptr<Component>>& ComponentPrototypes();
extern std::vector<std::shared_ptr<Component>>& gComponentPrototypes;

ComponentTypeId TypeIdFromName(const std::string& typeName);
std::shared_ptr<Component> CreateComponent(ComponentTypeId typeId, GameObject* owner);

}  // namespace Engine
