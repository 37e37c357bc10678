// Pictures the world makes itself. The desktop host has no photo picker, so every new
// account is given a broadcaster picture of the world's own, without which the create
// pages refuse to open a table.
#pragma once

#include <cstdint>
#include <string>

namespace world {

// A JPEG of width x height: two colours from the seed in a diagonal blend; empty when the
// encoder fails.
std::string drawPicture(uint64_t seed, int width = 240, int height = 135);

// The file part of a multipart/form-data body with the boundary of its content type; false
// when the body is not one.
bool multipartFile(const std::string& contentType, const std::string& body, std::string& file);

} // namespace world
