#pragma once
// Numbers in log lines: shortest text that reads back to the same value ("13", "61.9").

#include <string>

namespace API {

std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace API
