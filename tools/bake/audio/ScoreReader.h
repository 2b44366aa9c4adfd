// Reads the musical statements of a recipe (tempo, part, phrase, play) into notes. parseRecipe owns one.
#pragma once

#include <map>

#include "bake/audio/Recipe.h"
#include "bake/audio/Statement.h"

namespace hexwick::bake::audio {

class ScoreReader {
public:
    /// False if the statement is not a musical one.
    bool read(Statement& statement);
    double getBarSeconds() const { return stepsPerBar * stepSeconds; }
    std::vector<Part> finish() const;

private:
    /// Notes timed in steps, not yet in seconds.
    struct Phrase {
        std::vector<Note> notes;
        double steps = 0;
    };

    struct NamedPart {
        Word name;
        Part part;
    };

    void readTempo(Statement& statement);
    void readPart(Statement& statement);
    void readPhrase(Statement& statement);
    void readPlay(Statement& statement);
    Part& findPart(const Word& name);
    Phrase compose(const std::vector<Word>& words) const;
    void checkBarLine(const Word& line, const Phrase& phrase) const;
    Phrase toPhrase(const Word& word) const;

    double stepSeconds = 0.125;
    double stepsPerBar = 8;
    std::vector<NamedPart> parts;
    std::map<std::string_view, Phrase> phrases;
};

}  // namespace hexwick::bake::audio
