// The base of a class that has one instance, made on first use. If its constructor is private,
// the class befriends this base.
#pragma once

namespace moonleaf {

template <class T>
class ZSingleton {
 public:
  static T& Instance() {
    // Never destroyed: what it holds may refer to other statics, which end in no useful order.
    static T& instance = *new T;
    return instance;
  }
};

}  // namespace moonleaf
