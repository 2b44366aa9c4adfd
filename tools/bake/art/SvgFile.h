// A drawing or a file of the kit, as its author wrote it.
#pragma once

#include <pugixml.hpp>

#include "bake/art/Expression.h"
#include "bake/core/Files.h"

namespace hexwick::bake {

class SvgFile {
public:
    explicit SvgFile(const Path& file);

    const pugi::xml_document& getDocument() const { return document; }
    pugi::xml_node getRoot() const { return document.document_element(); }
    /// "file:line", for an error about the node.
    std::string placeOf(pugi::xml_node node) const;

private:
    std::string placeAt(ptrdiff_t offset) const;

    std::string name;
    std::string text;
    pugi::xml_document document;
};

/// The name="value" pairs of an instruction such as <?let?>, in order.
std::vector<ValueList> settingsOf(pugi::xml_node instruction);

}  // namespace hexwick::bake
