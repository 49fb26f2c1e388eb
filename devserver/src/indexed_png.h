#pragma once

#include <string>

namespace devserver {

// A PNG of 8-bit palette pixels: palette holds RGB triples, rows one filter byte (0) and width indices per row.
// The pixel data goes uncompressed (stored deflate blocks), which every decoder reads.
std::string indexedPng(int width, int height, const std::string &palette, const std::string &rows);

} // namespace devserver
