#pragma once
// Payload records of framework events. They travel by reference: the sender
// owns the record and handlers may write answers into it.

namespace cw {

// Empty base of every event-argument record.
struct EventArgs {
  virtual ~EventArgs() = default;
};

// Asks for the coin balance; the coin manager writes it into numberOfCoins.
struct RequestCoinEventArgs : EventArgs {
  int numberOfCoins = 0;
};

struct ProgressionStatusEventArgs : EventArgs {
  int levelIndex = 0;
};

}  // namespace cw
