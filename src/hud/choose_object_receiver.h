#pragma once
// Subscribes a component to every bar of one type in the loaded scenes,
// inactive ones included, when it starts.

#include "platform/core/object.h"

namespace cw {

template <class T1, class T2, class T3>
class ChooseObjectReceiver : public Component {
 public:
  virtual void OnObjectSelected(T2 value) { (void)value; }

 protected:
  ChooseObjectReceiver() = default;
  ChooseObjectReceiver(const ChooseObjectReceiver&) = default;

  void Start() override {
    for (T1* bar : FindObjectsOfType<T1>(true)) {
      bar->onSetOptioEvent.Add(this, &ChooseObjectReceiver::Received);
    }
  }

 private:
  void Received(T2 value) { OnObjectSelected(value); }
};

}  // namespace cw
