#pragma once
// The candle's value controllers (radius, spin): a value read and a value moved.

#include "platform/core/object.h"

namespace cw {

template <class T, class U>
class BaseControlRollCandle : public Component {
 public:
  virtual T GetValue() const = 0;
  virtual T UpdateValue(U value) = 0;

 protected:
  BaseControlRollCandle() = default;
  BaseControlRollCandle(const BaseControlRollCandle&) = default;
};

}  // namespace cw
