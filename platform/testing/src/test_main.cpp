// The main of every test program: a programmer error (a control, field or table named wrong, a
// control number that is none) fails the test that reaches it, on whichever thread.
#include <kopa/rt/programmer_error.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kopa::setProgrammerErrorHandler([](const std::string& what) { ADD_FAILURE() << "error de programación: " << what; });
  return RUN_ALL_TESTS();
}
