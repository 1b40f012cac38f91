#pragma once
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "engine/SceneTree.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "engine/Visuals.hpp"
#include "game/GameContext.hpp"
#include "game/presentation/PageSplit.hpp"
#include "game/state/TextSpeed.hpp"

namespace qv {

// A page a box shows, into the run's log (and the trace).
inline void logPage(const Node& box, StoryLog::Page page) {
    servicesOf(box).traceEvent("logPage", {{"speaker", page.speaker}, {"text", page.text}, {"first", page.first}});
    stateOf(box).storyLog.add(std::move(page));
}

// The typewriter box that every text box of the game is built on: a text in
// pages, revealed at STANDARDSPEED x 0.7 seconds a character, advanced by
// taps. `Base` is the node it stands on: a screen layer, or a world node for
// the speech bubble. The members differ only in the hooks below.
template <typename Base>
class TextBox : public Base {
public:
    static constexpr double STANDARDSPEED = 0.1;
    static constexpr double REVEAL_FACTOR = 0.7;
    static constexpr double FRAMES_PER_SECOND = 60.0;

    TextBox(std::size_t nominal, std::size_t pageCount)
        : maxLength(nominal), text(pageCount), varLength(pageCount - 1, static_cast<long>(nominal)) {}

    const std::size_t maxLength;
    int state = 0;
    std::vector<std::u32string> text;  // the pages
    std::size_t textpart = 0;
    bool toggle = false;
    // varLength[0] is the first break (varLength), varLength[1] the second
    // (varLength2), and so on.
    std::vector<long> varLength;
    std::string startSymbol = "*";
    std::string endSymbol = "_";

    // Frames to reveal a page of `characters` characters at the player's
    // text speed (0: the page shows whole at once).
    static double revealFrames(std::size_t characters, TextSpeed speed = TextSpeed::Normal) {
        const double n = static_cast<double>(characters);
        switch (speed) {
            case TextSpeed::Fast: return n * FAST_SECONDS_PER_CHARACTER * FRAMES_PER_SECOND;
            case TextSpeed::Instant: return 0;
            case TextSpeed::Normal: break;
        }
        return n * STANDARDSPEED * REVEAL_FACTOR * FRAMES_PER_SECOND;
    }

    void enter() override {
        labStart_ = this->template find<Label>(rowPath() + "/LabStart");
        labContent_ = this->template find<Label>(rowPath() + "/LabContent");
        labEnd_ = this->template find<Label>(rowPath() + "/LabEnd");
        audSkip_ = this->template find<AudioPlayer>("AudSkip");
        reveal_ = this->template find<Tween>("Reveal");
        if (reveal_ != nullptr) {
            reveal_->completed.connect(this, [this] { completion(); });
        }
        if (labStart_ == nullptr || labContent_ == nullptr || labEnd_ == nullptr || reveal_ == nullptr) {
            servicesOf(*this).print("Text box " + this->path() + " lacks its labels or its reveal");
        }
        enterScene();
    }

    void step() override { checkTab(); }

    // The tap check, every frame (the minigame boxes only while a minigame
    // is active). The tap of the frame that opened the box was for what
    // opened it (the answer to a question, which leads to this line): a tap
    // is used once.
    void checkTab() {
        if (!tapsAllowed() || !servicesOf(*this).input().justPressed("ScreenTab")) return;
        if (this->tree() != nullptr && this->tree()->frameNumber() == openedIn_) return;
        if (state == 1) {
            tapSound();
            servicesOf(*this).vibrate(TAP_BUZZ_MS);
            toggle = !toggle;
            if (toggle) {
                stopReveals();
                showWholePage();
                if (secondPulse()) servicesOf(*this).vibrate(TAP_BUZZ_MS);
                text[textpart].clear();
            } else {
                setContent(text[textpart]);
                setLabel(labEnd_, "");
                startReveal();
                pageShown(text[textpart], false);
            }
            selectNextPage();
        } else if (state == 2) {
            closingTap();
        }
    }

    Label* content() const { return labContent_; }
    Label* endMark() const { return labEnd_; }
    Label* startMark() const { return labStart_; }

protected:
    // Hooks of the members.
    virtual std::string rowPath() const = 0;
    virtual bool tapsAllowed() const { return true; }
    virtual bool secondPulse() const { return true; }
    virtual void enterScene() = 0;
    virtual void closingTap() = 0;
    // Each page once, as it starts to show (the log keeps it); `first` for
    // the first page of a text.
    virtual void pageShown(const std::u32string& page, bool first) {
        (void)page;
        (void)first;
    }

    // setText's body: split, show page 0 and reveal it.
    void openWith(const std::string& inputText) {
        openedIn_ = this->tree() != nullptr ? this->tree()->frameNumber() : -1;
        splitPages(decodeUtf8(inputText), maxLength, text, varLength);
        setContent(text[0]);
        startReveal();
        pageShown(text[0], true);
    }
    void resetBox() {
        textpart = 0;
        toggle = false;
        state = 1;
        setLabel(labStart_, startSymbol);
    }
    void clearLabelsAndPages() {
        setLabel(labStart_, "");
        setLabel(labContent_, "");
        setLabel(labEnd_, "");
        for (auto& p : text) p.clear();
        state = 0;
    }
    void stopReveals() {
        if (reveal_ != nullptr) reveal_->stopAll();
    }
    void tapSound() {
        if (stateOf(*this).isMusic && audSkip_ != nullptr) audSkip_->play();
    }

private:
    static void setLabel(Label* l, const std::string& s) {
        if (l != nullptr) l->text = s;
    }
    void setContent(const std::u32string& pageText) {
        if (labContent_ == nullptr) return;
        labContent_->text = encodeUtf8(pageText);
        labContent_->visibleCharacters = 0;
    }
    void startReveal() {
        if (reveal_ == nullptr || labContent_ == nullptr) return;
        const std::size_t n = labContent_->characterCount();
        Label* label = labContent_;
        reveal_->interpolate([label](double v) { label->visibleCharacters = static_cast<long>(v); }, 0,
                             static_cast<double>(n), revealFrames(n, stateOf(*this).textSpeed));
    }
    void showWholePage() {
        if (labContent_ != nullptr) labContent_->visibleCharacters = -1;
        setLabel(labEnd_, endSymbol);
    }
    // The completion step, when a reveal ends by itself.
    void completion() {
        stopReveals();
        showWholePage();
        text[textpart].clear();
        toggle = true;
        selectNextPage();
    }
    void selectNextPage() {
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (!text[i].empty()) {
                textpart = i;
                return;
            }
        }
        state = 2;
    }

    Label* labStart_ = nullptr;
    Label* labContent_ = nullptr;
    Label* labEnd_ = nullptr;
    AudioPlayer* audSkip_ = nullptr;
    Tween* reveal_ = nullptr;
    int openedIn_ = -1;  // the frame of the last opening
};

}  // namespace qv
