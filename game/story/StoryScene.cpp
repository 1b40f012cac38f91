#include "game/story/StoryScene.hpp"

#include "engine/Camera.hpp"
#include "game/GameContext.hpp"
#include "game/presentation/BGMusic.hpp"
#include "game/presentation/CharacterTextBox.hpp"
#include "game/presentation/PagedTextBox.hpp"
#include "game/presentation/ZoomCamera.hpp"
#include "game/story/ItemUseScreen.hpp"
#include "game/story/SidePlayer.hpp"
#include "game/story/StoryArea.hpp"
#include "game/story/StoryFields.hpp"
#include "game/story/StoryMap.hpp"

namespace qv {

namespace {
void collect(Node* node, std::vector<StoryArea*>& out) {
    if (auto* a = dynamic_cast<StoryArea*>(node)) out.push_back(a);
    for (const auto& c : node->children()) collect(c.get(), out);
}
}  // namespace

bool StoryScene::setProperty(const std::string& key, const Json& value) {
    if (key == "section") section = value.get<std::string>();
    else if (key == "music") music = value.get<std::string>();
    else if (key == "limits") limits = value;
    else if (key == "onEnter") onEnter = value;
    else if (key == "route") route = value.get<std::vector<std::string>>();
    else return Node2D::setProperty(key, value);
    return true;
}

SidePlayer* StoryScene::player() const { return find<SidePlayer>("SidePlayer"); }
StoryMap* StoryScene::storyMap() const { return find<StoryMap>("Map"); }

std::vector<StoryArea*> StoryScene::areas() const {
    std::vector<StoryArea*> out;
    collect(const_cast<StoryScene*>(this), out);
    return out;
}

void StoryScene::loadTexts(const std::string& table) {
    text = gameOf(*this).texts.loadLanguage(stateOf(*this).language, table);
}

void StoryScene::setCameraLimits(double left, double top, double right, double bottom) {
    SidePlayer* p = player();
    Camera* cam = p != nullptr ? p->camera() : nullptr;
    if (cam == nullptr) return;
    cam->limitLeft = left;
    cam->limitTop = top;
    cam->limitRight = right;
    cam->limitBottom = bottom;
}

void StoryScene::enter() {
    // A story scene is no minigame: the one that led here is over, and its
    // flag would keep the HUD hidden for the whole scene.
    stateOf(*this).miniGameFinished = false;
    for (StoryArea* a : areas()) {
        a->bodyEntered.connect(this, [this, a](Node* body) {
            if (dynamic_cast<SidePlayer*>(body) == nullptr || !a->accepts()) return;
            ++a->entries;
            run(a->actions);
        });
    }
    if (auto* prompt = find<ItemUseScreen>("ItemUseScreen")) {
        prompt->isUsed.connect(this, [this](int item, bool used) { itemAnswered(item, used); });
    }
    if (!section.empty()) loadTexts(section);
    if (limits.is_array() && limits.size() == 4) {
        setCameraLimits(limits[0].get<double>(), limits[1].get<double>(), limits[2].get<double>(),
                        limits[3].get<double>());
    }
    if (!music.empty()) {
        if (auto* bg = find<BGMusic>("BGMusic")) {
            bg->setCustomMusic(music);
            bg->startMusic();
        }
    }
    run(onEnter);
}

void StoryScene::run(const Json& actions, bool front) {
    if (!actions.is_array()) return;
    if (front) {
        for (auto it = actions.rbegin(); it != actions.rend(); ++it) queue_.push_front(*it);
    } else {
        for (const Json& a : actions) queue_.push_back(a);
    }
}

void StoryScene::step() {
    // Several actions may run in one frame; each that opens something waits
    // for it to close before the next.
    for (int guard = 0; guard < 64; ++guard) {
        if (wait_ != Wait::None) {
            if (!waitingOver()) return;
            wait_ = Wait::None;
        }
        if (queue_.empty() || holdsQueue()) return;
        // What opens a box waits while another box holds the screen (the
        // scene's opening text, a speech, a prompt).
        if (opensBox(queue_.front()) && screenHeld()) return;
        const Json action = queue_.front();
        queue_.pop_front();
        perform(action);
    }
}

bool StoryScene::opensBox(const Json& action) {
    const std::string what = action.is_object() ? action.value("do", std::string()) : std::string();
    return what == "text" || what == "speech" || what == "item" || what == "choice";
}

bool StoryScene::screenHeld() const {
    const GlobalLifes& g = stateOf(*this);
    return g.storyText || g.charText || g.anyEvent;
}

bool StoryScene::waitingOver() const {
    const GlobalLifes& g = stateOf(*this);
    switch (wait_) {
        case Wait::Text: return !g.storyText;
        case Wait::Speech: return !g.charText;
        case Wait::Item: return false;  // the answer ends it
        case Wait::None: return true;
    }
    return true;
}

void StoryScene::itemAnswered(int item, bool used) {
    if (wait_ != Wait::Item) return;
    wait_ = Wait::None;
    const Json branches = itemBranches_;
    itemBranches_ = Json();
    if (branches.value("item", 0) != item) return;
    run(branches.value(used ? "used" : "refused", Json::array()), true);
}

void StoryScene::perform(const Json& action) {
    if (!action.is_object() || !action.contains("do") || !action["do"].is_string()) return;
    GlobalLifes& g = stateOf(*this);
    if (!StoryFields::holds(g, action.value("when", Json()))) return;
    const std::string what = action["do"].get<std::string>();
    const std::string key = action.value("key", std::string());
    if (what == "text") {
        if (auto* box = find<StoryTextBox>("UICanvas/TextBox")) {
            box->setText(text[key]);
            wait_ = Wait::Text;
        }
    } else if (what == "speech") {
        Node* speaker = findNode(action.value("speaker", std::string()));
        auto* bubble = speaker != nullptr ? speaker->find<CharacterTextBox>("CharTB") : nullptr;
        if (bubble != nullptr) {
            bubble->setText(text[key], action.value("zoom", true));
            wait_ = Wait::Speech;
        }
    } else if (what == "item") {
        auto* prompt = find<ItemUseScreen>("ItemUseScreen");
        const int item = action.value("item", 0);
        if (prompt != nullptr && item > 0) {
            itemBranches_ = action;
            wait_ = Wait::Item;
            prompt->showScreen(StoryFields::hasItem(g, item), item);
        }
    } else if (what == "scene") {
        const std::string path = action.value("path", std::string());
        SidePlayer* p = player();
        auto* cam = p != nullptr ? dynamic_cast<ZoomCamera*>(p->camera()) : nullptr;
        if (cam != nullptr && action.value("zoom", true)) cam->setZoomNextAct(0.1, path);
        else tree()->changeScene(path);
        leaving_ = true;
    } else if (what == "set") {
        if (!StoryFields::set(g, action.value("field", std::string()), action.value("value", 0))) {
            servicesOf(*this).print("Story scene " + path() + ": no field " + action.value("field", std::string()));
        }
    } else if (what == "give") {
        g.put_inventory(action.value("item", 0));
    } else if (what == "save") {
        g.saveData();
    } else if (what == "music") {
        if (auto* bg = find<BGMusic>("BGMusic")) {
            bg->setCustomMusic(action.value("path", std::string()));
            bg->startMusic();
        }
    } else if (!performMore(action)) {
        servicesOf(*this).print("Story scene " + path() + ": unknown action " + what);
    }
}

}  // namespace qv
