#include "Core/ComponentPrototypes.h"

#include "Components/BoxCollision.h"
#include "Components/Particle.h"
#include "Components/ParticleEmitter.h"
#include "Components/RigidBody.h"
#include "Components/Sprite.h"
#include "Components/SpriteText.h"
#include "Components/Transform.h"

namespace Engine {

namespace {
std::vector<std::shared_ptr<Component>> BuildPrototypes() {
    // Lookup order of the registry. The script classes join after the engine components in this order:
    // PlayerLogic, Brick, ConveyorLogic, SecurityCamera, SecuritySwitch, FurnaceLogic, Door, TextLogic,
    // VentLogic, Radio, RadioText, SantaUI, SantaUIText, LevelTimer, CameraLogic, VurorazUI, VurorazUIText,
    // PrisonLogic, Arrow, Snowflake, Evidence, EvidenceUI, NaviButton, NaviBanner, LockerLogic,
    // EndGameLogic, SantaPosterLogic, PauseScript, DeveloperScript, CutsceneScript, AudioScript,
    // VurorazVent, StageAvatar, PatrolAI, GameText, ModularSwitch, CheckPoint, Tutorial, SuspicionBar,
    // ConditionalDoor, BlackScreen, Background, AllUIScript, DecoLogic, Sabotage, FireLogic,
    // AreaAudioCues, LevelEventManager, NPCLogic, AdvancedSabotage, Payload, IntroScript,
    // CheckpointFeedback, LevelSelectionPlayer, LevelSelectionCard.
    return {
        std::make_shared<BoxCollision>(nullptr),
        std::make_shared<RigidBody>(nullptr),
        std::make_shared<Sprite>(nullptr),
        std::make_shared<Transform>(nullptr),
        std::make_shared<SpriteText>(nullptr),
        std::make_shared<ParticleEmitter>(nullptr),
        std::make_shared<Particle>(nullptr),
    };
}
}  // namespace

std::vector<std::shared_ptr<Component>>& ComponentPrototypes() {
    static std::vector<std::shared_ptr<Component>> prototypes = BuildPrototypes();
    return prototypes;
}

// Built before the program entry, as the registry always is.
std::vector<std::shared_ptr<Component>>& gComponentPrototypes = ComponentPrototypes();

ComponentTypeId TypeIdFromName(const std::string& typeName) {
    for (const auto& p : ComponentPrototypes())
        if (p->GetTypeName() == typeName) return p->GetTypeId();
    return 2;
}

std::shared_ptr<Component> CreateComponent(ComponentTypeId typeId, GameObject* owner) {
    for (const auto& p : ComponentPrototypes())
        if (p->GetTypeId() == typeId) return p->Create(owner);
    return nullptr;
}

}  // namespace Engine
