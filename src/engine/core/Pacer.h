// Turns the real time between frames into fixed steps, so that the game runs at the same speed on any
// display.
#pragma once

namespace hexwick {

class Pacer {
public:
    /// After a longer hitch the game loses time, rather than leap or never catch up.
    static constexpr int MAX_STEPS = 5;

    /// How many steps to make now that `seconds` more have passed.
    int advance(double seconds);

    double getSecondsToNextStep() const;

private:
    double owed = 0;  ///< In steps.
    int stride = 1;   ///< The steps of the last frame that had any.
};

}  // namespace hexwick
