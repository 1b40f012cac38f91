#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "game/story/StoryCondition.hpp"
#include "game/text/LanguageSupport.hpp"

namespace qv {

class Control;

// The HUD of the story scenes: map, inventory and knowledge panels (at most
// one open, the story world paused meanwhile), the item crystal (shown while
// the knowledge panel holds someone not yet looked up in this session; it
// opens that panel), the home button, and the scene's story text box. It
// hides itself whole while the story is busy. The log shows what was said in
// this run, the knowledge panel what to do next in the act.
class UICanvas : public CanvasLayer {
public:
    UICanvas();

    TextTable text;

    bool setProperty(const std::string& key, const Json& value) override;
    void enter() override;
    void step() override;

    void _on_ButMap_pressed();
    void _on_ButInv_pressed();
    void _on_ButKnow_pressed();
    void _on_ButItemCrystal_pressed();
    void _on_ButHome_pressed();
    void _on_ButHomeYes_pressed();
    void _on_ButHomeNo_pressed();
    void _on_ButSettings_pressed();
    void _on_ButKnowCol_pressed();
    void _on_ButKnowCuda_pressed();
    void _on_ButKnowBenzo_pressed();
    void _on_ButColClose_pressed();
    void _on_ButCudClose_pressed();
    void _on_ButBenClose_pressed();
    void _on_ButCabClose_pressed();
    void _on_ButPliClose_pressed();
    // The inventory's own: a filled slot opens the popup with its item's
    // picture; the key's picture has a close button of its own.
    void _on_ButSlot_pressed(int slot);
    void _on_ButKeyClose_pressed();
    void _on_ButLog_pressed();
    void _on_ButLogClose_pressed();

    // The log's lines as it lays them out: a page's text wrapped, a blank
    // line between pages; a speaker's picture beside its first line.
    struct LogLine {
        std::string text;
        std::string portrait;  // on a speaker's first line
        int hframes = 1;
        bool speech = false;
    };
    const std::vector<LogLine>& logLines() const { return logLines_; }
    // The first line the log's page shows, and the most it can be.
    int logTop() const { return logTop_; }
    int logTopMost() const;
    int logRows() const;
    void scrollLog(int lines);

    // The goal of the act now: its text key for the scene (its path, or its
    // name: "Chapter1Act4") and the state, or empty where the scene has none.
    std::string goalKey() const;
    std::string goalKey(const std::string& scene) const;
    // Every goal a scene has, in the act's order.
    std::vector<std::string> goalKeys(const std::string& scene) const;

    // Whether the HUD hides itself now.
    bool hiddenByStory() const;
    // Who the knowledge panel shows now, as KNOW_ bits.
    static constexpr int KNOW_COLORFUL = 1, KNOW_CUDA = 2, KNOW_BENZO = 4;
    int knownEntries() const;
    CanvasItem* item(const char* path) const;
    bool shown(const char* path) const;

private:
    struct Goal {
        StoryCondition when;
        std::string key;
    };
    // By scene name (the scene path without "Scenes/"): the goals in the
    // act's order; the last whose condition holds is the one now.
    std::map<std::string, std::vector<Goal>> goals_;
    std::vector<LogLine> logLines_;
    int logTop_ = 0;
    bool dragging_ = false;
    double dragY_ = 0;

    void layOutLog();
    void showLogRows();
    void scrollLogByInput();
    void showGoal();
    void setShown(const char* path, bool on) const;
    void feedback(bool vibrate);
    void placeMarker();
    void showInventory();
    void closeItemPicture(const char* picture);
    void openKnowledge();
    void showKnowPicture(const char* picture);
    void hideKnowPictures();
    void askHome();
    void goHome();

    bool homeWasPaused_ = false;
};

}  // namespace qv
