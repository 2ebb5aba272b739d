// The main of every test binary.
//
// The leak check runs when the tests are done, before the exit handlers of the
// libraries the tests loaded (Mesa, LLVM, SDL) start tearing themselves down.
// Left to the sanitizer's own exit hook it runs after them, and a driver half
// torn down has crashed the checker ("Tracer caught signal 11") after tests
// that all passed.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define CW_LEAK_CHECK_AT_END 1
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
#if defined(CW_LEAK_CHECK_AT_END)
  // Dies with the leak report when something leaked; otherwise the exit hook
  // does not check again.
  __lsan_do_leak_check();
#endif
  return result;
}
