// A piece of news. Making it marks the news as shown.
#pragma once

#include "app/data/MessageData.h"
#include "app/views/popUp/BaseShuNormalPopUp.h"

namespace hexwick {

class MessagePopUp final : public BaseShuNormalPopUp {
public:
    MessagePopUp(CardHost& scene, const Message& message, int index);
};

}  // namespace hexwick
