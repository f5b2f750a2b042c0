#pragma once
// A worker the players steer: eight-way walk from keys and a controller, the action input other
// scripts read, the prompt, shadow and sweat companions, carrying, capture and the penalty walk.

#include <cstdint>
#include <string>
#include <vector>

#include "Script/Script.h"

namespace Engine {

// The five keyboard keys of a player, as a property table of their own (filled from the controls
// file). A copy's table points at the copy's own keys.
struct KeyBindingTable : std::vector<Property> {
    int32_t keyboardUp = 87;     // 'W'
    int32_t keyboardDown = 83;   // 'S'
    int32_t keyboardLeft = 65;   // 'A'
    int32_t keyboardRight = 68;  // 'D'
    int32_t keyboardAction = 69; // 'E'

    KeyBindingTable() { Build(); }
    KeyBindingTable(const KeyBindingTable& other)
        : std::vector<Property>(),
          keyboardUp(other.keyboardUp),
          keyboardDown(other.keyboardDown),
          keyboardLeft(other.keyboardLeft),
          keyboardRight(other.keyboardRight),
          keyboardAction(other.keyboardAction) {
        Build();
    }
    KeyBindingTable& operator=(const KeyBindingTable& other) {
        keyboardUp = other.keyboardUp;
        keyboardDown = other.keyboardDown;
        keyboardLeft = other.keyboardLeft;
        keyboardRight = other.keyboardRight;
        keyboardAction = other.keyboardAction;
        return *this;
    }

private:
    void Build() {
        clear();
        push_back({"keyboardUp", kPropertyInt, &keyboardUp});
        push_back({"keyboardDown", kPropertyInt, &keyboardDown});
        push_back({"keyboardLeft", kPropertyInt, &keyboardLeft});
        push_back({"keyboardRight", kPropertyInt, &keyboardRight});
        push_back({"keyboardAction", kPropertyInt, &keyboardAction});
    }
};

// Where a player script stands in gPlayers: set by the constructor that appends the owner; a copy
// is not listed (it leaves the list alone when destroyed).
struct PlayersEntry {
    GameObject* object = nullptr;
    PlayersEntry() = default;
    PlayersEntry(const PlayersEntry&) {}
    PlayersEntry& operator=(const PlayersEntry&) { return *this; }
};

class PlayerLogic : public Component {
    QUILLO_COMPONENT(PlayerLogic, 11)
public:
    // Facings.
    enum Facing { kUp = 0, kDown, kLeft, kRight, kUpLeft, kUpRight, kDownLeft, kDownRight };

    // ---- Properties (level-file keys) ----
    int32_t no = 1;
    std::string playerBack, playerFront, playerLeft, playerRight;
    std::string grabFront, grabLeft, grabRight, grabBack;
    float playerSpeed = 1.0f;
    uint32_t controlIndex = 1;
    int32_t controlAction = 0;
    int32_t controlUp = 8;
    int32_t controlDown = 9;
    int32_t controlLeft = 10;
    int32_t controlRight = 11;
    int32_t controlUpLeft = 12;
    int32_t controlUpRight = 13;
    int32_t controlDownLeft = 14;
    int32_t controlDownRight = 15;
    float penaltyPositionX = 0.0f;
    float penaltyPositionY = 0.0f;
    std::string shadowObject;

    // ---- Key bindings (from the controls file, not the level file) ----
    KeyBindingTable keyBindings;

    // ---- Runtime ----
    Animation walkFront, walkBack, walkRight, walkLeft;
    Animation promptAnimation;
    Animation carryFront, carryLeft, carryRight, carryBack;
    float animationTimer = 0.0f;
    bool forceCleared = false;
    Sprite* sprite = nullptr;
    RigidBody* rigidBody = nullptr;
    Transform* transform = nullptr;
    BoxCollision* boxCollision = nullptr;
    bool frozen = false;              // set by guards, cameras, lockers, doors, level events
    Vec2 catchPosition;               // where a guard or camera caught the player
    Vec2 walkTravelled;               // penalty walk done so far
    GameObject* hidingLocker = nullptr;
    int32_t facing = kUp;
    GameObject* promptObject = nullptr;
    GameObject* interactionTarget = nullptr;  // the object offering its action to this player
    float currentSpeed = 1.0f;
    bool holding = false;
    Vec3 velocity;
    GameObject* carriedObject = nullptr;
    GameObject* materialConveyor = nullptr;
    std::vector<GameObject*> evidenceObjects;
    std::vector<GameObject*> doorObjects;
    bool actionCooldownActive = false;
    float actionCooldown = 0.0f;
    float actionRepeatDelay = 0.5f;
    float poofTime = 0.0f;
    GameObject* shadow = nullptr;
    float shadowOffset = 0.0f;
    bool caught = false;
    bool fadedOut = false;
    bool sweating = false;            // set by guards while they chase the player
    bool stepSoundPlaying = false;
    bool promptVisible = false;
    bool actionPressed = false;       // the action fired this frame
    Vec2 poofLastPosition;
    bool poof = false;
    float reachX = 0.0f;
    float reachY = 0.0f;
    GameObject* sweatObject = nullptr;
    Sprite* sweatSprite = nullptr;
    Transform* sweatTransform = nullptr;
    Animation sweatAnimation;

    explicit PlayerLogic(GameObject* owner = nullptr);
    ~PlayerLogic() override;

    void ShowInEditor() override;
    bool Initialize() override;
    bool Update() override;
    bool Free() override;

    // Type of the first key binding with this name; 0 when none has it.
    uint8_t GetKeyBindingType(const std::string& name) const;

    void UpdateMovement();
    void UpdateWalkAnimation();
    void ShowIdleFrame(bool carrying);
    void UpdateSpeedCheat();
    void CreateActionPrompt();
    void UpdateActionPrompt();
    void UpdateCarried();
    void UpdateCaught();
    void UpdatePoof();
    void TryGrabBrick();
    void TryGrabEvidence();

private:
    PlayersEntry listed;
    void CreateSweatIcon();
    void CreateShadow();
    void RemoveCompanions();
    bool Key(int32_t binding) const;
    bool Pad(int32_t code) const;
    bool PadTriggered(int32_t code);
    bool TouchesDoorWhileCarrying();
};

// The objects holding a PlayerLogic, in construction order (the first player of a level first).
extern std::vector<GameObject*> gPlayers;
// Alt+G: all players three times as fast, walking through walls. Never reset by a level change.
extern bool gSpeedCheat;

// The PlayerLogic of a player object, or none.
inline PlayerLogic* PlayerOf(GameObject* object) { return object ? object->GetComponent<PlayerLogic>() : nullptr; }

}  // namespace Engine
