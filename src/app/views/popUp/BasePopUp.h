// A card that swings in, dims the screen and takes its touches, and the parts that such cards are made of.
// Places are offsets from the card's centre.
#pragma once

#include <string>
#include <string_view>

#include "app/string/CustomLabel.h"
#include "app/views/popUp/CardHost.h"
#include "app/views/popUp/PopUp.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

struct CardEntry {
    Callback onComplete{};
    Vec2 restOffset{};  ///< From the screen's centre.
    bool noBlack = false;
};

/// A dark sprite over the whole screen, when its parent's origin lies at `parentPosition`.
Sprite& addDim(Node& parent, Vec2 parentPosition, int z);

/// The square frame behind a picture or a list.
Node& addSquareFrame(Node& parent, const Placement& place, Size size);

class BasePopUp : public PopUp {
protected:
    /// It comes in along the unit vector `heading`, and leaves the way it came.
    BasePopUp(CardHost& scene, Vec2 heading, double exitDistance);

    /// The last step of a card's constructor. No touch gets through until it rests.
    void nodeStartAnimation(CardEntry entry = {});
    void nodeCloseAnimation(const Callback& onComplete) override;

    void setUpBg(Size panel, double offY);
    void addCloseButton(Vec2 at);
    virtual void onCloseButton() { close(); }

    CustomLabel& addNarrowLabel(const LabelStyle& style, std::string_view text, Vec2 at);
    void addLine(double y);

    /// A yellow button that acts only while the card rests. `word` names its word picture, as "ok".
    Node& addWordButton(std::string_view word, double y, Callback action);
    /// The same with an icon before the word.
    Node& addIconButton(std::string_view word, double y, Callback action, double iconX = -50,
                        std::string icon = "#button_icon_heart.png");

    CardHost& scene;
    double bgHeight = 0;

private:
    void comeToRest(const CardEntry& entry);
    void setUpBlack();

    Vec2 heading;
    double exitDistance;
    Vec2 restPosition;
    Handle<Node> blackLayer;
};

}  // namespace hexwick
