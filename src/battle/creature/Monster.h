// Any creature but the hero. At its start it sets itself up and wakes its AI, if it has one.
#pragma once

#include "battle/creature/Bio.h"

namespace moonleaf {

class Monster : public Bio {
 public:
  // The attributes of the creature that this one stands in for, as a frog does.
  std::shared_ptr<AttrTypeGroup> oldAttr;

 private:
  void OnStart() override;
};

}  // namespace moonleaf
