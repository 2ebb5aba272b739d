#pragma once
// The base the framework's managers (and most of the game's) derive from.

#include "framework/patterns/singleton_mono_base.h"

namespace cw::qel::patterns {

template <class T>
class SingletonMono : public SingletonMonoBase<T> {
 protected:
  SingletonMono() = default;
  SingletonMono(const SingletonMono&) = default;
};

}  // namespace cw::qel::patterns
