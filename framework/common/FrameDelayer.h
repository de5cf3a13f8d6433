#pragma once
// True once every delayNumber + 1 calls (on every call when delayNumber <= 0).

namespace ZOVExtension {

class FrameDelayer {
  public:
    bool Check() {
        const int c = count;
        count = c < delayNumber ? c + 1 : 0;
        return c >= delayNumber;
    }

    int delayNumber = 0;
    int count = 0;
};

}  // namespace ZOVExtension
