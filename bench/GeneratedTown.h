#pragma once
// A content folder like the game's whose town has a given number of rival bots, each with its own house:
// the town scene is rewritten from the shipped one, keeping its belt, generator and items, with one house
// more than there are rivals (the player's) from the same house template, in rows on both sides of the
// belt (each with its collect-money zone when the scene keeps those apart), and the bot count set on the
// world manager. The world is large enough for the biggest town, whatever the count, so that only the
// houses and bots differ between counts. Everything else in the folder is the shipped content, linked.

#include <filesystem>

namespace bench {

class GeneratedTown {
  public:
    static constexpr int kMaxRivals = 32;

    // Makes the folder under the temporary directory; rivals in 0..kMaxRivals.
    explicit GeneratedTown(int rivals);
    ~GeneratedTown();
    GeneratedTown(const GeneratedTown&) = delete;
    GeneratedTown& operator=(const GeneratedTown&) = delete;

    // The content root to hand to Resources::SetContentRoot.
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace bench
