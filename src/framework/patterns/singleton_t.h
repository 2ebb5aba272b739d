#pragma once
// Look-up singleton for scene components: it never creates an instance, it finds
// the first active T in the loaded scenes and remembers it until it is destroyed.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

template <class T>
class SingletonT : public Component {
 public:
  // The cached instance, searched for again when absent; nullptr when no loaded
  // scene holds an active T.
  static T* Instance() {
    if (!instance_) instance_ = Ref<T>(FindObjectOfType<T>());
    return instance_.get();
  }
  static void SetInstance(T* value) { instance_ = Ref<T>(value); }
  // True when nothing is cached (or the cached one was destroyed). Never searches.
  static bool IsNull() { return !instance_; }

 protected:
  SingletonT() = default;
  SingletonT(const SingletonT&) = default;

 private:
  static inline Ref<T> instance_;
};

}  // namespace cw
