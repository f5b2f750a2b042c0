#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A command or notice for the engine (target 0) or for the systems with that id.
struct Message {
    uint8_t target = 0;
    std::string text;

    Message() = default;
    explicit Message(const std::string& text_) : target(0), text(text_) {}
    Message(uint8_t target_, const std::string& text_) : target(target_), text(text_) {}
    virtual ~Message() = default;
};

// "Mouse" and "MouseEvent" notices carry a position; "MouseEvent" also a button code.
struct MouseMessage : Message {
    float x = 0.0f;
    float y = 0.0f;
    uint16_t button = 0;
    MouseMessage(const std::string& text_, float x_, float y_, uint16_t button_ = 0)
        : Message(text_), x(x_), y(y_), button(button_) {}
};

// "File" notice with the first dropped path.
struct FileMessage : Message {
    std::string path;
    explicit FileMessage(const std::string& path_) : Message("File"), path(path_) {}
};

}  // namespace Engine
