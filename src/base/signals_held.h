#pragma once
// Holds some signals off for a scope, while what their handlers read is changing.

#include <signal.h>

#include <span>

namespace plotmere {

class SignalsHeld {
 public:
  explicit SignalsHeld(std::span<const int> signals) {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : signals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace plotmere
