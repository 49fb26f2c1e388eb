#pragma once

#include <string>

namespace devserver {

// A generated profile picture for demo data, as PNG bytes: a plain head-and-shoulders figure on a coloured ground,
// the colour chosen by variant. No face is drawn.
std::string demoAvatarPng(int variant);

} // namespace devserver
