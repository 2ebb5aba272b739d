#pragma once
// Base of the self-creating manager singletons.
//
// `Instance()` never yields nothing: when no live instance exists it creates a
// new object named after T's class name and attaches a T to it. A second T that
// appears while one is alive destroys its own object at creation, before its
// initialisation hook could run. Managers put their set-up in
// `UseThisInsteadOfCreate`, never in a constructor.
//
// The instance is held weakly, so a destroyed manager (or one from a world that
// no longer exists) reads as absent and the next `Instance()` builds a fresh one.

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace cw::qel::patterns {

template <class T>
class SingletonMonoBase : public Component {
 public:
  // Makes the object a root object that survives scene loads (set before creation
  // closes, as an editor would).
  bool dontDestroyOnLoad = false;

  static T& Instance() {
    if (!instance_) {
      GameObject& object = GameObject::Create(std::string(T::kClassName));
      T& created = object.AddComponent<T>();
      // Inside an open construction the creation handler runs later; the
      // new component is the instance from now on all the same.
      if (!instance_) instance_ = Ref<T>(created);
    }
    return *instance_.get();
  }
  static void SetInstance(T* value) { instance_ = Ref<T>(value); }
  // True when no live instance exists. Never creates one (for teardown paths).
  static bool IsNull() { return !instance_; }

 protected:
  SingletonMonoBase() = default;
  SingletonMonoBase(const SingletonMonoBase&) = default;

  // The creation handler. Classes that override it must call this first and stop
  // when their component is no longer alive (it was a duplicate).
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.get() != self) {
      Destroy(&gameObject());
      return;
    }
    instance_ = Ref<T>(self);
    this->UseThisInsteadOfCreate();
    if (dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
  }

  // True when this component is the live instance.
  bool IsCurrentInstance() const { return instance_.get() == static_cast<const T*>(this); }

  // The initialisation hook of every manager; runs once, on the surviving instance.
  virtual void UseThisInsteadOfCreate() {}

 private:
  static inline Ref<T> instance_;
};

}  // namespace cw::qel::patterns
