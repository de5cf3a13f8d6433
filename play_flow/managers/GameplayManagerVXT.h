#pragma once
// The persistent owner of the player character and of the session's play state: play time, the current
// world's manager (taken at each world load by InitMap) with the player's house there, the income
// multiplier, and the play screens' actions (replay, restart the whole game). The player is a child of this
// object between worlds.
//
// Lifetime: a scene singleton of the persistent first scene. IsInitialized is set by the world manager once
// the first world's houses are handed out (0.5 s of real time after the last rival bot) and never cleared.
// The world's manager and the player's house are held by handles, so they read as none once their world
// scene is gone.

#include <memory>
#include <string>

#include "framework/common/Singleton.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "play_flow/boosters/BoosterVXT.h"
#include "play_flow/configs/GameConfigsVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"
#include "play_flow/managers/IPlayFlowPlayer.h"
#include "play_flow/managers/IWorldHouse.h"

class WorldManagerVXT;

class GameplayManagerVXT
    : public platform::RegisteredComponent<GameplayManagerVXT, ZOVExtension::Singleton<GameplayManagerVXT>> {
  public:
    static constexpr char kPlayTimeKey[] = "play_time";
    static constexpr char kPlayScreen[] = "PlayGUIVXT";
    static constexpr char kReviveScreen[] = "ReviveGUIVXT";
    static constexpr char kDefeatScreen[] = "RipGUIVXT";
    static constexpr char kRevivePlacement[] = "Revive";
    // Seconds of real time between the player's death and its revive or defeat screen.
    static constexpr float kDeathScreenDelay = 2.0f;

    // Scene fields.
    // The player (none: every player step is skipped).
    platform::InterfaceRef<IPlayFlowPlayer> player;
    std::shared_ptr<GameConfigsVXT> configs;
    std::shared_ptr<VehicleDataVXT> flyVehicle;
    // The shield booster record used by Revive.
    std::shared_ptr<BoosterVXT> boosterShield;

    // Seconds of game time since the start of this run.
    float playTime = 0.0f;
    // Read by the character voice player; true from the first entry into play (the application manager).
    bool IsPlaying = false;
    // Extra income as a fraction (income = base + base x multiplier); 0 means none. Set by the booster.
    float IncomeMultiplier = 0.0f;
    // Seconds counted by the play-time tick since the start of this run; read by nothing.
    int TimeDay = 0;

    // The stored total play time changed (seconds).
    static inline platform::Event<float> OnUpdatePlayTime;
    // Declared only.
    static inline platform::Event<float> OnUpdateTimeDay;
    // A world's houses were handed out; valid during the dispatch.
    static inline platform::Event<WorldManagerVXT*> OnInitMap;
    // Hostile bots and map objects reset.
    static inline platform::Event<> OnReplay;
    // The whole game was restarted (no subscriber in the game).
    static inline platform::Event<> OnRestart;

    // The player as the play flow drives it; none without a player. Valid until the end of the frame.
    IPlayFlowPlayer* Player() const;
    platform::Component* PlayerComponent() const { return player.GetComponent(); }
    // The current world's manager and the player's house there; none before the first InitMap, and none
    // again once that world's scene is gone.
    WorldManagerVXT* RoomManager() const;
    IWorldHouse* PlayerHouse() const;
    GameConfigsVXT* Configs() const { return configs.get(); }
    // configs.TPSConfigs whatever the argument; a default view without configs.
    ViewConfigs GetViewConfig(bool isTPS) const;

    // The first world is ready (the loading screen waits for it). Set by the world manager; never cleared.
    bool IsInitialized() const { return isInitialized_; }
    void SetInitialized() { isInitialized_ = true; }

    // Total seconds played over all runs: "play_time", default 0. The setter stores and raises
    // OnUpdatePlayTime.
    int PlayTime() const;
    void SetPlayTime(int seconds);

    // Called by the world manager at the start of each world scene: takes it, gives the player a random
    // empty house, places the player there, and starts the rival bots' set-up.
    void InitMap(WorldManagerVXT& roomManager);
    // Makes the player a child of this object (before each scene change).
    void ResetPlayerParent();
    // The play screen's refresh button: back to the player's house start point with the camera angle reset;
    // refused with the notice kRefreshRefused while the player carries a worker. Without a player, house or
    // start point nothing moves.
    void RefreshPosition();
    static constexpr char kRefreshRefused[] = "Cant reset position!";
    // Raises OnReplay.
    void Replay();
    // Uses boosterShield through the booster manager with the placement "Revive"; without either it logs
    // and does nothing.
    void Revive();
    // The handler of the player's death event: logged, sent as "player_die", and kDeathScreenDelay s of
    // real time later the revive screen (canRevive) or the defeat screen opens.
    void OnPlayerDie(const std::string& location, bool canRevive);
    // Wipes the store but the owned skins, announces the wiped settings, and re-enters play in the first
    // world through the application manager.
    void RestartGame();

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine IEWaitLoadData();
    platform::Routine IEUpdatePlayTime();
    platform::Routine IEOpenDeathScreen(bool canRevive);
    void DeveloperKeys();

    platform::Handle<WorldManagerVXT> roomManager_;
    platform::InterfaceRef<IWorldHouse> playerHouse_;
    bool isInitialized_ = false;
};
