#pragma once

#include <string>

namespace devserver {

// A 256x256 map tile as PNG bytes: blocks between streets, wider avenues every few blocks and a few parks, laid out
// over the whole world so that neighbouring tiles and zoom levels meet; streets too fine for a far zoom are left out.
std::string tilePng(int z, int x, int y);

} // namespace devserver
