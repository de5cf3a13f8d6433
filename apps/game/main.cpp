// Game executable entry point. Grows into the real boot once the runtime lands.
#include "platform/core/Log.h"

int main() {
    platform::Log::Info("boot");
    return 0;
}
