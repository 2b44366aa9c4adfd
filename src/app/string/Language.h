// The translations and fonts of a run, chosen at start-up. MyApp owns it, and LangEx.h is the way to it.
#pragma once

#include "app/string/FontCache.h"
#include "engine/resources/Catalogue.h"

namespace hexwick {

class Language {
public:
    /// Without a catalogue the texts stay English. One that cannot be read throws FileError.
    Language();

    const Catalogue& getCatalogue() const { return catalogue; }
    FontCache& getFonts() { return fonts; }

private:
    Catalogue catalogue;
    FontCache fonts;
};

}  // namespace hexwick
