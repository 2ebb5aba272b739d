#pragma once
// The base the framework's managers (and most of the game's) derive from.

#include "framework/patterns/singleton_mono_base.h"

namespace cw {

template <class T>
class Qel_Patterns_SingletonMono : public Qel_Patterns_SingletonMonoBase<T> {
 protected:
  Qel_Patterns_SingletonMono() = default;
  Qel_Patterns_SingletonMono(const Qel_Patterns_SingletonMono&) = default;
};

}  // namespace cw
