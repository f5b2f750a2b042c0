// The HUD of a running game level, once the opening seconds have handed it back: no two of its
// pictures overlap where they are drawn (their pictures' opaque pixels, at the size and place the
// HUD gives them), and no counter's text starts on another picture.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"
#include "Game/Shared/LevelIds.h"
#include "LevelRoutes.h"
#include "LevelRun.h"

namespace {

using namespace QuilloTest;
using Engine::CoreEngine;

struct Box {
    std::string name;
    float left = 0, right = 0, bottom = 0, top = 0;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Holds(float x, float y) const { return left < x && x < right && bottom < y && y < top; }
};

// The opaque part of an atlas entry, as fractions of the entry (0 at the left and the top).
struct Opaque {
    bool found = false;
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Opaque OpaquePartOf(const std::string& entry) {
    namespace fs = std::filesystem;
    const fs::path sheets = fs::path(QUILLO_SOURCE_DIR) / "Data/Art/Spritesheet";
    for (const auto& file : fs::directory_iterator(sheets)) {
        if (file.path().extension() != ".xml") continue;
        tinyxml2::XMLDocument doc;
        if (doc.LoadFile(file.path().c_str()) != tinyxml2::XML_SUCCESS) continue;
        const tinyxml2::XMLElement* atlas = doc.FirstChildElement("TextureAtlas");
        if (!atlas) continue;
        for (auto* s = atlas->FirstChildElement("sprite"); s; s = s->NextSiblingElement("sprite")) {
            if (entry != s->Attribute("n")) continue;
            sf::Image image;
            if (!image.loadFromFile((sheets / atlas->Attribute("imagePath")).string())) return {};
            const int x = s->IntAttribute("x"), y = s->IntAttribute("y"), w = s->IntAttribute("w"),
                      h = s->IntAttribute("h");
            int minX = w, minY = h, maxX = -1, maxY = -1;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    if (image.getPixel(x + i, y + j).a > 24) {
                        minX = std::min(minX, i), maxX = std::max(maxX, i);
                        minY = std::min(minY, j), maxY = std::max(maxY, j);
                    }
            if (maxX < 0) return {};
            return {true, float(minX) / w, float(minY) / h, float(maxX + 1) / w, float(maxY + 1) / h};
        }
    }
    return {};
}

struct HudLayout : LevelRun {};

TEST_F(HudLayout, ThePicturesDoNotOverlapAndNoTextStartsOnAPicture) {
    std::vector<Box> pictures;
    std::vector<std::pair<std::string, std::pair<float, float>>> texts;
    std::vector<std::string> missing;
    Play(
        LevelIds::Two,
        [&](LevelBot& bot) {
            WaitForTheOpening(bot);
            bot.Wait(30).Do("measure the HUD", [&](CoreEngine& e) {
                for (const char* name : {"TimerUIObj", "SabotageUIObj", "EvidenceUIObj", "EvidenceUI", "LevelTimerUI",
                                         "SuspicionUI"}) {
                    Engine::GameObject* object = e.FindObject(name);
                    auto* t = object ? object->GetComponent<Engine::Transform>() : nullptr;
                    auto* sprite = object ? object->GetComponent<Engine::Sprite>() : nullptr;
                    if (!t || !sprite) {
                        missing.push_back(name);
                        continue;
                    }
                    const Opaque part = OpaquePartOf(sprite->spriteSource);
                    if (!part.found) {
                        missing.push_back(std::string(name) + "'s picture " + sprite->spriteSource);
                        continue;
                    }
                    const float left = t->translation.x - t->scale.x / 2, top = t->translation.y + t->scale.y / 2;
                    pictures.push_back({name, left + part.x0 * t->scale.x, left + part.x1 * t->scale.x,
                                        top - part.y1 * t->scale.y, top - part.y0 * t->scale.y});
                }
                for (const char* name : {"TimerUITxt", "SabotageUITxt", "EvidenceUITxt"}) {
                    Engine::GameObject* object = e.FindObject(name);
                    auto* t = object ? object->GetComponent<Engine::Transform>() : nullptr;
                    if (!t) {
                        missing.push_back(name);
                        continue;
                    }
                    texts.push_back({name, {t->translation.x, t->translation.y}});
                }
            });
            bot.Until("the end of the test", [](CoreEngine&) { return false; }, 1);
        },
        600);
    EXPECT_EQ(missing, std::vector<std::string>{});
    ASSERT_EQ(pictures.size(), 6u);
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(pictures[i].Overlaps(pictures[j])) << pictures[i].name << " overlaps " << pictures[j].name;
    for (const auto& [name, at] : texts)
        for (const Box& picture : pictures)
            EXPECT_FALSE(picture.Holds(at.first, at.second)) << name << " starts on " << picture.name;
}

}  // namespace
