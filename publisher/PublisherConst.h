#pragma once
// Names of the publisher layer's tool menus and files.

namespace API {

class PublisherConst {
  public:
    static constexpr char MenuRoot[] = "Publisher/";
    static constexpr char MenuSettings[] = "Publisher/Settings";
    // The analytics service's configuration file.
    static constexpr char GoogleServiceFileName[] = "google-services.json";
    static constexpr char RemoteKeySuffixes[] = "android";
};

}  // namespace API
