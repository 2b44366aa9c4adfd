// A row of the endless menu: a rush's icon, name, rank and play button. Its origin is its centre.
#pragma once

#include "app/data/EndlessMode.h"
#include "engine/scene/Node.h"

namespace hexwick {

class EndlessModeItem final : public Node {
public:
    EndlessModeItem(EndlessMode mode, Callback onPlay);
    /// A locked row.
    EndlessModeItem();

private:
    void setUpName(std::string_view icon, std::string_view name);
};

}  // namespace hexwick
