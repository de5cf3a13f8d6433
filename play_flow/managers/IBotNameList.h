#pragma once
// The rival bots' display names as the world manager reads them. The name record belongs to the rival bots
// (the economy, a higher layer), which implements this on it; the world manager holds it as a record.

#include <string>
#include <vector>

class IBotNameList {
  public:
    // Every name a bot may be given, in record order; names may repeat between bots.
    virtual const std::vector<std::string>& BotNames() const = 0;

  protected:
    ~IBotNameList() = default;
};
