// A game with no window, and the eyes and the finger of whoever finds a way through its screens.
#pragma once

#include <functional>

#include "app/scenes/BaseScene.h"
#include "sim/headless/HeadlessGame.h"

namespace hexwick::sim {

class Visitor : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    /// The running scene, if it is of this kind.
    template <class T>
    T* findScene() {
        return dynamic_cast<T*>(&getScene());
    }

    /// The first node of its kind in the scene, if there is one.
    template <class T>
    T* find() {
        const std::vector<T*> all = findAll<T>(getScene());
        return all.empty() ? nullptr : all.front();
    }

    /// Steps until there is one, and until a card has come to rest. Throws if it never comes.
    template <class T>
    T& waitFor() {
        require([this] { return find<T>() != nullptr; });
        const Handle<T> found = find<T>();
        if constexpr (std::derived_from<T, PopUp>) require([&] { return found->isResting(); });
        return *found;
    }

    /// Steps until `isDone`, and throws if that takes more than a minute.
    void require(const std::function<bool()>& isDone);

    /// Long enough for a click to arrive, and for a card to come or go.
    void settle() { runFor(1); }
    void click(const Node& button);

    /// Throws if a picture, a glyph, a sound or a translation has been asked for in vain.
    void requireAllAssets();
};

/// A card's big button.
Node& getActionButton(const Node& card);
Node& getCloseButton(const Node& card);

}  // namespace hexwick::sim
