/*
 * Turns glyph atlases into a string of bytes and back. Writing builds the whole file in memory,
 * saves it under a partial name and renames that to the target. Reading loads the whole file,
 * compares the magic and then takes the fields one by one through a cursor that refuses to pass
 * the end. Nothing in the data names a field, so both directions must keep the same order and the
 * same types.
 */
#include "engine/desktop/text/GlyphAtlasFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace brisko {

namespace {

constexpr char kMagic[8] = {'B', 'R', 'K', 'A', 'T', 'L', 'S', '1'};
// More than any font of the game could need: a corrupt count reads as an error, not a huge allocation.
constexpr std::uint32_t kMaxAtlases = 64;
constexpr std::int32_t kMaxSide = 8192;

// Values are copied as they lie in memory, so the byte order in the file is that of the machine
// writing it.
class Writer {
 public:
  template <typename T>
  void Put(T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
  }
  std::string out;
};

class Reader {
 public:
  explicit Reader(const std::string& in) : mIn(in) {}
  template <typename T>
  bool Get(T& value) {
    if (mIn.size() - mAt < sizeof(T)) return false;
    std::memcpy(&value, mIn.data() + mAt, sizeof(T));
    mAt += sizeof(T);
    return true;
  }
  bool Bytes(std::vector<std::uint8_t>& bytes, size_t count) {
    // mAt never passes the size, so this subtraction cannot wrap, and unlike a sum with `count` it
    // cannot overflow.
    if (mIn.size() - mAt < count) return false;
    bytes.assign(mIn.begin() + static_cast<std::ptrdiff_t>(mAt), mIn.begin() + static_cast<std::ptrdiff_t>(mAt + count));
    mAt += count;
    return true;
  }

 private:
  // Held by reference: the string must outlive the reader.
  const std::string& mIn;
  size_t mAt = 0;
};

// A glyph takes 1 + 6 * 4 + 4 = 29 bytes, present or not, and GetGlyph takes the six integers back
// by their position in this list.
void PutGlyph(Writer& w, const GlyphAtlas::Glyph& g) {
  w.Put<std::uint8_t>(g.present ? 1 : 0);
  for (int v : {g.x, g.y, g.width, g.height, g.bearingX, g.bearingY}) w.Put<std::int32_t>(v);
  w.Put<float>(g.advance);
}

// False means either that the data ran out or that a present glyph failed the bounds test, which
// is why the caller's message names both. An absent glyph may carry any numbers.
bool GetGlyph(Reader& r, GlyphAtlas::Glyph& g, int width, int height) {
  std::uint8_t present = 0;
  std::int32_t v[6];
  if (!r.Get(present)) return false;
  for (std::int32_t& x : v) {
    if (!r.Get(x)) return false;
  }
  if (!r.Get(g.advance)) return false;
  g.present = present != 0;
  g.x = v[0], g.y = v[1], g.width = v[2], g.height = v[3], g.bearingX = v[4], g.bearingY = v[5];
  // A glyph's bitmap lies inside the atlas, or the drawing would read past it.
  return !g.present ||
         (g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0 && g.x + g.width <= width && g.y + g.height <= height);
}

}  // namespace

bool WriteGlyphAtlases(const std::filesystem::path& path, const std::vector<GlyphAtlas>& atlases, std::string* error) {
  Writer w;
  w.out.append(kMagic, sizeof(kMagic));
  w.Put<std::uint32_t>(static_cast<std::uint32_t>(atlases.size()));
  for (const GlyphAtlas& a : atlases) {
    for (int v : {a.pixelSize, a.width, a.height}) w.Put<std::int32_t>(v);
    for (float v : {a.ascender, a.descender, a.lineHeight}) w.Put<float>(v);
    for (const GlyphAtlas::Glyph& g : a.glyphs) PutGlyph(w, g);
    // No length is stored. The reader expects width * height bytes here, so a coverage of another
    // size would shift each atlas after it.
    w.out.append(reinterpret_cast<const char*>(a.coverage.data()), a.coverage.size());
  }
  const std::filesystem::path partial = path.string() + ".partial";
  {
    // The inner scope closes the stream, and so flushes it, before the rename.
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(w.out.data(), static_cast<std::streamsize>(w.out.size()));
    if (!file) {
      if (error) *error = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code ec;
  // The target is touched only here, so a failed write above leaves an earlier file at `path` as
  // it was.
  std::filesystem::rename(partial, path, ec);
  if (ec && error) *error = "cannot rename " + partial.string() + ": " + ec.message();
  return !ec;
}

std::optional<std::vector<GlyphAtlas>> ReadGlyphAtlases(const std::filesystem::path& path, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::optional<std::vector<GlyphAtlas>> {
    if (error) *error = path.string() + ": " + why;
    return std::nullopt;
  };
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail("cannot be read");
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < sizeof(kMagic) || std::memcmp(in.data(), kMagic, sizeof(kMagic)) != 0) {
    return fail("not a glyph atlas file");
  }
  Reader r(in);
  std::vector<std::uint8_t> skipped;
  // Only moves the cursor past the magic, which was compared above.
  r.Bytes(skipped, sizeof(kMagic));
  std::uint32_t count = 0;
  if (!r.Get(count) || count > kMaxAtlases) return fail("bad atlas count");
  std::vector<GlyphAtlas> atlases(count);
  for (GlyphAtlas& a : atlases) {
    std::int32_t size = 0, width = 0, height = 0;
    if (!r.Get(size) || !r.Get(width) || !r.Get(height) || !r.Get(a.ascender) || !r.Get(a.descender) ||
        !r.Get(a.lineHeight)) {
      return fail("cut short");
    }
    // Checked before the coverage is sized: one atlas can ask for at most 8192 * 8192 = 67108864
    // bytes. A side of zero is allowed, a pixel size of zero is not.
    if (size <= 0 || width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return fail("bad atlas size");
    a.pixelSize = size, a.width = width, a.height = height;
    for (GlyphAtlas::Glyph& g : a.glyphs) {
      if (!GetGlyph(r, g, width, height)) return fail("a glyph lies outside its atlas, or the file is cut short");
    }
    if (!r.Bytes(a.coverage, static_cast<size_t>(width) * static_cast<size_t>(height))) return fail("cut short");
  }
  return atlases;
}

}  // namespace brisko
