// Turns the elements of a drawing into plain SVG: works out {{expressions}}, `if`, `repeat`, <?let?> and
// the calls of templates.
#pragma once

#include <map>

#include "bake/art/Markup.h"
#include "bake/art/SvgFile.h"

namespace hexwick::bake {

struct Template {
    const SvgFile* file;
    pugi::xml_node element;
};

using Templates = std::map<std::string, Template>;

/// The templates of a file, by id.
Templates templatesOf(const SvgFile& file);

/// Adds the variables of a <?let?> to the scope.
void applyLet(pugi::xml_node instruction, Scope& scope);

/// Whether an element's `if`, should it have one, keeps it.
bool isKept(pugi::xml_node element, const Scope& scope);

/// The children of `parent` as plain SVG. An error names the file and the line.
Markup expandChildren(const SvgFile& file, pugi::xml_node parent, const Templates& templates, Scope scope);

/// The same, with each element on its own (and each copy that `repeat` makes), looking inside <defs>.
std::vector<Markup> expandSeparately(const SvgFile& file, const Templates& templates);

}  // namespace hexwick::bake
