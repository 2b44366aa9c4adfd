/*
 * Walks the nodes of a drawing and writes plain SVG into one Markup, working out variables,
 * conditions, copies and template calls on the way. children() visits the nodes, node() chooses by
 * their kind, and element() writes a tag or a call, then goes back to children() for what is
 * inside. Variables lie on `scope` as on a stack: a later one hides an earlier one of the same
 * name, and the stack is cut back once they no longer hold. A call runs in a second Expander,
 * which carries on the same output.
 */
#include "bake/art/Expander.h"

#include <fmt/core.h>

#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

// The drawing itself is at depth 0 and a call made at depth 32 is refused, so 32 calls may nest
// and a template that keeps calling itself still ends in an error.
constexpr int DEEPEST_CALL = 32;

/// An error that already says where it is.
class PlacedError : public BakeError {
public:
    using BakeError::BakeError;
};

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

bool isDirective(std::string_view attribute) {
    return attribute == "if" || attribute == "repeat" || attribute == "template";
}

/// Reads "x=1|5|9; y=4|2|0".
std::vector<ValueList> repeatLists(std::string_view text) {
    std::vector<ValueList> lists;
    for (const std::string_view list : split(text, ';')) {
        if (list.empty()) continue;
        // The first '=' divides, so the values may hold further ones.
        const size_t equals = list.find('=');
        if (equals == list.npos) throw BakeError(fmt::format("repeat=\"{}\" names no variable", text));
        lists.push_back({std::string(trim(list.substr(0, equals))), std::string(list.substr(equals + 1))});
    }
    return lists;
}

class Expander {
public:
    Expander(const SvgFile& file, const Templates& templates, Scope scope)
        : file(file), templates(templates), scope(std::move(scope)) {}

    Markup together(pugi::xml_node parent) {
        children(parent);
        return std::move(out);
    }

    std::vector<Markup> separately(pugi::xml_node parent) {
        // In together() this stays a null node, which is no element's parent, so nothing is split
        // off there.
        separateUnder = parent;
        children(parent);
        return std::move(pieces);
    }

private:
    void children(pugi::xml_node parent) {
        // A <?let?> holds for the siblings after it and for what is inside them, so the scope is
        // cut back to this size at the end.
        const size_t outerVariables = scope.size();
        for (const pugi::xml_node child : parent.children()) {
            try {
                node(child);
            } catch (const PlacedError&) {
                // The innermost place is kept. This handler has to come first, or each outer level
                // would put its own place in front as well.
                throw;
            } catch (const BakeError& error) {
                throw PlacedError(fmt::format("{}: {}", file.placeOf(child), error.what()));
            }
        }
        scope.resize(outerVariables);
    }

    void node(pugi::xml_node node) {
        if (node.type() == pugi::node_pi) {
            if (!isNamed(node, "let")) throw BakeError(fmt::format("<?{}?> can't stand here", node.name()));
            applyLet(node, scope);
        } else if (node.type() != pugi::node_element) {
            content(node);
        } else if (node.attribute("repeat")) {
            copies(node);
        } else if (!isNamed(node, "template")) {
            element(node);
        }
    }

    /// Indentation is dropped, so that tidying a drawing does not bake it again.
    void content(pugi::xml_node text) {
        // In lettering a blank can show, so it is kept even when it is all there is.
        const bool isLettering = isNamed(text.parent(), "text") || isNamed(text.parent(), "tspan");
        if (isLettering || !trim(text.value()).empty()) out.addContent(interpolate(text.value(), scope));
    }

    void copies(pugi::xml_node original) {
        // The lists are worked out once, before the first copy. An `if` is tested in element() for
        // each copy, so it can use the variables of that turn.
        for (const Scope& turn : inStep(repeatLists(original.attribute("repeat").value()), scope)) {
            scope.insert(scope.end(), turn.begin(), turn.end());
            element(original);
            scope.resize(scope.size() - turn.size());
        }
    }

    void element(pugi::xml_node element) {
        if (!isKept(element, scope)) return;
        const bool isSeparate = element.parent() == separateUnder;
        // The <defs> tag itself is not written: its children become the pieces. separateUnder
        // moves down for them and then back to the parent, which it equalled before.
        if (isSeparate && isNamed(element, "defs")) {
            separateUnder = element;
            children(element);
            separateUnder = element.parent();
            return;
        }
        isNamed(element, "call") ? call(element) : plain(element);
        // The exchange leaves `out` empty, so the next piece starts with no text, ids or
        // references of this one.
        if (isSeparate) pieces.push_back(std::exchange(out, {}));
    }

    void plain(pugi::xml_node element) {
        openTag(element.name(), element, {});
        children(element);
        out.text.append("</").append(element.name()).append(">");
    }

    /// The attributes that are not parameters of `part` go on the tag.
    void openTag(std::string_view tag, pugi::xml_node element, pugi::xml_node part) {
        out.text.append("<").append(tag);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // An id on a call goes on its tag although the template has an id too. For a plain
            // element `part` is null and has no attributes, so only the directives are left out.
            if (isDirective(name) || (name != "id" && part.attribute(attribute.name()))) continue;
            out.addAttribute(name, interpolate(attribute.value(), scope));
        }
        out.text += '>';
    }

    void call(pugi::xml_node call) {
        const std::string name = interpolate(call.attribute("template").value(), scope);
        const auto found = templates.find(name);
        if (found == templates.end()) throw BakeError(fmt::format("unknown template '{}'", name));
        if (depth == DEEPEST_CALL)
            throw BakeError(fmt::format("template '{}' calls itself without end", name));
        const Template& part = found->second;
        openTag("g", call, part.element);
        // The inner one is given the template's own file, so that an error inside names a place
        // there and not in the caller's.
        Expander inner(*part.file, templates, scopeInside(part, call));
        inner.depth = depth + 1;
        // The output so far is handed over and taken back, so what the template writes follows the
        // open tag in the same Markup.
        inner.out = std::move(out);
        out = inner.together(part.element);
        // What stands inside the call comes after the template's content and sees the caller's
        // variables, not the parameters.
        children(call);
        out.text += "</g>";
    }

    /// The caller's variables, then those that the template's own file set before it, then its parameters.
    Scope scopeInside(const Template& part, pugi::xml_node call) const {
        Scope inside = scope;
        if (part.file != &file) addFileVariables(part, inside);
        for (const pugi::xml_attribute parameter : part.element.attributes()) {
            if (parameter.name() == std::string_view("id")) continue;
            const pugi::xml_attribute given = call.attribute(parameter.name());
            // A given value is worked out among the caller's variables, a default among those
            // gathered so far. With w="10" h="{{w}}" on the template and w="4" on the call, h
            // takes the 4.
            const Value value(given ? interpolate(given.value(), scope)
                                    : interpolate(parameter.value(), inside));
            inside.emplace_back(parameter.name(), value);
        }
        return inside;
    }

    static void addFileVariables(const Template& part, Scope& scope) {
        for (const pugi::xml_node sibling : part.element.parent().children()) {
            // Only what is set before the template counts, as it would for an element standing in
            // its place.
            if (sibling == part.element) return;
            if (sibling.type() == pugi::node_pi) applyLet(sibling, scope);
        }
    }

    const SvgFile& file;
    const Templates& templates;
    Scope scope;
    int depth = 0;
    Markup out;
    pugi::xml_node separateUnder;
    std::vector<Markup> pieces;
};

}  // namespace

Templates templatesOf(const SvgFile& file) {
    Templates templates;
    for (const pugi::xpath_node& found : file.getRoot().select_nodes(".//template")) {
        const std::string id = found.node().attribute("id").value();
        // The address of `file` is kept, so the file must outlive the map and must not move.
        if (!templates.emplace(id, Template{&file, found.node()}).second) {
            throw BakeError(
                fmt::format("{}: template '{}' is defined twice", file.placeOf(found.node()), id));
        }
    }
    return templates;
}

void applyLet(pugi::xml_node instruction, Scope& scope) {
    for (const ValueList& setting : settingsOf(instruction)) {
        // Each variable is added before the next is worked out, so a later setting can use an
        // earlier one.
        Value value = evaluate(interpolate(setting.values, scope), scope);
        scope.emplace_back(setting.name, std::move(value));
    }
}

bool isKept(pugi::xml_node element, const Scope& scope) {
    const pugi::xml_attribute condition = element.attribute("if");
    return !condition || evaluate(interpolate(condition.value(), scope), scope).isTrue();
}

Markup expandChildren(const SvgFile& file, pugi::xml_node parent, const Templates& templates, Scope scope) {
    return Expander(file, templates, std::move(scope)).together(parent);
}

std::vector<Markup> expandSeparately(const SvgFile& file, const Templates& templates) {
    return Expander(file, templates, {}).separately(file.getRoot());
}

}  // namespace hexwick::bake
