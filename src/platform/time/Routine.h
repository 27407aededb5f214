#pragma once
// Routines: C++20 coroutines owned by a component. The code before the first wait runs at once
// when the routine is started (Component::StartRoutine); then
//   co_await Seconds(2);     resumes in the first frame in which the game clock has moved 2 s past
//                            the moment the wait began (a wait of 0 resumes in the next frame);
//   co_await NextFrame();    resumes in the next frame;
//   co_await RealSeconds(1); the same in real (unscaled) time.
// Hiding the owner's object stops its routines for good; destroying the owner stops them;
// disabling the component does not.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/core/BlockPool.h"

namespace sp {

class Runtime;
class Component;

class Routine {
 public:
  struct promise_type {
    Runtime* runtime = nullptr;  // set when the routine is started
    std::uint64_t routineId = 0;
    // A routine's frame lives in the block pool, like the component that runs it.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      BlockPool::Release(frame, size);
    }
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine over to the runtime's scheduler.
  HandleType Release() {
    HandleType h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(HandleType handle) : handle_(handle) {}
  HandleType handle_;
};

// Awaitable: a wait in game time.
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle) const;
  void await_resume() const noexcept {}
};

// Awaitable: a wait in real time, unaffected by the time scale.
struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle) const;
  void await_resume() const noexcept {}
};

// Awaitable: resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle) const;
  void await_resume() const noexcept {}
};

}  // namespace sp
