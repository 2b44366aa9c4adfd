// Keeps ALSA's complaints off the terminal while SDL looks for a sound card. On a machine with none, ALSA
// writes a line for each step of the failed look-up, though the game has a line of its own for that. It
// lasts for the look-up only: once a card plays, whatever ALSA says is news again.
#pragma once

namespace hexwick {

class QuietAlsa {
public:
    QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa();

private:
    /// ALSA's function for choosing where its messages go, whose headers the game doesn't need.
    using Handler = void(const char* file, int line, const char* function, int error, const char* format,
                         ...);
    using SetHandler = int(Handler* handler);

    /// Null where ALSA isn't installed, so that nothing is heard from it.
    void* library;
    SetHandler* setHandler = nullptr;
};

}  // namespace hexwick
