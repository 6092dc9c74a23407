#pragma once

#include "engine/task/Task.h"

namespace brisko {

class Behaviour;
class Component;

// The one rule for calls a press starts: while such a call runs, its scene's
// interface takes no press (the spinner is a modal, whatever shows it), and
// a handler that would start a call does nothing. A call the scene starts on
// its own (at its start, on a timer) holds nothing.

// Whether a call a press started is running in `handler`'s scene. A handler
// that changes anything before it starts its call asks this first.
[[nodiscard]] bool PressedCallRunning(const Component& handler);

// Starts `call` as `owner`'s task holding the scene's input until it ends
// (or dies with the scene); starts nothing, and returns an empty handle,
// while another call a press started runs in that scene.
TaskHandle StartPressedCall(Behaviour& owner, Task call);

}  // namespace brisko
