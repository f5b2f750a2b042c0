/*
 * Reads and writes the small XML files beside the levels: key bindings, teleport positions and
 * checkpoints. Each loader builds a path under "../Data/", parses it through LoadXmlFile and
 * copies the matching texts into fields owned by the caller, which keep their value when the
 * element is absent or its number unusable. SaveControls goes the other way and merges the
 * bindings into the existing document. Names that arrive as text go through CheckName before they
 * become part of a path.
 */
#include "Serialization/DataFiles.h"

#include <tinyxml2.h>

#include <cstdio>
#include <iostream>

#include "Serialization/LevelFile.h"
#include "Serialization/PropertyText.h"
#include "Serialization/XmlFile.h"

namespace Engine {

namespace {

// Loads a document that has at least one element; otherwise one line names the file and the reason.
bool LoadDocument(const char* kind, const std::string& path, tinyxml2::XMLDocument& document) {
    std::string problem;
    if (LoadXmlFile(path, document, problem) == XmlLoad::Ok) return true;
    std::cout << kind << " file " << path << ": " << problem << "\n";
    return false;
}

// GetText returns null for an element without text; the empty string lets callers compare, convert
// and print the result without a test.
const char* TextOrEmpty(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}

// A coordinate text that gives no finite float is refused with a line; the coordinate stays.
bool ReadCoordinate(const char* kind, const std::string& path, const tinyxml2::XMLElement* element, float& field) {
    if (ReadFiniteFloatText(TextOrEmpty(element), field)) return true;
    std::cout << kind << " file " << path << ": \"" << TextOrEmpty(element) << "\" in " << element->Name()
              << " is not a usable number, coordinate kept\n";
    return false;
}

bool CheckName(const std::string& name) { return CheckDataFileName(name, "Data file"); }

}  // namespace

bool LoadControls(int playerNumber, std::vector<Property>& keyBindings) {
    const std::string path = "../Data/Controls/Player" + std::to_string(playerNumber) + ".xml";
    tinyxml2::XMLDocument document;
    if (!LoadDocument("Controls", path, document)) return false;
    // LoadDocument succeeded, so there is a root element to walk and RootElement needs no null
    // test.
    for (auto* child = document.RootElement()->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* name = child->Attribute("name");
        if (!name) continue;
        for (auto& binding : keyBindings) {
            if (binding.name == name) {
                const char* text = TextOrEmpty(child);
                // The range is tested before the write, so a number too large for the binding's
                // type leaves the current key in place and the remaining elements are still read.
                if (IntegerTextFits(text, binding.type))
                    SetPropertyFromText(binding.value, binding.type, text);
                else
                    std::cout << "Controls file " << path << ": \"" << text << "\" for " << name
                              << " is out of range, key kept\n";
                break;
            }
        }
    }
    return true;
}

bool SaveControls(int playerNumber, const std::vector<Property>& keyBindings) {
    const std::string path = "../Data/Controls/Player" + std::to_string(playerNumber) + ".xml";
    tinyxml2::XMLDocument document;
    std::string problem;
    // A missing or unreadable file is not an error here: Clear drops whatever was parsed and an
    // empty Controls root takes its place. Either way the document has a root for the loop below.
    if (LoadXmlFile(path, document, problem) != XmlLoad::Ok) {
        document.Clear();
        document.InsertEndChild(document.NewElement("Controls"));
    }
    tinyxml2::XMLElement* root = document.RootElement();
    for (const Property& binding : keyBindings) {
        tinyxml2::XMLElement* element = nullptr;
        for (auto* child = root->FirstChildElement(); child && !element; child = child->NextSiblingElement()) {
            const char* name = child->Attribute("name");
            if (name && binding.name == name) element = child;
        }
        if (!element) {
            // The tag comes from the property type, but LoadControls matches on the "name"
            // attribute alone, so that attribute is what ties the element to its binding.
            element = document.NewElement(PropertyTypeName(binding.type).c_str());
            element->SetAttribute("name", binding.name.c_str());
            root->InsertEndChild(element);
        }
        std::string text;
        PropertyToText(binding.value, binding.type, text);
        element->SetText(text.c_str());
    }
    // The temporary file sits in the target's folder, so the rename stays within one file system.
    // Both failure branches remove it again.
    const std::string temporary = path + ".tmp";
    if (document.SaveFile(temporary.c_str()) != tinyxml2::XML_SUCCESS) {
        std::cout << "Controls file " << temporary << " could not be written, " << path << " kept\n";
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cout << "Controls file " << path << " could not be replaced, old file kept\n";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool CheatTeleport(int levelNumber, int areaNumber, int playerNumber, Transform* transform) {
    const std::string path = "../Data/Cheat/Level" + std::to_string(levelNumber) + ".xml";
    tinyxml2::XMLDocument document;
    if (!LoadDocument("Cheat", path, document)) return false;
    const std::string areaName = "Area" + std::to_string(areaNumber);
    // The areas are looked up at the top level of the document, not below a common root. For area
    // 2 and player 1 the position is read from the children of Player1 inside Area2.
    const tinyxml2::XMLElement* area = document.FirstChildElement(areaName.c_str());
    if (!area) {
        std::cout << "Cheat file " << path << " has no " << areaName << "\n";
        return false;
    }
    // Tested only after the area lookup, so a missing area is reported even when there is no
    // transform to move.
    if (!transform) return false;
    const std::string playerName = "Player" + std::to_string(playerNumber);
    const tinyxml2::XMLElement* player = area->FirstChildElement(playerName.c_str());
    if (!player) {
        std::cout << "Cheat file " << path << ": " << areaName << " has no " << playerName << "\n";
        return false;
    }
    for (auto* child = player->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* name = child->Attribute("name");
        if (!name) continue;
        float& field = std::string(name) == "translationX" ? transform->translation.x : transform->translation.y;
        // The result is ignored on purpose: a refused number has already printed its line, and the
        // other coordinate is still applied.
        ReadCoordinate("Cheat", path, child, field);
    }
    return true;
}

bool LoadCheckpoint(const std::string& name, Transform* transform) {
    // Without a transform the name is not even checked, so that case returns false with no line
    // printed.
    if (!transform || !CheckName(name)) return false;
    const std::string path = "../Data/CheckPoint/" + name + ".xml";
    tinyxml2::XMLDocument document;
    if (!LoadDocument("Checkpoint", path, document)) return false;
    const tinyxml2::XMLElement* root = document.RootElement();
    struct Axis {
        const char* key;
        float* field;
    };
    // Pairs each element name with the address of its field, so one loop serves all three axes.
    // Here the tag itself is the key, not a "name" attribute, and an axis the file leaves out
    // keeps its current value.
    const Axis axes[] = {{"translationX", &transform->translation.x},
                         {"translationY", &transform->translation.y},
                         {"translationZ", &transform->translation.z}};
    for (const Axis& axis : axes)
        if (const auto* element = root->FirstChildElement(axis.key)) ReadCoordinate("Checkpoint", path, element, *axis.field);
    return true;
}

bool DataFileMissing(const std::string& name) {
    // A refused name counts as missing, so a caller gets the same answer as for a file that does
    // not exist.
    if (!CheckName(name)) return true;
    // A probe: absence is an answer, not a fault, so nothing is written.
    tinyxml2::XMLDocument document;
    std::string problem;
    return LoadXmlFile("../Data/" + name + ".xml", document, problem) != XmlLoad::Ok;
}

}  // namespace Engine
