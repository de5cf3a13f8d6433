#pragma once
// An animator controller: the content that an Animator plays. Parameters (float, int, bool, trigger) with
// defaults; states, each standing for one clip (its length, whether it loops, a playback speed and an
// optional float parameter that multiplies it, the events authored inside it, and the procedural motion that
// shows the clip on a graybox); transitions between states on parameter conditions, triggers and exit time.
//
// Content form (a record, e.g. content/Animators/Character.json):
//   {"type": "AnimatorController", "fields": {
//     "defaultState": "Locomotion",
//     "parameters": [{"name": "MoveSpeed", "kind": "float"}, {"name": "Jump", "kind": "trigger"}],
//     "states": [{"name": "Attack", "length": 0.6, "loop": false, "motion": "spin",
//                 "events": [{"time": 0.3, "name": "Action"}]}],
//     "transitions": [{"from": "", "to": "Attack", "conditions": [{"parameter": "Action", "mode": "if"}]},
//                     {"from": "Attack", "to": "Locomotion", "hasExitTime": true, "exitTime": 1}]}}
// A transition with an empty "from" leaves any state. Kinds: "float", "int", "bool", "trigger". Condition
// modes: "if" / "ifnot" (bool or trigger), "greater", "less", "equals", "notequal" (against "threshold").
// Motions: "none", "idle", "move", "jump", "fall", "land", "spin", "lean", "dance", "die", "hover",
// "crouch", "use".

#include <string>
#include <vector>

#include "platform/content/ScriptableObject.h"

namespace platform {

struct AnimatorParameterDef {
    std::string name;
    std::string kind = "float";
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimationEventDef {
    float time = 0.0f;  // seconds into the clip
    std::string name;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  // seconds of the clip at speed 1
    bool loop = true;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying speed; empty for none
    std::string motion = "none";
    std::string motionParameter;  // a float parameter that scales the motion (the move blend); empty for 1
    std::vector<AnimationEventDef> events;
};

struct AnimatorConditionDef {
    std::string parameter;
    std::string mode = "if";
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    std::string from;  // empty: any state
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    bool canTransitionToSelf = true;
    std::vector<AnimatorConditionDef> conditions;
};

class AnimatorController final : public ScriptableObject {
  public:
    std::string defaultState;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
};

}  // namespace platform
