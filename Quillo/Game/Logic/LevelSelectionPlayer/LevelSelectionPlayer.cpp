/*
 * Runs the selection map as a small state machine whose state, current card and target card live
 * in globals, so they outlast this component. After a completed level the order is Close, Open,
 * Walk, then Choose; otherwise it starts in Choose, which leads to Walk or Fade. Initialize must
 * find all four cards before anything else runs, because Close and Open use their transforms
 * unchecked. Motion advances by fixed amounts per update, not by measured time.
 */
#include "Game/Logic/LevelSelectionPlayer/LevelSelectionPlayer.h"

#include "Game/Logic/LevelSelectionCard/LevelSelectionCard.h"
#include "Game/Shared/LevelIds.h"
#include "Game/Shared/ObjectParts.h"
#include "Game/Shared/StageProgress.h"

namespace Engine {

namespace {

const char* const kCardNames[LevelSelectionPlayer::kCards] = {"StageOne", "StageTwo", "StageThree", "StageFour"};
constexpr float kFrame = 1.0f / 60.0f;
// Applied once per update, so a card 300 wide narrows to nothing in about 20 updates.
constexpr float kCardStep = 15.000001f;   // the card narrows and widens by this much a frame
constexpr float kWalkDelay = 0.1f;
constexpr float kGlowWider = 150.0f, kGlowTaller = 250.0f;
constexpr float kDustLeft = 3.14159f;     // the dust flies behind a walker going right
constexpr int kLeftCode = 10, kRightCode = 11, kEnterCode = 0;

ParticleEmitter* EmitterOf(GameObject* object) { return object ? object->GetComponent<ParticleEmitter>() : nullptr; }

void Warm(GameObject* object, bool on) {
    if (ParticleEmitter* emitter = EmitterOf(object)) emitter->warmedUp = on;
}

// Card numbers from the globals pass through here before they index an array, so -1 becomes 0 and
// 4 becomes 3.
int ClampCard(int card) { return card < 0 ? 0 : card >= LevelSelectionPlayer::kCards ? LevelSelectionPlayer::kCards - 1 : card; }

bool Held(int key, int otherKey, int code) {
    return KeyDown(key) || KeyDown(otherKey) || ControllerInput(0, code) || ControllerInput(1, code);
}

}  // namespace

// The first and last cards enter a cutscene id rather than a level id.
LevelId LevelSelectionPlayer::CardLevel(int card) {
    static const LevelId levels[kCards] = {LevelIds::Cutscene1, LevelIds::Two, LevelIds::Three, LevelIds::Cutscene7};
    return levels[ClampCard(card)];
}

// Counts the open flags instead of searching for the last one, so it relies on levels opening in
// order without gaps: true, true, false, false gives 2 - 1 = card 1. With nothing open, the -1 is
// clamped to card 0.
int LevelSelectionPlayer::NewestCard() {
    int open = 0;
    for (bool unlocked : gLevelUnlocked) open += unlocked ? 1 : 0;
    return ClampCard(open - 1);
}

bool LevelSelectionPlayer::Initialize() {
    // Cleared first, so that a failed return below leaves Update idle instead of running on
    // missing cards.
    ready = false;
    sprite = owner ? owner->GetComponent<Sprite>() : nullptr;
    gStageSelectState = gLevelJustCompleted ? kClosing : kChoosing;
    walkStep = 0.1f;
    // Target and current card start equal, so no walk is pending from an earlier visit.
    gStageTargetCard = gStageCardIndex;

    // All four cards are checked in a local array before any member is filled, so stageObjects
    // holds either the full set or what it held before.
    GameObject* cards[kCards] = {};
    for (int i = 0; i < kCards; ++i) {
        cards[i] = FindObject(kCardNames[i]);
        if (!TransformOf(cards[i]) || !SpriteOf(cards[i])) return false;
    }
    for (int i = 0; i < kCards; ++i) {
        stageObjects[i] = cards[i];
        cardPositions[i] = TransformOf(cards[i])->translation.x;
        // The full width is kept here because Close shrinks the card's scale and Open needs the
        // value to stop at.
        cardWidths[i] = TransformOf(cards[i])->scale.x;
    }

    blackFading = FindObject("BlackFading");
    SizeToView();

    const int card = ClampCard(gStageCardIndex);
    if (Transform* transform = TransformOf(owner)) transform->translation.x = cardPositions[card];

    leftWalk = LoadAtlasAnimation(leftWalkingFile, owner);
    rightWalk = LoadAtlasAnimation(rightWalkingFile, owner);

    for (int i = 0; i < kCards; ++i) {
        LevelSelectionCard* art = stageObjects[i]->GetComponent<LevelSelectionCard>();
        if (!art) continue;
        const bool nextOpen = i + 1 < kCards && gLevelUnlocked[i + 1];
        // After a completion the newest open card still shows its closed art, so that Close and
        // Open can reveal it. With cards 0 to 2 open, card 1 shows open because card 2 is, while
        // card 2 shows closed; on an ordinary visit card 2 shows open as well.
        const bool showOpen = i == 0 || (gLevelUnlocked[i] && (nextOpen || !gLevelJustCompleted));
        // The animation built second is the one the card shows.
        if (showOpen) {
            art->closedFrames = LoadAtlasAnimation(art->closedString, stageObjects[i]);
            art->openedFrames = LoadAtlasAnimation(art->openedString, stageObjects[i]);
        } else {
            art->openedFrames = LoadAtlasAnimation(art->openedString, stageObjects[i]);
            art->closedFrames = LoadAtlasAnimation(art->closedString, stageObjects[i]);
        }
    }

    Warm(owner, false);

    glow = FindObject("YellowGlowing");
    if (Transform* place = TransformOf(glow)) {
        place->scale.x = cardWidths[0] + kGlowWider;
        place->scale.y = TransformOf(stageObjects[0])->scale.y + kGlowTaller;
        // Hidden until Choose finds the walker on an open card.
        if (Sprite* glowSprite = SpriteOf(glow)) glowSprite->enabled = false;
    }

    cardEmitter = FindObject("CardEmitter");
    Warm(cardEmitter, false);

    // A button still held from the level before counts only after it has been let go.
    for (int pad = 0; pad < 2; ++pad) enterPress[pad].Arm(pad, kEnterCode);
    ready = true;
    return true;
}

void LevelSelectionPlayer::SizeToView() {
    int width = 0, height = 0;
    WindowSize(width, height);
    const float zoom = Zoom();
    for (GameObject* object : {blackFading, FindObject("Background").get()}) {
        if (Transform* transform = TransformOf(object)) {
            // Zoom turns window pixels into world units: 1920 pixels at zoom 2 need a width of
            // 3840.
            transform->scale.x = static_cast<float>(width) * zoom;
            transform->scale.y = static_cast<float>(height) * zoom;
        }
    }
}

bool LevelSelectionPlayer::Update() {
    // Without its cards the map has nothing to walk between.
    if (!ready) return true;
    // The enter inputs are read every frame, walking or not, so that a press is always a change from
    // the frame before (a key let go during a walk is not taken for one still held).
    const bool keyEnter = KeyPressed('E') | KeyPressed('M');
    // The single | evaluates both sides, so the second pad's press state is updated even when the
    // first pad has already reported a press. With || it would fall behind.
    const bool padEnter = enterPress[0].Pressed(0, kEnterCode) | enterPress[1].Pressed(1, kEnterCode);
    switch (gStageSelectState) {
        case kChoosing: return Choose(keyEnter || padEnter);
        case kClosing: Close(); return true;
        case kOpening: Open(); return true;
        case kFading: Fade(); return true;
        case kWalking: return Walk();
        default: return true;
    }
}

bool LevelSelectionPlayer::Choose(bool enter) {
    const int card = ClampCard(gStageCardIndex);

    if (Transform* place = TransformOf(glow)) {
        place->translation.x = cardPositions[card];
        glowTimer += kFrame;
        // The glow changes by one unit per update and reverses after a second, so it swings by
        // about 60 units, shrinking first because glowGrowing starts at 0.
        const float change = glowGrowing ? 1.0f : -1.0f;
        place->scale.x += change;
        place->scale.y += change;
        if (glowTimer >= 1.0f) {
            glowGrowing = glowGrowing ? 0 : 1;
            glowTimer = 0.0f;
        }
    }
    // A locked card needs no switching off here, since Walk has already hidden the glow on the way
    // to it.
    if (glow && gLevelUnlocked[card])
        if (Sprite* glowSprite = SpriteOf(glow)) glowSprite->enabled = true;

    if (cardEmitter) {
        Warm(cardEmitter, true);
        if (Transform* place = TransformOf(cardEmitter)) place->translation.x = cardPositions[card];
    }
    Warm(owner, false);

    Transform* transform = TransformOf(owner);
    if (!transform) return false;

    if (card >= 1 && Held('A', Vk::Left, kLeftCode)) {
        float now = 0.0f;
        PlayAnimationForward(owner, now, kWalkDelay, leftWalk);
        walkTimer = 0.0f;
        gStageSelectState = kWalking;
        gStageTargetCard = card - 1;
        transform->translation.x = cardPositions[card];
    }
    // Tested after left, so with both directions held on card 1 the target ends up as card 2.
    if (card <= 2 && Held('D', Vk::Right, kRightCode)) {
        float now = 0.0f;
        PlayAnimationForward(owner, now, kWalkDelay, rightWalk);
        walkTimer = 0.0f;
        gStageSelectState = kWalking;
        gStageTargetCard = card + 1;
        transform->translation.x = cardPositions[card];
    }
    // Tested last, so entering overrides a walk begun in this same update. Fade reads
    // gStageCardIndex, which Walk changes only on arrival, so the level of the card being stood on
    // is the one that starts.
    if (gLevelUnlocked[card] && enter) {
        gStageSelectState = kFading;
        if (Sprite* fade = SpriteOf(blackFading)) {
            fade->transparency = 0.0f;
            fade->enabled = true;
        }
        walkTimer = 0.0f;
    }
    return true;
}

void LevelSelectionPlayer::Close() {
    const int newest = NewestCard();
    GameObject* card = stageObjects[newest];
    Transform* transform = TransformOf(card);
    // The card narrows to zero width before the art is swapped, so the change of picture isn't
    // seen.
    transform->scale.x -= kCardStep;
    if (transform->scale.x > 0.0f) return;
    gStageSelectState = kOpening;
    LevelSelectionCard* art = card->GetComponent<LevelSelectionCard>();
    Sprite* cardSprite = SpriteOf(card);
    if (art && cardSprite && !art->openedFrames.frames.empty()) cardSprite->frameOffset = art->openedFrames.frames[0];
}

void LevelSelectionPlayer::Open() {
    const int newest = NewestCard();
    Transform* transform = TransformOf(stageObjects[newest]);
    transform->scale.x += kCardStep;
    if (transform->scale.x < cardWidths[newest]) return;
    // The last step may overshoot, so the recorded width is restored exactly.
    transform->scale.x = cardWidths[newest];
    gStageSelectState = kWalking;
    // The walker then goes to the new card without input; if it already stands there, Walk arrives
    // at once.
    gStageTargetCard = newest;
}

void LevelSelectionPlayer::Fade() {
    Sprite* fade = SpriteOf(blackFading);
    // Without a fade picture the level starts at once rather than never.
    if (fade) {
        // Transparency acts as opacity here, rising from 0 to 1 in about 60 updates. It is tested
        // again after the increase, so the level is requested in the update that reaches 1.
        if (fade->transparency < 1.0f) fade->transparency += kFrame;
        if (fade->transparency < 1.0f) return;
    }
    SetNextLevel(CardLevel(gStageCardIndex));
}

bool LevelSelectionPlayer::Walk() {
    if (Sprite* glowSprite = SpriteOf(glow)) glowSprite->enabled = false;
    Warm(cardEmitter, false);
    Transform* transform = TransformOf(owner);
    ParticleEmitter* dust = EmitterOf(owner);
    // The walker needs its own particle emitter as well as a transform; without either, the walk
    // reports failure.
    if (!transform || !dust) return false;
    dust->warmedUp = true;

    const int target = ClampCard(gStageTargetCard);
    const int card = ClampCard(gStageCardIndex);
    // With walkStep at 0.1 this is 6 units per update, so cards 600 apart take 100 updates.
    const float step = walkStep * 60.0f;
    bool arrived = target == card;
    if (target > card) {
        dust->eulerAngle = kDustLeft;
        transform->translation.x += step;
        PlayAnimationForward(owner, walkTimer, kWalkDelay, rightWalk);
        arrived = transform->translation.x >= cardPositions[target];
    } else if (target < card) {
        dust->eulerAngle = 0.0f;
        transform->translation.x -= step;
        PlayAnimationForward(owner, walkTimer, kWalkDelay, leftWalk);
        arrived = transform->translation.x <= cardPositions[target];
    }
    if (!arrived) return true;
    // Steps rarely land exactly on a card. From 0 to 100 the walker reaches 102 after 17 steps and
    // is set back to 100.
    transform->translation.x = cardPositions[target];
    // Changed only on arrival: until then it names the starting card, which keeps the direction
    // test above stable.
    gStageCardIndex = target;
    gStageSelectState = kChoosing;
    dust->warmedUp = false;
    walkTimer = 0.0f;
    return true;
}

}  // namespace Engine
