#pragma once

namespace Engine {
namespace Platform {

// The Windows virtual-key code of an SDL scancode (letters follow the keyboard layout); 0 when none.
int VirtualKeyFromScancode(int scancode);

}  // namespace Platform
}  // namespace Engine
