#pragma once

#include <memory>

namespace brisko {

class Texture;

// Pictures for buttons that show a sign rather than a word, drawn once
// when asked for: white signs on a dark disc, to be tinted by the image.
struct Icons {
  // Two upright bars.
  [[nodiscard]] static std::shared_ptr<Texture> Pause();
};

}  // namespace brisko
