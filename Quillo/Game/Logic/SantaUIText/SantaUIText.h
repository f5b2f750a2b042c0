#pragma once
// The overseer's seven lesson lines: hands the current one to the text boxes while his pop-up is
// open, plays his greeting once and points the guide arrow at the furnace for the furnace line.

#include <array>
#include <string>

#include "Script/Script.h"

namespace Engine {

class SantaUIText : public Component {
    QUILLO_COMPONENT(SantaUIText, 23)
public:
    static constexpr int kLineCount = 7;
    static constexpr float kTypeDelay = 0.005f;
    static constexpr float kArrowDelay = 0.3f;

    std::array<std::string, kLineCount> lines{{
        "Hey slaves! Now we gotta put you \n guys to work in time for Christmas!",
        "See that conveyor belt over there? \n Go grab those bricks! It's M/E to \n interact with objects slowpokes!",
        "Now put them into the furnace!",
        "That's the wrong brick you buffoon!",
        "A present! Even a reindeer \n could wrap faster, but fine!",
        "What, our doors have issues? \n Ahem, I mean NOTHING is wrong!",
        "Sigh.. Im off to fix the engine again... ",
    }};
    bool sent = false;
    bool show = false;   // written by SantaUI
    int lineIndex = 0;   // written by SantaUI
    GameObject* santaUIObject = nullptr;
    GameObject* arrowObject = nullptr;
    GameObject* furnaceObject = nullptr;

    explicit SantaUIText(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;

private:
    void Place();
    void PointArrow();
};

// The line the greeting voice was last started for (-1: none yet).
extern int gLastIntroLine;

}  // namespace Engine
