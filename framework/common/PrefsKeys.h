#pragma once
// Names of the framework's own stored keys. The two audio keys are prefixes that the audio settings
// complete with the mixer group.

namespace ZOVExtension {

class PrefsKeys {
  public:
    static constexpr char CAN_VIBRATE[] = "can_vibrate";
    static constexpr char IS_AUDIO_ON[] = "is_audio_on_";
    static constexpr char AUDIO_VOLUMN[] = "audio_volumn_";
    static constexpr char IS_RATED_APP[] = "is_rated_app";
    static constexpr char LAST_TIME_LOGIN[] = "last_time_login";
    static constexpr char DAY_LOGIN[] = "day_login";
    static constexpr char RATE_COUNT[] = "rate_count";
};

}  // namespace ZOVExtension
