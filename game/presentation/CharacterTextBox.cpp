/*
 * Runs a character's speech bubble from its opening to the closing tap. setText marks charText in
 * the shared state, fills portrait and bubble and turns the camera to the speaker, which is the
 * parent node; step then keeps camera and bubble on the speaker and checks for taps. The closing
 * tap lets a few fixed texts set off story steps, hides the bubble and clears charText, which
 * other nodes read to hold still.
 */
#include "game/presentation/CharacterTextBox.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "game/presentation/ZoomCamera.hpp"

namespace qv {

void CharacterTextBox::setText(const std::string& inputText, bool isZoom) {
    stateOf(*this).zoomSetted = isZoom;
    show();
    // Kept for storyTriggers, which compares the whole text when the box closes.
    cachedTxt = inputText;
    openWith(inputText);
}

void CharacterTextBox::show() {
    stateOf(*this).charText = true;
    resetBox();
    showPortrait();
    placeBubble();
    if (auto* layer = find<CanvasLayer>("Bubble")) layer->show();
    // Set before the camera is turned, because lookAtSpeaker returns at once while it is false.
    speaking_ = true;
    lookAtSpeaker();
}

// While the bubble is open the camera turns to its speaker, who may stand
// beyond the view (the zoom narrows it).
void CharacterTextBox::lookAtSpeaker() {
    if (!speaking_ || tree() == nullptr) return;
    const auto* speaker = dynamic_cast<const Node2D*>(parent());
    auto* cam = dynamic_cast<ZoomCamera*>(tree()->currentCamera());
    if (speaker != nullptr && cam != nullptr) cam->lookAt(speaker->globalPosition());
}

void CharacterTextBox::hide() {
    // A box that isn't speaking must leave the camera alone, as it may be turned to another
    // speaker.
    if (speaking_) {
        if (auto* cam = tree() != nullptr ? dynamic_cast<ZoomCamera*>(tree()->currentCamera()) : nullptr) {
            cam->stopLooking();
        }
    }
    speaking_ = false;
    clearLabelsAndPages();
    if (auto* layer = find<CanvasLayer>("Bubble")) layer->hide();
}

void CharacterTextBox::step() {
    lookAtSpeaker();
    placeBubble();
    checkTab();
}

// The portrait is the speaker's own picture, its first frame.
void CharacterTextBox::showPortrait() {
    auto* portrait = find<TextureRect>("Bubble/Frame/Portrait");
    const auto* speaker = parent() != nullptr ? parent()->find<Sprite>("Sprite") : nullptr;
    if (portrait == nullptr) return;
    portrait->visible = speaker != nullptr;
    if (speaker == nullptr) return;
    portrait->texture = speaker->texture;
    portrait->hframes = speaker->hframes;
    portrait->frame = 0;
}

// The bubble lies on the screen, wholly in view and clear of the hearts,
// under its speaker (or over it, for a speaker in the lower half), and its
// tail points at the speaker while the speaker is in sight.
void CharacterTextBox::placeBubble() {
    auto* frame = find<Control>("Bubble/Frame");
    if (frame == nullptr) return;
    auto* tail = find<TextureRect>("Bubble/Frame/Tail");
    const auto* speaker = dynamic_cast<const Node2D*>(parent());
    const Camera* camera = tree() != nullptr ? tree()->currentCamera() : nullptr;
    // Without a speaker the bubble is placed as if one stood at the top centre, so it hangs under
    // that point.
    Vec2 at{VIEW_WIDTH / 2, 0};
    double reach = SPEAKER_REACH;
    if (speaker != nullptr) {
        at = camera != nullptr ? camera->worldToScreen(speaker->globalPosition()) : speaker->globalPosition();
        // The reach is a world distance, so it is brought to screen size: a zoom of 0.5 doubles
        // it.
        if (camera != nullptr) reach /= camera->zoom.y;
    }
    const bool inSight = speaker != nullptr && at.x >= 0 && at.x < VIEW_WIDTH && at.y >= 0 && at.y < VIEW_HEIGHT;
    const bool under = at.y < VIEW_HEIGHT / 2;
    const double h = frame->size.y;
    const double wanted = under ? at.y + reach + TAIL_HEIGHT : at.y - reach - TAIL_HEIGHT - h;
    // The frame must be low enough to fit between TOP_CLEAR and the bottom margin, as std::clamp
    // needs its lower bound no greater than the upper.
    const double top = std::floor(std::clamp(wanted, TOP_CLEAR, VIEW_HEIGHT - MARGIN - h));
    frame->position = {MARGIN, top};
    if (tail == nullptr) return;
    // Clamping can push the bubble into the speaker's reach; the tail has no room between them
    // then and is hidden.
    tail->visible = inSight && (under ? at.y + reach <= top : at.y - reach >= top + h);
    const double tailWidth = tail->size.x;
    const double x = std::floor(at.x) - MARGIN - std::floor(tailWidth / 2);
    // The tail overlaps the frame by 1 px: one 8 px high sits at y -7 when the bubble is under the
    // speaker, and at h - 1 when it is over. Sideways it stays 6 px from the frame's ends.
    tail->position = {std::clamp(x, 6.0, frame->size.x - 6 - tailWidth), under ? 1 - tail->size.y : h - 1};
    tail->frame = under ? 0 : 1;
}

// Kept in the log with the speaker's name and picture.
void CharacterTextBox::pageShown(const std::u32string& page, bool first) {
    StoryLog::Page p;
    p.text = encodeUtf8(page);
    p.first = first;
    if (parent() != nullptr) {
        p.speaker = parent()->name;
        if (const auto* sprite = parent()->find<Sprite>("Sprite")) {
            p.portrait = sprite->texture;
            p.hframes = sprite->hframes;
        }
    }
    logPage(*this, std::move(p));
}

void CharacterTextBox::closingTap() {
    tapSound();
    servicesOf(*this).vibrate(TAP_BUZZ_MS);
    GlobalLifes& g = stateOf(*this);
    g.zoomSetted = false;
    storyTriggers();
    hide();
    // Hiding the bubble leaves charText set, so it is cleared here, last, once the bubble is gone.
    g.charText = false;
}

void CharacterTextBox::storyTriggers() {
    struct Trigger {
        const char* german;
        const char* english;
        int which;
    };
    static const Trigger triggers[] = {
        {"Eine offene Tür. Ich werde mal hinein gehen!", "An open door. I'll go inside!", 1},
        {"Der Haupteingang zeigt zu einem großen Platz...", "The main entrance faces a large square...", 2},
        {"Das ist es also... Mein neues Leben. In der Ferne erkenne ich eine gigantische graue Stadt. Es ist "
         "also beschlossen.",
         "So this is it... My new life. In the distance, I see a gigantic gray city. So it is decided.", 3},
    };
    GlobalLifes& g = stateOf(*this);
    for (const Trigger& t : triggers) {
        // The match is exact, in either language, so a reworded line of dialogue must be changed
        // in the table too, or its story step won't happen.
        if (cachedTxt != t.german && cachedTxt != t.english) continue;
        if (t.which == 1) {
            g.acts[0] = 4;
            g.decisions[1] = 1;
            tree()->changeScene("Scenes/Chapter1Act4");
        } else if (t.which == 2) {
            g.acts[0] = 5;
            tree()->changeScene("Scenes/Chapter1Act5");
        } else {
            g.actInit = false;
        }
        return;
    }
}

}  // namespace qv
