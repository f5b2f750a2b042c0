#pragma once
// F1 opens and closes the developer overlay: a list of every level that jumps to the one picked,
// and a menu of level messages. Runs while the game is paused.

#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

class DeveloperScript : public Component {
    QUILLO_COMPONENT(DeveloperScript, 63)
public:
    std::vector<std::string> levelItems;  // the list box's items: own copies of levelNames
    std::vector<std::string> levelNames;  // every registered level, registry order
    int selectedLevel = 0;
    bool overlayOpen = false;

    explicit DeveloperScript(GameObject* owner = nullptr) : Component(owner) {}

    bool Initialize() override;
    bool Update() override;
    bool Free() override;

    // The overlay's actions, as its widgets take them.
    void Close();
    void PickLevel(int index);
    // The "Menu" window's buttons and the message each sends.
    static const std::vector<std::pair<const char*, const char*>>& MenuButtons();

private:
    void DrawWindows();
};

}  // namespace Engine
