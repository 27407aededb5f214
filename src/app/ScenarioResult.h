#pragma once
// The checks of one or more scripts that passed and failed.
namespace sp {

struct ScenarioResult {
  int passed = 0;
  int failed = 0;

  bool Ok() const { return failed == 0; }
  ScenarioResult& operator+=(const ScenarioResult& other) {
    passed += other.passed;
    failed += other.failed;
    return *this;
  }
};

}  // namespace sp
