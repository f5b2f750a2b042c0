/*
 * Converts between the engine's object list and XML level files. SaveLevelFile has BuildLevelText
 * produce the whole text by hand and WriteFileReplacing put it on disk; LoadLevelFile walks the
 * same layout back, finding components by type name and properties by key, and appends the objects
 * to the engine's list. LoadLegacyLevelFile reads a second layout with fixed element names and,
 * unlike LoadLevelFile, empties the list first. Both loaders and the writer work on gCoreEngine
 * and check the file name before opening anything.
 */
#include "Serialization/LevelFile.h"

#include <tinyxml2.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <regex>
#include <sstream>

#include "Components/Animation.h"
#include "Components/BoxCollision.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/Transform.h"
#include "Core/ComponentPrototypes.h"
#include "Core/CoreEngine.h"
#include "Core/Log.h"
#include "Graphics/LoadingScreen.h"
#include "Platform/Platform.h"
#include "Serialization/PropertyText.h"
#include "Serialization/XmlFile.h"

namespace Engine {

namespace {

// Relative to the working directory, so the process has to run from a folder that sits beside
// Data.
const char* const kLevelFolder = "../Data/Level/";

std::string LevelPath(const std::string& name) { return kLevelFolder + name + ".xml"; }

// Entities as the level files use them; line feeds become CR LF like every other line end.
void AppendEscaped(std::string& out, const std::string& text, bool attribute) {
    // Works byte by byte; the characters replaced are all ASCII, so the bytes of UTF-8 sequences
    // pass through unchanged. Quotes are replaced only in attributes, where they could end the
    // value.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                if (attribute) out += "&quot;";
                else out += c;
                break;
            case '\'':
                if (attribute) out += "&apos;";
                else out += c;
                break;
            case '\n': out += "\r\n"; break;
            // A raw carriage return would read back as a line feed.
            case '\r': out += "&#13;"; break;
            default: out += c; break;
        }
    }
}

bool IsBlankText(const std::string& text) {
    // Empty text is not blank: AppendNamedElement has already given it the self-closing form, and
    // only text with at least one character needs references.
    if (text.empty()) return false;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

// Called before a tag, not after it, so each tag starts its own line. Depth 2 gives a line end and
// eight spaces.
void NewLine(std::string& out, int depth) {
    out += "\r\n";
    out.append(static_cast<size_t>(depth) * 4, ' ');
}

// One element with a "name" attribute; absent or empty text gives the self-closing form.
void AppendNamedElement(std::string& out, int depth, const std::string& element, const std::string& key,
                        const std::string* text) {
    NewLine(out, depth);
    out += '<';
    out += element;
    out += " name=\"";
    AppendEscaped(out, key, true);
    out += '"';
    if (!text || text->empty()) {
        out += "/>";
        return;
    }
    out += '>';
    // Two spaces, for example, are written as two references to character 32 and read back as two
    // spaces.
    if (IsBlankText(*text)) {
        // A parser drops text made only of white space, so each character goes as a reference.
        for (char c : *text) out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
    } else {
        AppendEscaped(out, *text, false);
    }
    out += "</";
    out += element;
    out += '>';
}

std::string BuildLevelText(const CoreEngine& engine) {
    std::string out;
    bool any = false;
    for (const auto& object : engine.objects) {
        // Objects without components are left out, so they do not come back when the level is
        // loaded again. The opening root tag is written with the first object that passes this
        // test.
        if (!object || object->components.empty()) continue;
        out += any ? "" : "<ListOfGameObject>";
        any = true;
        NewLine(out, 1);
        out += "<Object>";
        // The name is stored in a "string" element, the one tag LoadLevelFile takes as the
        // object's name instead of a component type.
        AppendNamedElement(out, 2, "string", "Name", &object->name);
        for (const auto& component : object->components) {
            if (!component) continue;
            const std::string& typeName = component->GetTypeName();
            NewLine(out, 2);
            out += '<';
            out += typeName;
            // A component without properties still gets its tag, because the tag alone makes the
            // loader add the component.
            if (component->properties.empty()) {
                out += "/>";
                continue;
            }
            out += '>';
            for (const auto& property : component->properties) {
                const std::string& element = PropertyTypeName(property.type);
                // A property with this type name keeps its element and key but gets no text, and
                // PropertyToText is not called for it.
                if (element == "T_ERROR") {
                    AppendNamedElement(out, 3, element, property.name, nullptr);
                    continue;
                }
                std::string text;
                PropertyToText(property.value, property.type, text);
                AppendNamedElement(out, 3, element, property.name, &text);
            }
            NewLine(out, 2);
            out += "</";
            out += typeName;
            out += '>';
        }
        NewLine(out, 1);
        out += "</Object>";
    }
    // With nothing written, the text is a single empty root element, so the file remains
    // well-formed XML with a root that LoadLevelFile accepts as a level of no objects.
    if (any) out += "\r\n</ListOfGameObject>\r\n";
    else out = "<ListOfGameObject/>\r\n";
    return out;
}

// Writes the whole text to a temporary file and renames it over the target; on failure `problem` names
// the step and the system's reason.
bool WriteFileReplacing(const std::string& path, const std::string& text, std::string& problem) {
    const std::string temporary = path + ".tmp";
    // Binary mode keeps the CR LF pairs of the level text exactly as they were built, with no
    // line-end translation.
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        problem = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure. The order
    // matters: fflush hands the buffered bytes to the system, fsync then asks for them to reach
    // the disk, and only after that may the rename make the file the current one.
    ok = (std::fflush(file) == 0) && ok;
    ok = (fsync(fileno(file)) == 0) && ok;
    // The reason is taken here because fclose and the clean-up below may change errno.
    if (!ok) problem = "cannot write " + temporary + ": " + std::strerror(errno);
    // The file is closed whatever happened before, so the handle is not leaked. A failing close
    // can still mean lost data, so it also prevents the rename; its message is set only when no
    // earlier step failed.
    const bool closed = std::fclose(file) == 0;
    if (ok && !closed) problem = "cannot write " + temporary + ": " + std::strerror(errno);
    ok = ok && closed;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = "cannot replace it: " + std::string(std::strerror(errno));
        ok = false;
    }
    // After a successful rename no temporary file is left, so this clean-up is for the failures
    // only.
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

// The legacy reader's failures: a line naming the file and the reason, then the error report.
bool LegacyFailure(const std::string& path, const std::string& problem, const char* context) {
    std::cout << "Level file " << path << ": " << problem << "\n";
    return CheckResult(false, context);
}

// A missing element and an element without text both give an empty string, so the result can go
// straight into a std::string or a number reader.
const char* TextOf(const tinyxml2::XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

// Splits a text at white space into numbers; missing ones leave their values unchanged.
template <typename T, typename Read>
void ReadWords(const char* text, T* values[], size_t count, Read read) {
    // Stops at the end of the text or after count values, whichever comes first. With count 3, "10
    // 20" sets the first two values and keeps the third; a fourth word in a longer text is
    // ignored.
    std::istringstream words{std::string(text ? text : "")};
    std::string word;
    for (size_t i = 0; i < count && (words >> word); ++i) *values[i] = static_cast<T>(read(word.c_str()));
}

void ReadNumbers(const char* text, float* values[], size_t count) { ReadWords(text, values, count, ReadRealText); }

void ReadIntegers(const char* text, int32_t* values[], size_t count) {
    ReadWords(text, values, count, ReadInt32Text);
}

// GetProperty hands back an untyped address, so the type is checked before the field is written as
// a float. An unknown key or a property of another type is skipped without a message.
void SetFloatKey(Component* component, const char* key, float value) {
    if (void* field = component->GetProperty(key))
        if (component->GetPropertyType(key) == kPropertyFloat) *static_cast<float*>(field) = value;
}

}  // namespace

// Without a separator the name can only mean an entry directly in the folder it is appended to.
// Two dots in a row are refused anywhere, so "a..b" fails as well. A zero byte is refused because
// c_str() would end the path there and drop the ".xml".
bool IsSafeDataFileName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find('\0') == std::string::npos;
}

// The form that prints. Code that only asks a question, such as LevelFileExists, calls
// IsSafeDataFileName directly and stays silent.
bool CheckDataFileName(const std::string& name, const char* kind) {
    if (IsSafeDataFileName(name)) return true;
    std::cout << kind << " name refused: \"" << name << "\" (it must not be empty or hold /, \\ or ..)\n";
    return false;
}

bool LoadingPageDue(size_t objectCount, size_t pageStep, int pagesShown) {
    // With 40 objects the step is 10, so pages are due at counts 0, 10, 20 and 30. With 10 objects
    // the step is 2: counts 0, 2, 4 and 6 use up the four pages and 8 shows none. Fewer than four
    // objects give step 0; that test must stay first, since it prevents a remainder by zero.
    return pageStep > 0 && objectCount % pageStep == 0 && pagesShown < 4;
}

bool LoadLevelFile(const std::string& name) {
    CoreEngine* engine = gCoreEngine;
    if (!engine) return CheckResult(false, "SERIALIZATION::READ");
    // The loading screen comes up before the name check and the parsing, so it is already there
    // while a large file is read. The failures that follow return with the object list unchanged.
    engine->PrepareLoadingScreen();
    ShowLoadingScreen(0, engine);

    if (!CheckDataFileName(name, "Level file")) return false;
    const std::string path = LevelPath(name);
    tinyxml2::XMLDocument document;
    std::string problem;
    const XmlLoad loaded = LoadXmlFile(path, document, problem);
    if (loaded == XmlLoad::Missing) {
        std::cout << "No such file: " << path << " NOT LOADED\n";
        return false;
    }
    if (loaded != XmlLoad::Ok) {
        std::cout << "Level file " << path << " " << problem << " NOT LOADED\n";
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();

    size_t count = 0;
    // Counted in a pass of its own because the page step depends on the total before the first
    // object is built.
    for (auto* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) ++count;
    const size_t pageStep = count / 4;
    int pagesShown = 0;

    for (auto* objectElement = root->FirstChildElement(); objectElement;
         objectElement = objectElement->NextSiblingElement()) {
        // Uses the size of the engine's list, which grows by one at the end of each pass, so the
        // same multiple is not met twice. Objects already in the list when loading starts are
        // counted too and shift the points at which pages appear.
        if (LoadingPageDue(engine->objects.size(), pageStep, pagesShown)) {
            // The pause lets a shown page be seen; with the loading screen off there is nothing to wait for.
            bool shown = ShowLoadingScreen(pagesShown, engine);
            ++pagesShown;
            if (shown) Platform::Sleep(150);
        }
        // The object is built outside the engine's list and joins it only when all its components
        // are read, so the list does not hold a half-read object.
        std::shared_ptr<GameObject> object = CoreEngine::MakeGameObject();
        std::string objectName;
        for (auto* element = objectElement->FirstChildElement(); element; element = element->NextSiblingElement()) {
            const std::string elementName = element->Name();
            // If an object has several of these elements, the last one gives the name.
            if (elementName == "string") {
                objectName = TextOf(element);
                continue;
            }
            // A second element of a type the object holds adds nothing and merges into the first.
            object->AddComponent(TypeIdFromName(elementName));
            Component* component = object->GetComponent(elementName);
            // A tag that yields no component is skipped together with its properties, and the rest
            // of the object still loads.
            if (!component) continue;
            for (auto* propertyElement = element->FirstChildElement(); propertyElement;
                 propertyElement = propertyElement->NextSiblingElement()) {
                const char* keyText = propertyElement->Attribute("name");
                const std::string key = keyText ? keyText : "";
                void* field = component->GetProperty(key);
                // Keys the component does not have are passed over, so a file may hold properties
                // that the component lacks.
                if (!field) continue;
                // The type comes from the component, not from the element's tag, so the text is
                // read as the field's own type even if the tag says something else.
                SetPropertyFromText(field, component->GetPropertyType(key), TextOf(propertyElement));
            }
        }
        // Set after the loop, so the "string" element may stand anywhere among the components.
        // Without one the name is empty.
        object->SetName(objectName);
        engine->objects.push_back(std::move(object));
    }

    std::cout << name << ".xml loaded\n";
    return true;
}

bool SaveLevelFile(const std::string& name) {
    if (!CheckDataFileName(name, "Level file")) return CheckResult(false, "SERIALIZATION::WRITE");
    CoreEngine* engine = gCoreEngine;
    if (!engine) return CheckResult(false, "SERIALIZATION::WRITE");
    const std::string path = LevelPath(name);
    std::string problem;
    // The text is complete before the temporary file is opened, so the level file is touched only
    // by the final rename.
    if (WriteFileReplacing(path, BuildLevelText(*engine), problem)) return true;
    std::cout << "Level file " << path << " not saved: " << problem << "\n";
    return CheckResult(false, "SERIALIZATION::WRITE");
}

// Asks only whether the file can be opened for reading. The content is not parsed, so a damaged
// level still counts as existing.
bool LevelFileExists(const std::string& name) {
    if (!IsSafeDataFileName(name)) return false;
    FILE* file = std::fopen(LevelPath(name).c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// Gives other code the same replace-by-rename write as the levels. The path is used as it stands,
// with no folder added and no name check, so the caller answers for it.
bool WriteTextFileReplacing(const std::string& path, const std::string& text) {
    std::string problem;
    if (WriteFileReplacing(path, text, problem)) return true;
    std::cout << "File " << path << " not written: " << problem << "\n";
    return false;
}

bool LoadLegacyLevelFile(const std::string& fileName) {
    CoreEngine* engine = gCoreEngine;
    if (!engine) return CheckResult(false, "SERIALIZATION::READ");
    // The list is emptied before anything is checked, so each failure below leaves the engine with
    // no objects.
    engine->ClearObjects();

    // Static, so the expression is compiled on the first call only.
    static const std::regex extension("(.*?)(.xml)");
    const std::string path = kLevelFolder + fileName;
    if (!std::regex_match(std::string("../Data/Level") + fileName, extension))
        return LegacyFailure(path, "the name does not end in xml", "SERIALIZATION::FILEEXTENSION");
    if (!CheckDataFileName(fileName, "Level file")) return CheckResult(false, "SERIALIZATION::READ");

    tinyxml2::XMLDocument document;
    std::string problem;
    if (LoadXmlFile(path, document, problem) != XmlLoad::Ok)
        return LegacyFailure(path, problem, "SERIALIZATION::READ");
    // In this layout the object list sits inside a Level element, whereas LoadLevelFile takes the
    // root itself as the list.
    const tinyxml2::XMLElement* level = document.FirstChildElement("Level");
    const tinyxml2::XMLElement* list = level ? level->FirstChildElement("ListOfGameObject") : nullptr;
    if (!list) return LegacyFailure(path, "no Level element holding ListOfGameObject", "SERIALIZATION::READ");

    for (auto* element = list->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLElement* type = element->FirstChildElement("Type");
        // The Type text becomes the object's name; an element without one adds no object. The tag
        // of the element itself is not looked at.
        if (!type) continue;
        std::shared_ptr<GameObject> objectHolder = CoreEngine::MakeGameObject(TextOf(type));
        // Taken before the move. Moving the shared pointer into the list leaves the object at its
        // address, so this pointer stays valid while the data blocks below fill it.
        GameObject* object = objectHolder.get();
        engine->objects.push_back(std::move(objectHolder));

        if (const auto* componentList = element->FirstChildElement("Component")) {
            // A list of component type names separated by white space. The data blocks below add
            // their own component type, so it need not be named here.
            std::istringstream words{std::string(TextOf(componentList))};
            std::string word;
            while (words >> word) object->AddComponent(word);
        }

        // Declared outside the if, like bodyData below, because the box block tests for both.
        const auto* transformData = element->FirstChildElement("TransformData");
        if (transformData) {
            object->AddComponent(Transform::kTypeId);
            if (Transform* transform = object->GetComponent<Transform>()) {
                if (const auto* coord = transformData->FirstChildElement("WorldCoord")) {
                    float* values[] = {&transform->translation.x, &transform->translation.y, &transform->translation.z};
                    ReadNumbers(TextOf(coord), values, 3);
                }
                if (const auto* scaling = transformData->FirstChildElement("WorldScaling")) {
                    float* values[] = {&transform->scale.x, &transform->scale.y, &transform->scale.z};
                    ReadNumbers(TextOf(scaling), values, 3);
                }
            }
        }

        if (const auto* spriteData = element->FirstChildElement("SpriteData")) {
            object->AddComponent(Sprite::kTypeId);
            if (Sprite* sprite = object->GetComponent<Sprite>()) {
                // Size and speed have to be read before the source, since SetupSpriteSheet
                // receives both values.
                if (const auto* size = spriteData->FirstChildElement("SpriteSize")) {
                    int32_t* values[] = {&sprite->animationFramesX, &sprite->animationFramesY};
                    ReadIntegers(TextOf(size), values, 2);
                }
                if (const auto* speed = spriteData->FirstChildElement("AnimationSpeed"))
                    sprite->animationDelay = static_cast<float>(ReadRealText(TextOf(speed)));
                if (const auto* source = spriteData->FirstChildElement("SpriteSource")) {
                    // More than one frame on either axis means a sprite sheet: "4 1" takes this
                    // branch, while "1 1" sets a plain source.
                    if (sprite->animationFramesX > 1 || sprite->animationFramesY > 1)
                        SetupSpriteSheet(sprite, sprite->animationFramesX, sprite->animationFramesY, TextOf(source),
                                         sprite->animationDelay);
                    else
                        SetSpriteSource(sprite, TextOf(source));
                }
            }
        }

        const auto* bodyData = element->FirstChildElement("RigidBodyData");
        if (bodyData) {
            object->AddComponent(RigidBody::kTypeId);
            if (RigidBody* body = object->GetComponent<RigidBody>()) {
                if (const auto* state = bodyData->FirstChildElement("DynamicState")) {
                    int32_t value = ReadInt32Text(TextOf(state));
                    // Only 0 and 2 are kept; any other number, such as 5 or -1, becomes 1. Without
                    // a DynamicState element the component keeps the state it was created with.
                    body->dynamicState = (value == 0 || value == 2) ? value : 1;
                }
            }
        }

        const auto* boxData = element->FirstChildElement("BoxCollisionData");
        // A box is read only when the file also has the transform and body blocks for this object.
        // Naming those types in the Component list is not enough.
        if (boxData && transformData && bodyData) {
            object->AddComponent(BoxCollision::kTypeId);
            if (BoxCollision* box = object->GetComponent<BoxCollision>()) {
                if (const auto* aabb = boxData->FirstChildElement("AABB")) {
                    // Starts at zero so that a short text leaves defined corners: "0 0 32" gives
                    // minimum 0, 0 and maximum 32, 0.
                    int32_t corners[4] = {0, 0, 0, 0};
                    int32_t* values[] = {&corners[0], &corners[1], &corners[2], &corners[3]};
                    ReadIntegers(TextOf(aabb), values, 4);
                    // The text order is minimum X, minimum Y, maximum X, maximum Y. The whole
                    // numbers are converted to float because SetFloatKey writes float properties
                    // only.
                    SetFloatKey(box, "AABBMinX", static_cast<float>(corners[0]));
                    SetFloatKey(box, "AABBMinY", static_cast<float>(corners[1]));
                    SetFloatKey(box, "AABBMaxX", static_cast<float>(corners[2]));
                    SetFloatKey(box, "AABBMaxY", static_cast<float>(corners[3]));
                    // The file gives no depth, so the box is made flat at z 0.
                    box->bounds.min.z = 0.0f;
                    box->bounds.max.z = 0.0f;
                }
            }
        }
    }
    return true;
}

}  // namespace Engine
