/*
 * Names the goods that are short and offers to buy them, with ok and the close button both going
 * through leave() but each with its own callback.
 */
#include "app/views/popUp/NotEnoughPopUp.h"

#include "engine/Engine.h"

namespace hexwick {

// The body has to read the member params, because given has been moved from by then.
NotEnoughPopUp::NotEnoughPopUp(CardHost& scene, NotEnoughParams given)
    : BaseShuNormalPopUp(scene, {430, 330}), params(std::move(given)) {
    setUpQuestion(getBigPicture(params.itemName),
                  _i18n("You do not have enough ") + GoodsType[params.itemName].PrintName(), _i18n("Buy it?"),
                  AllFont::Instruction_Big);
    addWordButton("ok", ANSWER_Y, [this] { leave(params.acceptFunction); });
    setPosition({screenCenter().x, screenSize().height});
    nodeStartAnimation();
}

}  // namespace hexwick
