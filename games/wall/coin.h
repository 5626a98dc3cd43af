#pragma once

#include "platform/platform.h"

namespace tapyard::wall {

// A coin that spins on a block until the cube rolls into it.
class Brk_CoinController : public Component {
  void OnFrame() override { Owner().Rotate(Euler(0, 200 * FrameTime(), 0)); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tapyard::wall
