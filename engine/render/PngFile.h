#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brisko {

// Writes RGBA8 pixels (rows from the bottom up, as the screen reads them) to
// a PNG file. The file appears whole or not at all: it is written beside its
// final name and renamed into place. On failure returns false and says why.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgbaBottomUp,
              std::string* error = nullptr);

// Reads a PNG file as RGBA8 pixels, rows from the bottom up (the same order
// WritePng takes). On failure returns false and says why.
bool ReadPng(const std::filesystem::path& path, int* width, int* height, std::vector<std::uint8_t>* rgbaBottomUp,
             std::string* error = nullptr);

}  // namespace brisko
