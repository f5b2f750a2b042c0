// Controls files: the five key bindings of a player.
#include <cstdint>
#include <vector>

#include "Core/Component.h"
#include "FuzzSupport.h"
#include "Serialization/DataFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuilloFuzz::EnterSandbox();
    QuilloFuzz::WriteDataFile("Controls/Player1.xml", data, size);
    int32_t up = 87, down = 83, left = 65, right = 68, action = 69;
    // Each binding pairs a name with the address of a local int32_t, matching the integer property
    // type, so the locals must outlive the call. No result is checked: this target looks only for
    // crashes and sanitizer reports while the values are read.
    std::vector<Engine::Property> bindings{{"keyboardUp", Engine::kPropertyInt, &up},
                                           {"keyboardDown", Engine::kPropertyInt, &down},
                                           {"keyboardLeft", Engine::kPropertyInt, &left},
                                           {"keyboardRight", Engine::kPropertyInt, &right},
                                           {"keyboardAction", Engine::kPropertyInt, &action}};
    Engine::LoadControls(1, bindings);
    return 0;
}
