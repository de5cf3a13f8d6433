#pragma once
// What a sprite file says beyond the sprite's name and native size: the picture behind it (a texture file
// under the content root, or a flat swatch colour when there is none) and its pivot.
//
// Content form ("Sprites/Coin.json"; the name defaults to the file name, the pivot to the centre):
//   {"name": "Coin", "size": [64, 64], "pivot": [0.5, 0.5], "texture": "Textures/coin.png"}
//   {"name": "Town", "size": [128, 128], "color": "#E0A040FF"}

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

struct SpriteAsset {
    std::string path;     // content path of the sprite file ("Sprites/Coin")
    std::string texture;  // content path of the picture, with its extension; empty for a swatch
    Vector2 pivot{0.5f, 0.5f};
    Color swatch = Color::White();  // the flat colour drawn when there is no texture
};

}  // namespace platform
