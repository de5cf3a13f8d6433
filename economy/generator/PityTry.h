#pragma once
// A pity counter: counts the spawns since its worker last came, and says when it is owed.

#include <cstdint>

struct PityTry {
    // Runs the predicate; true resets the count, false adds one. Returns the predicate's result.
    template <class Predicate>
    bool Try(Predicate predicate) {
        const bool result = predicate();
        if (result)
            Sucess();
        else
            Fail();
        return result;
    }
    // True (and the count reset) once the count has reached MaxTry.
    bool CheckMax() {
        if (tryCount < MaxTry) return false;
        tryCount = 0;
        return true;
    }
    void Fail() { ++tryCount; }
    void Sucess() { tryCount = 0; }

    // Misses allowed before the worker is forced; set in the scene. 0 forces it on every check.
    int32_t MaxTry = 0;
    int32_t tryCount = 0;
};
