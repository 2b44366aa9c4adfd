// A bubble caught between an octopus bumper and the left wall. Pushed towards the wall, it comes back into
// the bumper's reach, and so on for as long as the field lets it fall.
#pragma once

#include "app/bubbles/Bubble.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ZhangYu.h"

namespace hexwick {

/// Leaves one bumper, and drops the bubble beside it.
inline Handle<Piece> catchBesideABumper(PhysicalWorldNode& field, ZhangYuType kind = ZhangYuType::HONG) {
    field.removeZhangYu(MAX_ZHANGYU_NUM);
    field.addZhangYu(kind, false);
    field.getZhangYuTable().at(0)->setPosition({70, 220});
    std::unique_ptr<Piece> bubble = Bubble::make('h');
    const Handle<Piece> caught = *bubble;
    field.launch(std::move(bubble), {50, 280}, {});
    return caught;
}

}  // namespace hexwick
