/*
 * Looks up and prints a component's fields through its property table, which pairs a key with a
 * type code and a raw pointer. The pointer carries no type, so each reader must cast it by the
 * code.
 */
#include "Core/Component.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace Engine {

// The codes must match the PropertyType values, and PrintProperties switches on the same numbers.
const std::vector<std::pair<uint8_t, std::string>> gPropertyTypeNames = {
    {1, "bool"},   {2, "char"},   {3, "unsignedchar"}, {4, "int"},      {5, "unsignedint"},
    {6, "float"},  {7, "double"}, {8, "string"},       {9, "charstar"}, {10, "vectorstring"},
};

const std::string& PropertyTypeName(uint8_t code) {
    for (const auto& entry : gPropertyTypeNames)
        if (entry.first == code) return entry.second;
    static const std::string error = "T_ERROR";
    return error;
}

// Returns the field's address, or null for an unknown key. With a key registered twice the first
// entry wins, and GetPropertyType picks the same one.
void* Component::GetProperty(const std::string& key) {
    for (auto& p : properties)
        if (p.name == key) return p.value;
    return nullptr;
}

// 0 means not found, as no PropertyType has that value.
uint8_t Component::GetPropertyType(const std::string& key) const {
    for (const auto& p : properties)
        if (p.name == key) return p.type;
    return 0;
}

const std::string& Component::GetTypeName() const {
    static const std::string name = "COMPONENT_ERROR";
    return name;
}

bool Component::PrintProperties() {
    for (const auto& p : properties) {
        std::cout << std::setw(25) << p.name << " ";
        // Floats go through their own stream, so the three-digit precision does not stick to
        // std::cout: 1234.5 prints as 1.23e+03.
        std::ostringstream value;
        value << std::setprecision(3);
        switch (p.type) {
            case 1: std::cout << (*static_cast<bool*>(p.value) ? 1 : 0); break;
            case 2: std::cout << *static_cast<char*>(p.value); break;
            case 3: std::cout << *static_cast<unsigned char*>(p.value); break;
            case 4: std::cout << *static_cast<int32_t*>(p.value); break;
            case 5: std::cout << *static_cast<uint32_t*>(p.value); break;
            case 6: value << *static_cast<float*>(p.value); std::cout << value.str(); break;
            case 7: value << *static_cast<double*>(p.value); std::cout << value.str(); break;
            case 8: std::cout << *static_cast<std::string*>(p.value); break;
            case 9: std::cout << static_cast<CharStar*>(p.value)->text; break;
            // A string vector, code 10, ends up here, so only its key is printed.
            default: break;
        }
        std::cout << "\n";
    }
    return true;
}

}  // namespace Engine
