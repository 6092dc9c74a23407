#pragma once

namespace brisko {

// A scene started directly (from the command line, by the screenshot set or
// a benchmark) rather than reached from the menu first sees the game state
// the menu loads from the preference store when it is created: the bank,
// the ability levels (a coin is worth the multiplier's), the choices. The
// start-up and the menu load it themselves on their way.
void LoadStateForDirectStart(int scene);

}  // namespace brisko
