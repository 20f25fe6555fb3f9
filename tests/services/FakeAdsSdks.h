#pragma once

#include "services/PlacementAdsSdk.h"
#include "services/UnitIdAdsSdk.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A unit-id SDK whose videos the test drives by hand; it keeps the videos that still live.
class FakeUnitIdSdk final : public VeskoLibrary::Ads::IUnitIdAdsSdk {
public:
    class Video final : public VeskoLibrary::Ads::IRewardedVideo {
    public:
        Video(FakeUnitIdSdk& sdk, std::string unit) : unitId(std::move(unit)), _sdk(&sdk) {
            sdk.live.push_back(this);
        }
        ~Video() override { std::erase(_sdk->live, this); }

        void LoadAd(const VeskoLibrary::Ads::AdRequest&) override { ++loads; }
        [[nodiscard]] bool IsLoaded() const override { return loaded && !shown; }
        void Show() override { shown = true; }

        void Load() { loaded = true, OnAdLoaded.Raise(); }
        void Fail() { OnAdFailedToLoad.Raise(); }
        // The player watched it to the end and closed it, or closed it early.
        void Watch() { OnUserEarnedReward.Raise(), OnAdClosed.Raise(); }
        void CloseEarly() { OnAdClosed.Raise(); }

        std::string unitId;
        int loads = 0;
        bool loaded = false;
        bool shown = false;

    private:
        FakeUnitIdSdk* _sdk;
    };

    void Initialize(std::function<void()> onComplete) override {
        ++initializations;
        (void)onComplete;
    }
    std::unique_ptr<VeskoLibrary::Ads::IRewardedVideo> CreateRewardedAd(const std::string& unitId) override {
        ++created;
        return std::make_unique<Video>(*this, unitId);
    }

    // The newest video of the i-th slot: the slots create theirs in turn, so the live list holds
    // the videos in creation order.
    [[nodiscard]] Video& Newest() const { return *live.back(); }

    std::vector<Video*> live; // in creation order
    int created = 0;
    int initializations = 0;
};

// A placement SDK whose placements the test drives by hand.
class FakePlacementSdk final : public VeskoLibrary::Ads::IPlacementAdsSdk {
public:
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& id, bool test) override {
        initialized = true, gameId = id, testMode = test;
    }
    void AddListener(VeskoLibrary::Ads::IPlacementListener& l) override { listener = &l; }
    void RemoveListener(VeskoLibrary::Ads::IPlacementListener& l) override {
        if (listener == &l) listener = nullptr;
    }
    void Load(const std::string& placementId) override { ++loads[placementId]; }
    [[nodiscard]] bool IsReady(const std::string& placementId) const override {
        return ready.contains(placementId) && ready.at(placementId);
    }
    void Show(const std::string& placementId) override {
        shown.push_back(placementId);
        ready[placementId] = false;
    }

    void MakeReady(const std::string& placementId) {
        ready[placementId] = true;
        if (listener) listener->OnPlacementReady(placementId);
    }

    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    VeskoLibrary::Ads::IPlacementListener* listener = nullptr;
    std::map<std::string, int> loads;
    std::map<std::string, bool> ready;
    std::vector<std::string> shown;
};
