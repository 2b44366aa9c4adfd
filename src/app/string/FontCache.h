// The fonts of a run, each read when a label first asks for it. A font holds on to its sheet, so no purge
// between scenes takes it away, and a label looks no frame up by name. Owned by the Language.
#pragma once

#include "app/string/Font.h"

namespace hexwick {

class FontCache {
public:
    /// `path` is as "fonts/font_white_blue_EN". Throws FileError.
    const Font& loadFont(const std::string& path);

private:
    std::map<std::string, Font> fontDefs;
};

}  // namespace hexwick
