// PngFile through stb_image and stb_image_write (header-only, Debian's
// libstb-dev), for the browser build, which has no libpng.
#include <cstdio>
#include <system_error>

#include "engine/render/PngFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace brisko {

namespace {

// Returns false so that callers can fail in one statement; a null `error` drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgbaBottomUp,
              std::string* error) {
  // Checked before anything touches the disk, so an empty picture leaves an existing file as it
  // was.
  if (width <= 0 || height <= 0 || !rgbaBottomUp) return Fail(error, "empty picture");
  std::filesystem::path temp = path;
  temp += ".part";
  // Flipped: the last of the bottom-up rows is the picture's top.
  stbi_flip_vertically_on_write(1);
  // Four channels per pixel and width * 4 bytes per row, with no padding; stb returns 0 on
  // failure.
  if (stbi_write_png(temp.c_str(), width, height, 4, rgbaBottomUp, width * 4) == 0) {
    return Fail(error, "cannot write " + path.string());
  }
  std::error_code ec;
  // The error_code overload reports a failed rename through `ec` instead of throwing, so the
  // temporary file can be removed below.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Fail(error, "cannot write " + path.string());
  }
  return true;
}

bool ReadPng(const std::filesystem::path& path, int* width, int* height, std::vector<std::uint8_t>* rgbaBottomUp,
             std::string* error) {
  int w = 0, h = 0, channels = 0;
  // Makes stb put the picture's bottom row first, the order callers expect.
  stbi_set_flip_vertically_on_load(1);
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not used.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (pixels == nullptr) return Fail(error, "cannot read " + path.string() + ": " + stbi_failure_reason());
  // stb owns the decoded buffer, so the pixels are copied out before it is freed.
  rgbaBottomUp->assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  *width = w;
  *height = h;
  return true;
}

}  // namespace brisko
