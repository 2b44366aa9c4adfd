/*
 * Runs a card's life: nodeStartAnimation swings it past its resting place and back, comeToRest
 * opens it to touches, and nodeCloseAnimation carries it off again. The entry sets restPosition,
 * which the dim layer and the exit both read, so it has to run before either. Buttons added here
 * wrap their action in whileResting, which ties them to the state that the entry and comeToRest
 * set.
 */
#include "app/views/popUp/BasePopUp.h"

#include "app/utils/AudioEx.h"
#include "app/views/button/ButtonImage.h"
#include "engine/Engine.h"
#include "engine/scene/NineSlice.h"

namespace hexwick {
namespace {

constexpr double LONG_MOVE = 0.2;
constexpr double SHORT_MOVE = 0.1;
constexpr double SETTLING_MOVE = 0.05;
constexpr double PAUSE = 0.04;
constexpr double OVERSHOOT = 30;
constexpr double DIM_FADE_TIME = 0.5;
constexpr double TEXT_WIDTH = 380;
constexpr double DIM_PICTURE_SIDE = 15;
constexpr const char* BUTTON_PLATE = "#button_bg_yellow.png";

}  // namespace

// The parent's position is subtracted so that the sprite lands on the screen's centre, and its
// 15-unit picture is stretched to the screen: a width of 480 gives a horizontal scale of 32.
Sprite& addDim(Node& parent, Vec2 parentPosition, int z) {
    auto& dim = parent.add<Sprite>({.at = screenCenter() - parentPosition, .z = z}, "#bg_black.png");
    dim.setScale({screenSize().width / DIM_PICTURE_SIDE, screenSize().height / DIM_PICTURE_SIDE});
    return dim;
}

Node& addSquareFrame(Node& parent, const Placement& place, Size size) {
    return parent.add<NineSlice>(place, "#popup_bg_main_fang.png", Rect{33, 33, 20, 20}, size);
}

BasePopUp::BasePopUp(CardHost& scene, Vec2 heading, double exitDistance)
    : scene(scene), heading(heading), exitDistance(exitDistance) {}

void BasePopUp::nodeStartAnimation(CardEntry entry) {
    state = State::Entering;
    restPosition = screenCenter() + entry.restOffset;
    // The offset is undone here, so this screen-sized node is centred on the screen once the card
    // rests away from the centre. It lies at -1, under the panel and its parts but over the dim
    // layer at -10.
    add<Node>({.at = -entry.restOffset, .z = -1}, screenSize());  // At rest it takes every touch.
    // Paired with noTouchLayerClose in comeToRest, the last step of the sequence below. If the
    // sequence did not reach that step, the block would not be lifted here.
    scene.noTouchLayerStart();
    playSound(AudioSoundName::popUpStart);
    // With a heading of {1, 0} the card runs to 30 right of its rest, waits, swings to 30 left and
    // settles, in 0.2 + 0.04 + 0.1 + 0.05 = 0.39 seconds. The entry is moved into the callback
    // because it is needed after this method has returned.
    run(sequence(sineOut(moveTo(LONG_MOVE, restPosition + heading * OVERSHOOT)), wait(PAUSE),
                 sineIn(moveTo(SHORT_MOVE, restPosition - heading * OVERSHOOT)),
                 sineIn(moveTo(SETTLING_MOVE, restPosition)),
                 call([this, entry = std::move(entry)] { comeToRest(entry); })));
}

// The state, the touch block and touch handling are all settled before onComplete runs, so that
// callback finds a card that already counts as resting.
void BasePopUp::comeToRest(const CardEntry& entry) {
    state = State::Resting;
    scene.noTouchLayerClose();
    if (!entry.noBlack) setUpBlack();
    setTouchEnabled(true);
    if (entry.onComplete) entry.onComplete();
}

void BasePopUp::setUpBlack() {
    // The dim layer is a child of the card, so it is placed against restPosition and covers the
    // screen only while the card stands there.
    blackLayer = addDim(*this, restPosition, -10);
    blackLayer->setOpacity(0);
    blackLayer->run(fadeIn(DIM_FADE_TIME));
}

void BasePopUp::nodeCloseAnimation(const Callback& onComplete) {
    // The dim layer would slide away with the card that holds it, so it goes first. A card opened
    // with noBlack has none to remove.
    removeIfAny(blackLayer);
    // The exit first leans 30 along the heading and then goes back against it: a card that dropped
    // in dips a little before it rises. Both targets are measured from restPosition, and
    // onComplete runs only after the last move.
    run(sequence(sineOut(moveTo(SHORT_MOVE, restPosition + heading * OVERSHOOT)), wait(PAUSE),
                 sineIn(moveTo(LONG_MOVE, restPosition - heading * exitDistance)), call(onComplete)));
}

void BasePopUp::setUpBg(Size panel, double offY) {
    // Only the height is kept, not offY. Parts placed from bgHeight alone therefore follow the
    // panel's size but not its shift.
    bgHeight = panel.height;
    add<NineSlice>({.at = {0, offY}}, "#popup_bg.png", Rect{31.5, 31.5, 40, 40}, panel);
}

void BasePopUp::addCloseButton(Vec2 at) {
    add<ButtonNormalSmall>({.at = at, .z = 30},
                           ButtonNormalParams{.onClick = whileResting([this] { onCloseButton(); }),
                                              .bgImage = "#button_close.png",
                                              .scale = 0.8});
}

CustomLabel& BasePopUp::addNarrowLabel(const LabelStyle& style, std::string_view text, Vec2 at) {
    auto& label = add<CustomLabel>({.at = at}, style, text);
    label.narrow();
    label.fitWidth(TEXT_WIDTH);
    return label;
}

void BasePopUp::addLine(double y) {
    add<Sprite>({.at = {0, y}}, "#popup_line_1.png");
}

Node& BasePopUp::addWordButton(std::string_view word, double y, Callback action) {
    return add<ButtonNormalGuoDong>({.at = {0, y}},
                                    ButtonNormalParams{.onClick = whileResting(std::move(action)),
                                                       .bgImage = BUTTON_PLATE,
                                                       .mainImage = getWordPicture(word)});
}

Node& BasePopUp::addIconButton(std::string_view word, double y, Callback action, double iconX,
                               std::string icon) {
    return add<ButtonDoubleGuoDong>({.at = {0, y}},
                                    ButtonDoubleParams{.onClick = whileResting(std::move(action)),
                                                       .bgImage = BUTTON_PLATE,
                                                       .firstImage = std::move(icon),
                                                       .first = {iconX, 0},
                                                       .secondImage = getWordPicture(word),
                                                       .second = {30, 0}});
}

}  // namespace hexwick
