// A contact sheet of the drawn set for a person to look at: every picture shrunk into a cell
// over a chequer (so translucency shows), its name and size under it, in manifest order.
#pragma once

#include "Pictures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct Thumb {
    std::string name;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // straight RGBA8, at most kThumbWidth × kThumbHeight
};

constexpr int kThumbWidth = 168;
constexpr int kThumbHeight = 120;

// The picture shrunk to fit a cell, each thumb pixel the average of the pixels it covers; a
// mark under half the cell enlarged by a whole factor up to four.
Thumb thumbOf(const std::string& name, const Picture& picture);

struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

Sheet contactSheet(const std::vector<Thumb>& thumbs, int columns = 12);

} // namespace pictures
