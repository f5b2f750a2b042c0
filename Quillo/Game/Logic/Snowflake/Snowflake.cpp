/*
 * Scatters the flake over the view at start, then steers it by velocity and wraps it at the bottom
 * edge. The angle serves as both rotation and sway phase, and one random number per frame sets
 * both the fall speed and the column after a wrap.
 */
#include "Game/Logic/Snowflake/Snowflake.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kSway = 100.0f;
constexpr float kFall = -150.0f;

// The view's bottom-left corner without the zoom, and the window's size.
void ViewCorner(float& left, float& bottom, float& width, float& height) {
    int w = 0, h = 0;
    WindowSize(w, h);
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    const Vec2 centre = CameraCentre();
    left = centre.x - width * 0.5f;
    bottom = centre.y - height * 0.5f;
}

}  // namespace

bool Snowflake::Initialize() {
    body = owner ? owner->GetComponent<RigidBody>() : nullptr;
    transform = owner ? owner->GetComponent<Transform>() : nullptr;
    float left = 0.0f, bottom = 0.0f, width = 0.0f, height = 0.0f;
    ViewCorner(left, bottom, width, height);
    if (transform) {
        transform->translation.y = bottom + RandomPercent() * height;
        transform->translation.x = left + RandomPercent() * width;
    }
    // A random start angle keeps the flakes from swaying in step.
    angle = RandomPercent() * 100.0f;
    respawnOffset = static_cast<int32_t>(-width * 0.5f);
    return true;
}

bool Snowflake::Update() {
    const float r = RandomPercent();
    angle += static_cast<float>(FrameTime());
    if (transform) transform->rotation = angle;
    if (body) {
        // The angle grows by one per second, so a full swing takes about 6.3 seconds.
        body->velocity.x = std::cos(angle) * kSway;
        body->velocity.y = r * kFall;
    }
    if (!transform) return true;
    float left = 0.0f, bottom = 0.0f, width = 0.0f, height = 0.0f;
    ViewCorner(left, bottom, width, height);
    if (transform->translation.y <= bottom) {
        // Adding the height keeps the overshoot: with the bottom at -300 and height 600, a flake
        // at -302 goes to 298.
        transform->translation.y += height;
        transform->translation.x = width * r + static_cast<float>(respawnOffset);
    }
    return true;
}

}  // namespace Engine
