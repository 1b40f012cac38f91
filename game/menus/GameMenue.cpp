/*
 * Runs the main menu: it shows the progress, pans the camera in a loop and leads to a level, a
 * story scene or another screen. Entering resets shared flags that a level may have left set and,
 * in remember mode, calls restore_memories before the captions are read. Buttons that leave the
 * scene clear menue; the language, settings and credits buttons set pause, and step reloads the
 * captions for as long as it stays set.
 */
#include "game/menus/GameMenue.hpp"

#include "engine/Camera.hpp"
#include "game/menus/Dialogs.hpp"
#include "game/menus/MenuKit.hpp"
#include "game/menus/SettingsMenue.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/state/GameFacts.hpp"
#include "game/state/ListIndex.hpp"
#include "game/story/StoryProgress.hpp"

namespace qv {

void GameMenue::enter() {
    // Also stands in for the click of a button that led here without playing one, such as Back in
    // the decision menu.
    click(*this);
    if (auto* music = find<BGMusic>("BGMusic")) music->setCustomMusic(facts::MENU_TRACK);
    GlobalLifes& g = stateOf(*this);
    g.menue = true;
    // Leaving a level through its pause overlay keeps pause set and relies on this line to clear
    // it.
    g.pause = g.actInit = g.anyEvent = g.levelPaused = false;
    // Has to come before loadTexts, which reads the chapter and act from the state and decides
    // from it whether the Story button shows.
    if (g.isRememberMode) g.restore_memories();
    loadTexts();
    onPressed(*this, "UI/VBoxButtonMenue/ButPla", [this] { _on_ButPla_pressed(); });
    onPressed(*this, "UI/VBoxButtonMenue/ButStory", [this] { _on_ButStory_pressed(); });
    onPressed(*this, "UI/VBoxButtonMenue/ButDecisions", [this] { _on_ButDecisions_pressed(); });
    onPressed(*this, "UI/VBoxButtonMenue/ButLang", [this] { _on_ButLang_pressed(); });
    onPressed(*this, "UI/VBoxButtonMenue/ButSettings", [this] { _on_ButSettings_pressed(); });
    if (auto* settings = find<SettingsMenue>("SettingsMenue")) {
        // The pause overlay uses the same settings screen but must stay paused when it closes, so
        // clearing pause is left to the handler given here.
        settings->onClosed = [this] { stateOf(*this).pause = false; };
    }
    onPressed(*this, "UI/VBoxButtonMenue/ButSave", [this] { _on_ButSave_pressed(); });
    onPressed(*this, "UI/VBoxButtonMenue/ButCredits", [this] { _on_ButCredits_pressed(); });
}

void GameMenue::loadTexts() {
    const GlobalLifes& g = stateOf(*this);
    const TextTable t = gameOf(*this).texts.loadLanguage(g.language, "GameMenue");
    if (auto* buttons = find<CanvasItem>("UI/VBoxButtonMenue")) buttons->show();
    setCaption(*this, "UI/VBoxTitle/LabTitle", t["title"]);
    setCaption(*this, "UI/VBoxTitle/LabChap", t["chapter"] + std::to_string(g.chapter));
    // The list starts with chapter 1, so chapter 3 reads entry 2 and chapter 0 asks for entry -1.
    // A null result leaves the caption without a number.
    const int* act = entryAt(g.acts, g.chapter - 1);
    setCaption(*this, "UI/VBoxTitle/LabAct", t["act"] + (act != nullptr ? std::to_string(*act) : std::string()));
    // Past the last level there is no act to play: the line says so instead.
    const bool allWon = g.chapter >= facts::CHAPTERS;
    setCaption(*this, "UI/VBoxTitle/LabAllWon", t["allWonLine"]);
    // Levels run from 0 to CHAPTERS - 1, so a chapter equal to CHAPTERS is already past the end.
    // The two lines get opposite values and never show together.
    if (auto* line = find<CanvasItem>("UI/VBoxTitle/LabAct")) line->visible = !allWon;
    if (auto* line = find<CanvasItem>("UI/VBoxTitle/LabAllWon")) line->visible = allWon;
    setCaption(*this, "UI/VBoxButtonMenue/ButPla", t["playButton"]);
    setCaption(*this, "UI/VBoxButtonMenue/ButStory", t["storyButton"]);
    if (auto* story = find<CanvasItem>("UI/VBoxButtonMenue/ButStory")) {
        // An empty path means there is no story scene to enter; the button's handler makes the
        // same check.
        story->visible = !StoryProgress::scenePath(g).empty();
    }
    setCaption(*this, "UI/VBoxButtonMenue/ButDecisions", t["pathButton"]);
    setCaption(*this, "UI/VBoxButtonMenue/ButLang", t["languageButton"]);
    setCaption(*this, "UI/VBoxButtonMenue/ButSettings", t["settingsButton"]);
    setCaption(*this, "UI/VBoxButtonMenue/ButSave", t["restartButton"]);
    setCaption(*this, "UI/VBoxButtonMenue/ButCredits", t["creditsButton"]);
    setCaption(*this, "LanguageOptions/Panel/LabLanguage", t["languageTitle"]);
    setCaption(*this, "LanguageOptions/Panel/ButEng", t["languageEnglish"]);
    setCaption(*this, "LanguageOptions/Panel/ButGer", t["languageGerman"]);
    setCaption(*this, "LanguageOptions/Panel/ButClose", t["languageClose"]);
    // This button and the text speed button show the current value, so their captions must be
    // loaded again after each press.
    setCaption(*this, "LanguageOptions/Panel/ButSound", g.isMusic ? t["soundOn"] : t["soundOff"]);
    setCaption(*this, "LanguageOptions/Panel/ButTextSpeed", t[textSpeedTextKey(g.textSpeed)]);
    setCaption(*this, "EndeGameMessage/Panel/LabChapter", t["messageTitle"]);
    setCaption(*this, "EndeGameMessage/Panel/LabText", t["messageText"]);
    setCaption(*this, "EndeGameMessage/Panel/ButClose", t["messageButton"]);
    setCaption(*this, "CreditsMessage/Panel/LabTitle", t["creditsTitle"]);
    setCaption(*this, "CreditsMessage/Panel/TitleDesign", t["creditsDesignTitle"]);
    setCaption(*this, "CreditsMessage/Panel/TextDesign", t["creditsDesign"]);
    setCaption(*this, "CreditsMessage/Panel/TitleProgramming", t["creditsProgrammingTitle"]);
    setCaption(*this, "CreditsMessage/Panel/TextProgramming", t["creditsProgramming"]);
    setCaption(*this, "CreditsMessage/Panel/TitleStory", t["creditsStoryTitle"]);
    setCaption(*this, "CreditsMessage/Panel/TextStory", t["creditsStory"]);
    setCaption(*this, "CreditsMessage/Panel/TitleFonts", t["creditsFontsTitle"]);
    setCaption(*this, "CreditsMessage/Panel/TextFonts", t["creditsFonts"]);
    setCaption(*this, "CreditsMessage/Panel/ButClose", t["creditsClose"]);
    setCaption(*this, "UI/License", t["licence"]);
}

void GameMenue::step() {
    // The dialogs change only the state, so the menu picks up their changes by loading the
    // captions afresh in each frame. A dialog that sets pause on opening must clear it on closing,
    // or the reloading goes on.
    if (stateOf(*this).pause) loadTexts();
    blinkStoryMarks();
    if (auto* cam = find<Camera>("Camera")) {
        Vec2 p = cam->position();
        p.x += 0.5;
        // The way from 72 to 1848 is 1776 units, so at half a unit a frame one round takes 3552
        // frames before the camera jumps back to the start.
        if (p.x >= CAMERA_END) p.x = CAMERA_START;
        cam->setPosition(p);
    }
}

// What comes next blinks: the Story button while the chapter's story is
// not told, the Play button once it is and the chapter's level waits.
void GameMenue::blinkStoryMarks() {
    const GlobalLifes& g = stateOf(*this);
    // Tested before the counter moves on, so the marks show on counts 0 to 39 and are hidden on 40
    // to 59, after which the count returns to 0.
    const bool on = markFrame_ % MARK_PERIOD < MARK_ON;
    markFrame_ = (markFrame_ + 1) % MARK_PERIOD;
    // Both pairs of marks share one phase, and the counter runs on even when neither is wanted.
    // Marks that become due therefore join the blink wherever it stands.
    const bool story = on && StoryProgress::storyPending(g);
    const bool level = on && StoryProgress::levelWaits(g);
    for (const char* mark : {"UI/VBoxButtonMenue/ButStory/MarkLeft", "UI/VBoxButtonMenue/ButStory/MarkRight"}) {
        if (auto* m = find<CanvasItem>(mark)) m->visible = story;
    }
    for (const char* mark : {"UI/VBoxButtonMenue/ButPla/MarkLeft", "UI/VBoxButtonMenue/ButPla/MarkRight"}) {
        if (auto* m = find<CanvasItem>(mark)) m->visible = level;
    }
}

void GameMenue::_on_ButPla_pressed() {
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
    GlobalLifes& g = stateOf(*this);
    g.menue = false;
    // With an officialChapter of 5, chapter 5 loads Level5, while chapter 6 shows the end message
    // and stays in this scene.
    if (g.chapter <= g.officialChapter) {
        tree()->changeScene("Scenes/MiniGames/Level" + std::to_string(g.chapter));
    } else if (auto* m = find<EndeGameMessage>("EndeGameMessage")) {
        m->showMessage();
    }
}

// Into the story scene of the act reached (the button shows from chapter 1 on).
void GameMenue::_on_ButStory_pressed() {
    GlobalLifes& g = stateOf(*this);
    const std::string scene = StoryProgress::scenePath(g);
    // Returns before menue is cleared, so a press without a scene to enter leaves the state as it
    // was.
    if (scene.empty()) return;
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    click(*this);
    g.menue = false;
    tree()->changeScene(scene);
}

void GameMenue::_on_ButDecisions_pressed() {
    // The decision menu plays the click itself as it enters, so none is played here.
    stateOf(*this).menue = false;
    tree()->changeScene("Scenes/UI/DecisionMenue");
}

void GameMenue::_on_ButSave_pressed() {
    stateOf(*this).menue = false;
    tree()->changeScene("Scenes/UI/SaveStateMenue");
}

void GameMenue::_on_ButLang_pressed() {
    click(*this);
    // Starts the reloading of captions in step; the dialog's close button ends it.
    stateOf(*this).pause = true;
    if (auto* d = find<LanguageOptions>("LanguageOptions")) d->showMessage();
}

// The settings screen; the captions follow a change of language while it is
// open, as with the language dialog.
void GameMenue::_on_ButSettings_pressed() {
    click(*this);
    stateOf(*this).pause = true;
    if (auto* d = find<SettingsMenue>("SettingsMenue")) d->showMessage();
}

void GameMenue::_on_ButCredits_pressed() {
    click(*this);
    // Cleared in CreditsMessage::close, which both the close button and a tap elsewhere go
    // through.
    stateOf(*this).pause = true;
    if (auto* d = find<CreditsMessage>("CreditsMessage")) d->showMessage();
}

}  // namespace qv
