/*
 * Supplies components and text descriptions that the serialization tests share. AllTypes registers
 * its fields as properties that point back into the object, and Describe turns such properties
 * into text through PropertyToText, so two sets of objects can be compared as strings.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Component.h"
#include "Core/CoreEngine.h"
#include "Serialization/PropertyText.h"

namespace QuilloTest {

// A component of every property type, known only to these tests (not in the prototypes).
class AllTypes : public Engine::Component {
    QUILLO_COMPONENT(AllTypes, 200)
public:
    bool b = true;
    int8_t c = -5;
    uint8_t uc = 250;
    int32_t i = -7;
    uint32_t u = 4000000000u;
    float f = 0.05f;
    double d = -12.5;
    std::string s = "x";
    Engine::CharStar cs{"cs"};
    std::vector<std::string> v{"x", "y"};
    std::vector<std::string> none;

    // Register runs in the constructor body, after the fields exist and hold their defaults.
    explicit AllTypes(Engine::GameObject* owner = nullptr) : Component(owner) { Register(); }
    // Registers again so that the copy has properties pointing at its own fields. The fields are
    // listed by hand, so a new one must be added here and in Register.
    AllTypes(const AllTypes& o)
        : Component(o), b(o.b), c(o.c), uc(o.uc), i(o.i), u(o.u), f(o.f), d(o.d), s(o.s), cs(o.cs), v(o.v),
          none(o.none) {
        Register();
    }

private:
    void Register() {
        // The order of these calls is the order of the elements in a saved file, which the
        // byte-layout test relies on.
        RegisterProperty("b", b);
        RegisterProperty("c", c);
        RegisterProperty("uc", uc);
        RegisterProperty("i", i);
        RegisterProperty("u", u);
        RegisterProperty("f", f);
        RegisterProperty("d", d);
        // Quotes, an ampersand and angle brackets in the name force escaping inside an attribute.
        RegisterProperty("key \"q\" 'a' & <>", s);
        RegisterProperty("cs", cs);
        RegisterProperty("v", v);
        RegisterProperty("none", none);
        // 42 is a type code without a conversion, so this entry is written as an empty T_ERROR
        // element.
        RegisterProperty("bad", 42, &i);
    }
};

class NoProperties : public Engine::Component {
    QUILLO_COMPONENT(NoProperties, 201)
public:
    explicit NoProperties(Engine::GameObject* owner = nullptr) : Component(owner) {}
};

// Text form of every property of every component, for comparing objects.
inline std::string Describe(const Engine::GameObject& object) {
    std::string out = "[" + object.name + "]";
    for (const auto& component : object.components) {
        out += " " + component->GetTypeName() + "{";
        for (const auto& p : component->properties) {
            // Must start empty for each property: a list appends to it and an unknown type leaves
            // it as it was, so a shared string would carry over earlier text.
            std::string text;
            Engine::PropertyToText(p.value, p.type, text);
            out += p.name + "=" + text + ";";
        }
        out += "}";
    }
    return out;
}

// Keeps the engine's order, so comparing two results also compares the order of the objects.
inline std::vector<std::string> DescribeAll(const Engine::CoreEngine& engine) {
    std::vector<std::string> all;
    for (const auto& object : engine.objects) all.push_back(Describe(*object));
    return all;
}

}  // namespace QuilloTest
