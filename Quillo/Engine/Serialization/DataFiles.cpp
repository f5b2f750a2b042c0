#include "Serialization/DataFiles.h"

#include <tinyxml2.h>

#include <iostream>

#include "Serialization/LevelFile.h"
#include "Serialization/PropertyText.h"

namespace Engine {

namespace {

// Loads a document that has at least one element; false otherwise.
bool LoadDocument(const std::string& path, tinyxml2::XMLDocument& document) {
    return document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement() != nullptr;
}

bool CheckName(const std::string& name) { return CheckDataFileName(name, "Data file"); }

}  // namespace

bool LoadControls(int playerNumber, std::vector<Property>& keyBindings) {
    tinyxml2::XMLDocument document;
    if (!LoadDocument("../Data/Controls/Player" + std::to_string(playerNumber) + ".xml", document)) return false;
    for (auto* child = document.RootElement()->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* name = child->Attribute("name");
        if (!name) continue;
        for (auto& binding : keyBindings) {
            if (binding.name == name) {
                SetPropertyFromText(binding.value, binding.type, child->GetText());
                break;
            }
        }
    }
    return true;
}

bool CheatTeleport(int levelNumber, int areaNumber, int playerNumber, Transform* transform) {
    tinyxml2::XMLDocument document;
    if (!LoadDocument("../Data/Cheat/Level" + std::to_string(levelNumber) + ".xml", document)) return false;
    const std::string areaName = "Area" + std::to_string(areaNumber);
    const tinyxml2::XMLElement* area = document.FirstChildElement(areaName.c_str());
    if (!area || !transform) return false;
    const std::string playerName = "Player" + std::to_string(playerNumber);
    const tinyxml2::XMLElement* player = area->FirstChildElement(playerName.c_str());
    if (!player) return false;
    for (auto* child = player->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* name = child->Attribute("name");
        if (!name) continue;
        float value = static_cast<float>(ReadRealText(child->GetText()));
        if (std::string(name) == "translationX") transform->translation.x = value;
        else transform->translation.y = value;
    }
    return true;
}

bool LoadCheckpoint(const std::string& name, Transform* transform) {
    if (!transform || !CheckName(name)) return false;
    tinyxml2::XMLDocument document;
    if (!LoadDocument("../Data/CheckPoint/" + name + ".xml", document)) return false;
    const tinyxml2::XMLElement* root = document.RootElement();
    struct Axis {
        const char* key;
        float* field;
    };
    const Axis axes[] = {{"translationX", &transform->translation.x},
                         {"translationY", &transform->translation.y},
                         {"translationZ", &transform->translation.z}};
    for (const Axis& axis : axes)
        if (const auto* element = root->FirstChildElement(axis.key))
            *axis.field = static_cast<float>(ReadRealText(element->GetText()));
    return true;
}

bool DataFileMissing(const std::string& name) {
    if (!CheckName(name)) return true;
    tinyxml2::XMLDocument document;
    return !LoadDocument("../Data/" + name + ".xml", document);
}

}  // namespace Engine
