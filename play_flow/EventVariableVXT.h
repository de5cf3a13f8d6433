#pragma once
// A value that raises OnChangeValue on every assignment, changed or not.

#include "platform/core/Event.h"

template <class T>
class EventVariableVXT {
  public:
    T value{};
    platform::Event<T> OnChangeValue;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = newValue;
        OnChangeValue.Invoke(value);
    }
};
