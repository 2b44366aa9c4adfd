// The styles, definitions and templates that every drawing may use. A drawing is given only what it
// reaches, so a change to the kit bakes again only the pictures that show it.
#pragma once

#include <list>

#include "bake/art/Expander.h"

namespace hexwick::bake {

class Kit {
public:
    /// Reads every file of the folder. An id that is defined twice is an error.
    explicit Kit(const Path& folder);

    const Templates& getTemplates() const { return templates; }

    /// The body of a drawing with the rules and definitions that it needs. A reference that neither the
    /// drawing nor the kit defines is an error.
    std::string complete(const Markup& body) const;

private:
    struct Definition {
        Markup markup;
        std::string file;
    };
    struct Rule {
        Markup markup;
        /// The classes in its selector. A rule with none applies to every drawing.
        std::set<std::string> classes;
    };
    struct Needs {
        std::set<size_t> definitions;
        std::set<size_t> rules;
    };

    void addTemplates(const SvgFile& file);
    void addDefinition(Markup markup, const std::string& file);
    void addRules(std::string_view styleSheet);
    void reach(const Markup& markup, const Markup& body, Needs& needs) const;

    std::list<SvgFile> files;
    Templates templates;
    std::vector<Definition> definitions;
    std::map<std::string, size_t> definitionOfId;
    std::vector<Rule> rules;
};

}  // namespace hexwick::bake
