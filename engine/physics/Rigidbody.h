#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Makes its object a body: the solid volumes of its object meet other
// solid volumes with collision contacts (Component::OnCollisionEnter/Exit).
// The engine applies no forces; a body moves as the game moves it.
class Rigidbody : public Component {};

}  // namespace brisko
