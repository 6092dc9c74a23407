/*
 * Moves bottom-up RGBA8 buffers to and from PNG files through libpng. WritePng drives the
 * row-level API, where errors come back by longjmp, and gives the file its final name only once
 * the flush to disk has succeeded. ReadPng uses the simplified png_image API, which reports errors
 * by return value, and sets its outputs only after a full decode. Both report failure through
 * Fail.
 */
#include "engine/render/PngFile.h"

#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <png.h>
#include <unistd.h>

namespace brisko {

namespace {

// Returns false so that callers can fail in one statement; a null `error` drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// unique_ptr skips its deleter for a null pointer, so a failed fopen does not reach fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgbaBottomUp,
              std::string* error) {
  if (width <= 0 || height <= 0 || !rgbaBottomUp) return Fail(error, "empty picture");
  // Appending keeps the folder: `a.png` goes through `a.png.part`, and the rename stays within one
  // directory.
  std::filesystem::path temp = path;
  temp += ".part";
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temp.c_str(), "wb"));
  if (!file) return Fail(error, "cannot create " + temp.string());

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return Fail(error, "out of memory");
  }
  std::vector<png_const_bytep> rows(static_cast<size_t>(height));
  const size_t stride = static_cast<size_t>(width) * 4;
  // With a height of 3, row 0 points at byte offset stride * 2, the last row of the buffer.
  for (int y = 0; y < height; ++y) {
    // PNG rows run from the top.
    rows[static_cast<size_t>(y)] = rgbaBottomUp + stride * static_cast<size_t>(height - 1 - y);
  }
  // libpng reports errors by longjmp; nothing above owns resources that
  // need destructors between here and the end of the write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    file.reset();
    std::filesystem::remove(temp);
    return Fail(error, "cannot write " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);

  // fflush hands stdio's buffer to the system and fsync pushes it to disk; renaming earlier could
  // leave the final name on incomplete data after a crash.
  const bool flushed = std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
  file.reset();
  std::error_code ec;
  if (flushed) std::filesystem::rename(temp, path, ec);
  if (!flushed || ec) {
    std::filesystem::remove(temp, ec);
    return Fail(error, "cannot write " + path.string());
  }
  return true;
}

bool ReadPng(const std::filesystem::path& path, int* width, int* height, std::vector<std::uint8_t>* rgbaBottomUp,
             std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return Fail(error, "cannot read " + path.string() + ": " + image.message);
  }
  // Set after the begin call, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which computes from it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A negative stride makes libpng store the top row last: bottom-up rows.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    return Fail(error, "cannot read " + path.string() + ": " + message);
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  *rgbaBottomUp = std::move(pixels);
  return true;
}

}  // namespace brisko
