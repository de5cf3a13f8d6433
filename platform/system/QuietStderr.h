#pragma once
// Sends standard error to /dev/null while it lives. The audio and video libraries print their own
// diagnostics there while probing for a device (every sound driver that is missing, a display server that
// is not running); the game says what it found in one line of its own instead. Only for short probes on
// the main thread: anything written to standard error meanwhile is lost.

namespace platform {

class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace platform
