/*
 * Shows the win or loss message at a minigame's end and leads on from there. Entering connects to
 * the lose and win signals of the players and droppers already in the tree and to the buttons, and
 * loads the texts that showResult later picks its message from. Step decides from the shared state
 * when the overlay is seen. The buttons wait for the message box to close, then retry the level or
 * send the craft's camera zooming into the next scene.
 */
#include "game/minigame/UIMazeResultScreen.hpp"

#include "engine/Ui.hpp"
#include "game/GameContext.hpp"
#include "game/minigame/MazeEnemy.hpp"
#include "game/minigame/MazePlayer.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"

namespace qv {

UIMazeResultScreen::UIMazeResultScreen() : UIMazeResultScreen(ResultSetup{"Level0", "MazePlayer", "", "Scenes/GameMenue", false}) {}

UIMazeResultScreen::UIMazeResultScreen(ResultSetup setup) : setup_(std::move(setup)) {}

void UIMazeResultScreen::enter() {
    for (Node* n : tree()->group("MazePlayer")) {
        if (auto* player = dynamic_cast<MazePlayer*>(n)) player->lose.connect(this, [this] { loseCase(); });
    }
    for (Node* n : tree()->group("MazeEnemy")) {
        if (auto* enemy = dynamic_cast<MazeEnemy*>(n)) enemy->win.connect(this, [this] { winCase(); });
    }
    if (auto* b = find<Button>("MargConLose/MenueVContainer/ButYes")) b->pressed.connect(this, [this] { _on_ButYes_pressed(); });
    if (auto* b = find<Button>("MargConLose/MenueVContainer/ButNo")) b->pressed.connect(this, [this] { _on_ButNo_pressed(); });
    if (auto* b = find<Button>("MargConWin/MenueHContainer/ButProceed")) {
        b->pressed.connect(this, [this] { _on_ButProceed_pressed(); });
    }
    loadTexts(setup_.section);
}

void UIMazeResultScreen::step() {
    const GlobalLifes& g = stateOf(*this);
    // Outside an active minigame, visible keeps its last value.
    if (!g.miniGameActive) return;
    visible = !(g.actInit || g.anyEvent || !g.miniGameFinished);
}

void UIMazeResultScreen::loadTexts(const std::string& levelname) {
    // Uses the language set at this moment; after a change of language, labels and messages follow
    // only with another call.
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, levelname);
    if (auto* b = find<Button>("MargConLose/MenueVContainer/ButYes")) b->text = text["yesButton"];
    if (auto* b = find<Button>("MargConLose/MenueVContainer/ButNo")) b->text = text["noButton"];
    if (auto* b = find<Button>("MargConWin/MenueHContainer/ButProceed")) b->text = text["proceedButton"];
}

void UIMazeResultScreen::showResult(const std::string& messageKey, bool won) {
    if (auto* music = find<BGMusic>("../BGMusic")) {
        // The track is set before the start, since startMusic does nothing while no track is
        // known.
        music->setCustomMusic(facts::RESULT_TRACK);
        music->startMusic();
    }
    // Won, what still falls has stopped where it was: it would stand about
    // the field behind the message like a threat still to come. (Lost, the
    // craft's death has hidden it already.)
    if (won) {
        for (Node* n : tree()->group("MazeObstacle")) {
            if (auto* o = dynamic_cast<CanvasItem*>(n)) o->visible = false;
        }
    }
    if (auto* c = find<CanvasItem>("MargConWin")) c->visible = won;
    if (auto* c = find<CanvasItem>("MargConLose")) c->visible = !won;
    const std::string message = text[messageKey];
    if (auto* box = find<MazeTextBox>("MazeTextBox")) box->setText(message);
    if (auto* l = find<Label>("MarginInnerTextbox/LabContent")) l->text = message;
    if (auto* l = find<Label>("MarginInnerTextbox/LabEnd")) l->text = "_";
}

void UIMazeResultScreen::winCase() { showResult("winMessage", true); }
void UIMazeResultScreen::loseCase() { showResult("loseMessage", false); }

bool UIMazeResultScreen::boxClosed() const {
    const auto* box = find<MazeTextBox>("MazeTextBox");
    // State 0 counts as closed, and so does a missing box, which would otherwise block the buttons
    // for good.
    return box == nullptr || box->state == 0;
}

// The craft is a sibling of this screen: TTPlayer gives ../TTPlayer/Sprite/ZoomCamera.
ZoomCamera* UIMazeResultScreen::craftCamera() const { return find<ZoomCamera>("../" + setup_.craft + "/Sprite/ZoomCamera"); }

void UIMazeResultScreen::_on_ButYes_pressed() {
    if (!boxClosed()) return;
    // Without a fixed retry scene the current chapter names it: chapter 3 gives
    // Scenes/MiniGames/Level3.
    const std::string retry = setup_.retryScene.empty()
                                  ? "Scenes/MiniGames/Level" + std::to_string(stateOf(*this).chapter)
                                  : setup_.retryScene;
    tree()->changeScene(retry);
}

void UIMazeResultScreen::_on_ButNo_pressed() {
    if (!boxClosed()) return;
    if (setup_.recordsDecision) stateOf(*this).decisions[OUTCOME_DECISION] = facts::decision::MAZE_LOST;
    // The scene change goes through the camera's zoom, so setup_.craft must name the node that
    // holds that camera.
    if (ZoomCamera* cam = craftCamera()) cam->setZoomNextAct(0.1, setup_.nextScene);
}

void UIMazeResultScreen::_on_ButProceed_pressed() {
    if (!boxClosed()) return;
    GlobalLifes& g = stateOf(*this);
    if (setup_.recordsDecision) {
        g.decisions[OUTCOME_DECISION] = facts::decision::MAZE_WON;
    } else if (!proceeded_ && g.chapter <= g.officialChapter) {
        // The chapter gets at most one past officialChapter here: with both at 3 it becomes 4 and
        // is saved, and a win at 4 leaves it there.
        g.chapter += 1;
        g.saveData();
    }
    proceeded_ = true;
    if (ZoomCamera* cam = craftCamera()) cam->setZoomNextAct(0.1, setup_.nextScene);
}

}  // namespace qv
