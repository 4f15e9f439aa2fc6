#pragma once
// A PNG of a few hundred kilobytes whose decoding takes every row of a huge size: one colour, one
// bit a pixel, which its compression squeezes a thousandfold. Plain C++ on zlib.

#include <cstdint>
#include <vector>

namespace zarle::testing {

std::vector<uint8_t> FlatPng(int width, int height);

} // namespace zarle::testing
