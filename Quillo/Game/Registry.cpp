// The game's classes and levels, in lookup order, and its answers to the engine's hooks.
#include "Core/GameHooks.h"
#include "Game/Level/DevLevels.h"
#include "Game/Level/EditorLevels.h"
#include "Game/Level/GameLevels.h"
#include "Game/Level/MenuLevels.h"
#include "Game/Level/SecondEditorLevel.h"
#include "Game/Level/StoryLevels.h"
#include "Game/Level/TestLevels.h"
#include "Game/Logic/AdvancedSabotage/AdvancedSabotage.h"
#include "Game/Logic/AllUIScript/AllUIScript.h"
#include "Game/Logic/AreaAudioCues/AreaAudioCues.h"
#include "Game/Logic/Arrow/Arrow.h"
#include "Game/Logic/AudioScript/AudioScript.h"
#include "Game/Logic/Background/Background.h"
#include "Game/Logic/BlackScreen/BlackScreen.h"
#include "Game/Logic/Brick/Brick.h"
#include "Game/Logic/CameraLogic/CameraLogic.h"
#include "Game/Logic/CheckPoint/CheckPoint.h"
#include "Game/Logic/CheckpointFeedback/CheckpointFeedback.h"
#include "Game/Logic/ConditionalDoor/ConditionalDoor.h"
#include "Game/Logic/ConveyorLogic/ConveyorLogic.h"
#include "Game/Logic/CutsceneScript/CutsceneScript.h"
#include "Game/Logic/DecoLogic/DecoLogic.h"
#include "Game/Logic/DeveloperScript/DeveloperScript.h"
#include "Game/Logic/Door/Door.h"
#include "Game/Logic/EndGameLogic/EndGameLogic.h"
#include "Game/Logic/Evidence/Evidence.h"
#include "Game/Logic/EvidenceUI/EvidenceUI.h"
#include "Game/Logic/FireLogic/FireLogic.h"
#include "Game/Logic/FurnaceLogic/FurnaceLogic.h"
#include "Game/Logic/GameText/GameText.h"
#include "Game/Logic/IntroScript/IntroScript.h"
#include "Game/Logic/LevelEventManager/LevelEventManager.h"
#include "Game/Logic/LevelSelectionCard/LevelSelectionCard.h"
#include "Game/Logic/LevelSelectionPlayer/LevelSelectionPlayer.h"
#include "Game/Logic/LevelTimer/LevelTimer.h"
#include "Game/Logic/LockerLogic/LockerLogic.h"
#include "Game/Logic/ModularSwitch/ModularSwitch.h"
#include "Game/Logic/NPCLogic/NPCLogic.h"
#include "Game/Logic/NaviBanner/NaviBanner.h"
#include "Game/Logic/NaviButton/NaviButton.h"
#include "Game/Logic/PatrolAI/PatrolAI.h"
#include "Game/Logic/PauseScript/PauseScript.h"
#include "Game/Logic/Payload/Payload.h"
#include "Game/Logic/PlayerLogic/PlayerLogic.h"
#include "Game/Logic/PrisonLogic/PrisonLogic.h"
#include "Game/Logic/Radio/Radio.h"
#include "Game/Logic/RadioText/RadioText.h"
#include "Game/Logic/Sabotage/Sabotage.h"
#include "Game/Logic/SantaPosterLogic/SantaPosterLogic.h"
#include "Game/Logic/SantaUI/SantaUI.h"
#include "Game/Logic/SantaUIText/SantaUIText.h"
#include "Game/Logic/SecurityCamera/SecurityCamera.h"
#include "Game/Logic/SecuritySwitch/SecuritySwitch.h"
#include "Game/Logic/Snowflake/Snowflake.h"
#include "Game/Logic/StageAvatar/StageAvatar.h"
#include "Game/Logic/SuspicionBar/SuspicionBar.h"
#include "Game/Logic/TextLogic/TextLogic.h"
#include "Game/Logic/Tutorial/Tutorial.h"
#include "Game/Logic/VentLogic/VentLogic.h"
#include "Game/Logic/VurorazUI/VurorazUI.h"
#include "Game/Logic/VurorazUIText/VurorazUIText.h"
#include "Game/Logic/VurorazVent/VurorazVent.h"
#include "Game/Shared/LevelEvidence.h"
#include "Game/Shared/RunState.h"
#include "Game/Shared/StageProgress.h"

namespace Engine {
namespace GameHooks {

// Appends one prototype of each script class listed below and leaves the entries already in the
// list alone. Each is built with a null owner, so these constructors must manage without a game
// object and leave work that needs one to Initialize, as VurorazUI does. To add a class, include
// its header, push it here and name it at the same place in the list below.
void AppendComponentPrototypes(std::vector<std::shared_ptr<Component>>& prototypes) {
    // Script classes join after the engine components in this order:
    // PlayerLogic, Brick, ConveyorLogic, SecurityCamera, SecuritySwitch, FurnaceLogic, Door, TextLogic,
    // VentLogic, Radio, RadioText, SantaUI, SantaUIText, LevelTimer, CameraLogic, VurorazUI, VurorazUIText,
    // PrisonLogic, Arrow, Snowflake, Evidence, EvidenceUI, NaviButton, NaviBanner, LockerLogic,
    // EndGameLogic, SantaPosterLogic, PauseScript, DeveloperScript, CutsceneScript, AudioScript,
    // VurorazVent, StageAvatar, PatrolAI, GameText, ModularSwitch, CheckPoint, Tutorial, SuspicionBar,
    // ConditionalDoor, BlackScreen, Background, AllUIScript, DecoLogic, Sabotage, FireLogic,
    // AreaAudioCues, LevelEventManager, NPCLogic, AdvancedSabotage, Payload, IntroScript,
    // CheckpointFeedback, LevelSelectionPlayer, LevelSelectionCard.
    prototypes.push_back(std::make_shared<PlayerLogic>(nullptr));
    // The pushes must keep step with the list above, because the order is part of what this
    // function delivers and nothing checks one against the other.
    prototypes.push_back(std::make_shared<Brick>(nullptr));
    prototypes.push_back(std::make_shared<ConveyorLogic>(nullptr));
    prototypes.push_back(std::make_shared<SecurityCamera>(nullptr));
    prototypes.push_back(std::make_shared<SecuritySwitch>(nullptr));
    prototypes.push_back(std::make_shared<FurnaceLogic>(nullptr));
    prototypes.push_back(std::make_shared<Door>(nullptr));
    prototypes.push_back(std::make_shared<TextLogic>(nullptr));
    // VentLogic is ninth here, although its QUILLO_COMPONENT number is 19. The numbers do not
    // follow the push order, so neither can be worked out from the other.
    prototypes.push_back(std::make_shared<VentLogic>(nullptr));
    prototypes.push_back(std::make_shared<Radio>(nullptr));
    prototypes.push_back(std::make_shared<RadioText>(nullptr));
    prototypes.push_back(std::make_shared<SantaUI>(nullptr));
    prototypes.push_back(std::make_shared<SantaUIText>(nullptr));
    prototypes.push_back(std::make_shared<LevelTimer>(nullptr));
    prototypes.push_back(std::make_shared<CameraLogic>(nullptr));
    // The constructor makes its five RegisterProperty calls for the prototype too, from lvl2Check
    // to tutorialMode, without Initialize having run.
    prototypes.push_back(std::make_shared<VurorazUI>(nullptr));
    // Starts with say false and lineIndex 0. Its constructor registers no properties, unlike that
    // of VurorazUI.
    prototypes.push_back(std::make_shared<VurorazUIText>(nullptr));
    prototypes.push_back(std::make_shared<PrisonLogic>(nullptr));
    prototypes.push_back(std::make_shared<Arrow>(nullptr));
    prototypes.push_back(std::make_shared<Snowflake>(nullptr));
    // HandInEvidence relies on this type and the next: the carried item must have an Evidence,
    // while an EvidenceUI on the icon is used only if it is there.
    prototypes.push_back(std::make_shared<Evidence>(nullptr));
    prototypes.push_back(std::make_shared<EvidenceUI>(nullptr));
    prototypes.push_back(std::make_shared<NaviButton>(nullptr));
    prototypes.push_back(std::make_shared<NaviBanner>(nullptr));
    prototypes.push_back(std::make_shared<LockerLogic>(nullptr));
    // FindEndGame searches the level's objects for this type before it tries any object name, so a
    // level's end script is normally found whatever its object is called.
    prototypes.push_back(std::make_shared<EndGameLogic>(nullptr));
    prototypes.push_back(std::make_shared<SantaPosterLogic>(nullptr));
    prototypes.push_back(std::make_shared<PauseScript>(nullptr));
    prototypes.push_back(std::make_shared<DeveloperScript>(nullptr));
    prototypes.push_back(std::make_shared<CutsceneScript>(nullptr));
    prototypes.push_back(std::make_shared<AudioScript>(nullptr));
    // VurorazVent is 32nd here and numbered 65. At run time it depends on an EndGameLogic in the
    // same level; without one its Update returns at once.
    prototypes.push_back(std::make_shared<VurorazVent>(nullptr));
    prototypes.push_back(std::make_shared<StageAvatar>(nullptr));
    prototypes.push_back(std::make_shared<PatrolAI>(nullptr));
    prototypes.push_back(std::make_shared<GameText>(nullptr));
    prototypes.push_back(std::make_shared<ModularSwitch>(nullptr));
    prototypes.push_back(std::make_shared<CheckPoint>(nullptr));
    // A new Tutorial starts with visible false and its frame timer at 0.
    prototypes.push_back(std::make_shared<Tutorial>(nullptr));
    prototypes.push_back(std::make_shared<SuspicionBar>(nullptr));
    prototypes.push_back(std::make_shared<ConditionalDoor>(nullptr));
    prototypes.push_back(std::make_shared<BlackScreen>(nullptr));
    prototypes.push_back(std::make_shared<Background>(nullptr));
    prototypes.push_back(std::make_shared<AllUIScript>(nullptr));
    prototypes.push_back(std::make_shared<DecoLogic>(nullptr));
    prototypes.push_back(std::make_shared<Sabotage>(nullptr));
    prototypes.push_back(std::make_shared<FireLogic>(nullptr));
    prototypes.push_back(std::make_shared<AreaAudioCues>(nullptr));
    prototypes.push_back(std::make_shared<LevelEventManager>(nullptr));
    prototypes.push_back(std::make_shared<NPCLogic>(nullptr));
    prototypes.push_back(std::make_shared<AdvancedSabotage>(nullptr));
    prototypes.push_back(std::make_shared<Payload>(nullptr));
    prototypes.push_back(std::make_shared<IntroScript>(nullptr));
    prototypes.push_back(std::make_shared<CheckpointFeedback>(nullptr));
    prototypes.push_back(std::make_shared<LevelSelectionPlayer>(nullptr));
    // Last of 55 classes. One added after it leaves all earlier places as they are, while one put
    // in the middle moves every class behind it.
    prototypes.push_back(std::make_shared<LevelSelectionCard>(nullptr));
}

// Appends one default-built object of each level class and keeps what the list already holds. The
// list shares ownership, so a level lives at least as long as its entry. The comment below and the
// pushes have to be changed together.
void AppendLevels(std::vector<std::shared_ptr<Level>>& levels) {
    // Lookup order: LevelMenu, LevelOne, LevelTwo, LevelThree, LevelFour, LevelSelection,
    // LevelCutScene1, LevelCutScene2, LevelCutScene7, LevelCutSceneGood, LevelCutSceneBetter,
    // LevelCredit, LevelLogo, Editor, EditorTest, GameOver, LevelSettings, EmptyLevel, StressLevel,
    // Test, Tavrel, VeskTest, TestPlayer, Developer, ZQ.
    levels.push_back(std::make_shared<LevelMenu>());
    // HasEvidenceProgressFile accepts just the ids One to Four, so a further game level that
    // should keep its optional evidence has to be added there as well as here.
    levels.push_back(std::make_shared<LevelOne>());
    levels.push_back(std::make_shared<LevelTwo>());
    levels.push_back(std::make_shared<LevelThree>());
    levels.push_back(std::make_shared<LevelFour>());
    levels.push_back(std::make_shared<LevelSelection>());
    // The number in a cutscene's class name is not its place in the list: LevelCutScene7 is the
    // ninth entry, straight after LevelCutScene2.
    levels.push_back(std::make_shared<LevelCutScene1>());
    levels.push_back(std::make_shared<LevelCutScene2>());
    levels.push_back(std::make_shared<LevelCutScene7>());
    levels.push_back(std::make_shared<LevelCutSceneGood>());
    levels.push_back(std::make_shared<LevelCutSceneBetter>());
    levels.push_back(std::make_shared<LevelCredit>());
    levels.push_back(std::make_shared<LevelLogo>());
    // This class fills the place listed above as Editor, the fourteenth.
    levels.push_back(std::make_shared<SecondEditorLevel>());
    levels.push_back(std::make_shared<EditorTest>());
    levels.push_back(std::make_shared<GameOver>());
    levels.push_back(std::make_shared<LevelSettings>());
    // The levels from here on are pushed under no build condition, so they are in the list in
    // every build that includes this function.
    levels.push_back(std::make_shared<EmptyLevel>());
    levels.push_back(std::make_shared<StressLevel>());
    levels.push_back(std::make_shared<Test>());
    levels.push_back(std::make_shared<Tavrel>());
    levels.push_back(std::make_shared<VeskTest>());
    levels.push_back(std::make_shared<TestPlayer>());
    levels.push_back(std::make_shared<Developer>());
    // The list ends at 25 levels. One pushed after this keeps every earlier place in the lookup
    // order.
    levels.push_back(std::make_shared<ZQ>());
}

// Only the first call is given the level's id. The second takes no argument and works from the
// state standing when the hook is called, so the hook should be called before that state is
// replaced by the next level's.
void OnLevelSkipped(LevelId level) {
    OpenNextStageCard(level);
    WriteLevelOptionalEvidence();
}

// Forwards to ResetGameRunState, so anything more that a new run must clear belongs there and not
// in this hook.
void ResetRunState() { ResetGameRunState(); }

}  // namespace GameHooks
}  // namespace Engine
