// Small shared tools: a price as text for the store list, and painting a sprite grey.
#pragma once

#include <string>

namespace engine {
class Sprite;
}

class Tools {
public:
    static Tools* ShareTools();

    // As the standard stream writes a float: 6 significant digits, no trailing zeros,
    // scientific from 1e6 up or below 1e-5 (6 → "6", 1234567 → "1.23457e+06").
    std::string getStringFromFloat(float value) const;
    // A new grey program ("gray.vsh", "gray.fsh") for the sprite; false when the shader
    // files cannot be read (the sprite keeps its program). Main thread.
    bool MakeSpriteGray(engine::Sprite* sprite) const;

private:
    Tools() = default;
};
