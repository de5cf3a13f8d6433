#pragma once
// State carried while field values are read from content or copied from a live object. Internal to the
// content loaders and the field codecs; game code never builds one.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentError.h"
#include "platform/core/Object.h"

namespace platform {

struct ReadContext {
    std::string file;   // content path of the file being read, for errors
    std::string field;  // path of the value being read inside it, for errors
    // Local ids of the file -> the objects made for them. Null while a file is only being checked; then
    // references are checked against knownIds and read as none.
    const std::unordered_map<int, Object*>* locals = nullptr;
    const std::unordered_set<int>* knownIds = nullptr;

    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, field, message); }
};

// Appends one step to the field path for the scope's lifetime ("fields" + "speed" -> "fields.speed",
// "items" + "[2]" -> "items[2]").
class FieldScope {
  public:
    FieldScope(ReadContext& ctx, std::string_view step) : ctx_(ctx), length_(ctx.field.size()) {
        if (!ctx.field.empty() && !step.empty() && step.front() != '[') ctx.field += '.';
        ctx.field += step;
    }
    ~FieldScope() { ctx_.field.resize(length_); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

  private:
    ReadContext& ctx_;
    size_t length_;
};

// Cloning: source object (scene object, transform or component) -> its copy. References to objects
// outside the cloned tree are not in the map and are kept as they are.
struct RemapContext {
    const std::unordered_map<const Object*, Object*>* copies = nullptr;

    Object* Find(const Object* source) const {
        if (!copies || !source) return nullptr;
        auto it = copies->find(source);
        return it == copies->end() ? nullptr : it->second;
    }
};

}  // namespace platform
