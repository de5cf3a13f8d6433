#pragma once
// A fresh runtime on the manual clock (60 frames per second) and a seeded generator for each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"

namespace platform::testing {

class RuntimeTest : public ::testing::Test {
  protected:
    RuntimeTest() { Random::Seed(1234); }
    // Declared before the runtime so that it outlives the objects that write to it.
    std::vector<std::string> journal;
    Runtime rt{std::make_unique<ManualClock>(1.0 / 60.0)};
};

// Appends "<name>.<step>" to a shared journal for every step it receives.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* step) { journal_->push_back(label_ + "." + step); }
    std::vector<std::string>* journal_;
    std::string label_;
};

// Records the calls the platform refuses instead of stopping the process (what debug builds do), so that
// the release behaviour - log, then carry on with the safe form - can be tested in every build.
class RecordedUsageErrors {
  public:
    RecordedUsageErrors()
        : previous_(detail::SetUsageErrorHandler([this](std::string_view m) { messages.emplace_back(m); })) {}
    ~RecordedUsageErrors() { detail::SetUsageErrorHandler(std::move(previous_)); }
    RecordedUsageErrors(const RecordedUsageErrors&) = delete;
    RecordedUsageErrors& operator=(const RecordedUsageErrors&) = delete;
    std::vector<std::string> messages;

  private:
    detail::UsageErrorHandler previous_;
};

}  // namespace platform::testing
