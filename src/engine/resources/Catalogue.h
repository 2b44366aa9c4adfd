// Translations from a compiled gettext catalogue (an MO file), keyed by the English text.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hexwick {

class Catalogue {
public:
    /// A catalogue that translates nothing.
    Catalogue() = default;

    /// Throws FileError, naming `fileName`.
    Catalogue(std::string_view bytes, std::string_view fileName);

    /// A text that the catalogue lacks comes back unchanged.
    std::string translate(std::string_view text) const;

    const std::map<std::string, std::string, std::less<>>& getEntries() const { return entries; }

private:
    std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace hexwick
