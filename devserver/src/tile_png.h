#pragma once

#include <string>

namespace devserver {

// A plain 256x256 map tile as PNG bytes; the shade alternates with x and y and "z/x/y" is written in its corner, so
// that panning and placement are visible.
std::string tilePng(int z, int x, int y);

} // namespace devserver
