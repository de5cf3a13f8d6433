// Field descriptions of the world buttons that add nothing to their base.

#include "screens/world_buttons/RandomButtonVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "screens/world_buttons/WorldRandomButtonVXT.h"
#include "screens/world_buttons/WorldSkipWaitButtonVXT.h"

namespace {

// The returned builders are dropped because nothing is chained after the shared fields. The result
// is a constant true, there only so that a namespace-scope variable can be initialised by the
// call.
bool Register() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    RandomButtonVXT::RegisterFields(r.Component<RandomButtonVXT>("RandomButtonVXT"));
    WorldButtonVXT::RegisterFields(r.Component<WorldButtonVXT>("WorldButtonVXT"));
    WorldRandomButtonVXT::RegisterFields(r.Component<WorldRandomButtonVXT>("WorldRandomButtonVXT"));
    WorldSkipWaitButtonVXT::RegisterFields(r.Component<WorldSkipWaitButtonVXT>("WorldSkipWaitButtonVXT"));
    return true;
}

// Its initialiser is what runs the registration; the value itself is not read.
[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
