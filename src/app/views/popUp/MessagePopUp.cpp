/*
 * Shows one message as a card with a title, a wrapped body and an ok button that closes it. The
 * constructor stores the message's index and saves before it builds any part of the card. The
 * message therefore stays marked even if the game ends while the card is still open.
 */
#include "app/views/popUp/MessagePopUp.h"

#include "app/data/PlayerData.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

constexpr LabelStyle BODY{.font = AllFont::font_instruction_small_EN,
                          .width = 360,
                          .wordwrap = true,
                          .space = {.line = 5},
                          .align = {HAlign::Center, VAlign::Top}};

}  // namespace

MessagePopUp::MessagePopUp(CardHost& scene, const Message& message, int index)
    : BaseShuNormalPopUp(scene, {430, 530}) {
    playerData().setGameMessage(index);
    playerData().save();

    setUpClose();
    add<CustomLabel>({.at = {0, 215}}, AllFont::Instruction_Big, message.Title);
    add<CustomLabel>({.at = {0, 175}}, BODY, message.Body);
    addLine(-140);
    addWordButton("ok", -200, [this] { close(); });
    setPosition(screenCenter());
    nodeStartAnimation();
}

}  // namespace hexwick
