// Finds the contacts of a step, and only then tells of them, so that a callback may change
// anything.
#pragma once

namespace moonleaf {

class Collider;
struct RaycastHit;

class Contacts {
 public:
  // A body's collider has run into something that it did not touch before.
  static void NoteCollision(Collider& moving, const RaycastHit& hit);
  static void Report();

 private:
  static void FindTriggerPairs(int layer, int otherLayer);
  static void ConsiderPair(Collider& a, Collider& b);
};

}  // namespace moonleaf
